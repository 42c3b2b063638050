#include "tackle/tackle_assembly_screen.h"

#include "content/content_tables.h"
#include "content/media_catalogue.h"
#include "platform/pictures.h"
#include "platform/toolkit.h"
#include "screen/screen_frame.h"
#include "tackle/tackle_answer_key.h"

#include <algorithm>
#include <array>

namespace {

constexpr ControlBox TASK_LABEL_BOX{40, 40, 720, 60};
constexpr int TASK_LABEL_FLAGS = LABEL_CENTRED | LABEL_EDIT_LAYOUT | LABEL_SUNKEN;
constexpr ControlBox PANEL_BOX{470, 130, 292, 340};
constexpr ControlBox ORDER_NOTE_BOX{560, 410, 170, 30};

constexpr int TACKLE_LIST_WIDTH = 300;
constexpr int ACCESSORY_LIST_WIDTH = 170;
constexpr int DROPPED_LIST_HEIGHT = 300;
// A label stands this much lower than its list, so that their texts line up.
constexpr int LABEL_DROP = 5;
constexpr int LABEL_HEIGHT = 30;
constexpr int MARKER_SIZE = 20;
constexpr int HOOK_REMOVAL_OFFERED_OPTIONS = 2;

// Where a column's label, list and marker stand across its rows.
struct ColumnLook {
    int labelX;
    int labelWidth;
    int labelCharacters; // a label's length, its dots included
    int listX;
    int listWidth;
    int markerX;
};
// By SlotColumn.
constexpr std::array<ColumnLook, SLOT_COLUMN_COUNT> COLUMN_LOOKS{{
    {40, 70, 19, 105, TACKLE_LIST_WIDTH, 405},
    {480, 90, 25, 570, ACCESSORY_LIST_WIDTH, 740},
}};

const ColumnLook& LookOf(int slot) {
    return COLUMN_LOOKS[ColumnIndexOf(slot)];
}

// The slot's name and a colon, filled up with dots to the column's label length.
std::string DottedLabel(int slot) {
    std::string label = std::string(SLOT_PLACES[static_cast<std::size_t>(slot)].name) + ':';
    // UTF-8: every byte but a continuation byte begins a character.
    const auto characters = std::ranges::count_if(
        label, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
    label.append(static_cast<std::size_t>(LookOf(slot).labelCharacters - characters), '.');
    return label;
}

// The entries a slot's list offers, its empty entry included. The hook removal list leaves out its
// last stored option.
int SlotListEntryCount(int slot) {
    const int offered = slot == static_cast<int>(TackleSlot::HookRemoval) ? HOOK_REMOVAL_OFFERED_OPTIONS
                                                                          : SLOT_OPTION_COUNT[slot];
    return offered + 1;
}

void CreateSlotChoiceList(int slot) {
    const ColumnLook& look = LookOf(slot);
    const int list = SlotListControl(slot);
    CreateDropDownList(list, look.listX, SlotRowY(slot), look.listWidth, DROPPED_LIST_HEIGHT);
    // Element 1 of an option list is the empty entry, so entry k is option k.
    const std::vector<std::string>& options = TackleOptionList[static_cast<std::size_t>(slot)];
    for (int entry = 0; entry < SlotListEntryCount(slot); ++entry) {
        AppendListItem(list, AT_LIST_END, options[static_cast<std::size_t>(entry + 1)]);
    }
    SelectListEntry(list, OPTION_NONE);
}

void CreateSlotLabel(int slot) {
    const ColumnLook& look = LookOf(slot);
    CreateTextLabel(SlotLabelControl(slot), look.labelX, SlotRowY(slot) + LABEL_DROP, look.labelWidth,
                    LABEL_HEIGHT, DottedLabel(slot));
}

} // namespace

bool BuildTackleAssemblyScreen(const std::string& title) {
    const bool opened = OpenScreenWindow(title);
    if (opened) {
        for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
            CreateSlotChoiceList(slot);
        }
    }
    CreateSlotColumns(CreateSlotLabel, PANEL_BOX, ORDER_NOTE_BOX);
    return opened;
}

void ShowTackleTaskLabel(int task) {
    CreateTackleTaskLabel(task, TASK_LABEL_BOX, TASK_LABEL_FLAGS);
}

SlotResults JudgeTackleSlots(int task) {
    SlotChoices choices{};
    for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
        choices[static_cast<std::size_t>(slot)] = GetSelectedListEntry(SlotListControl(slot));
    }
    const SlotResults results = JudgeSlotChoices(task, choices);
    for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
        const int mark =
            results[static_cast<std::size_t>(slot)] ? PICTURE_RIGHT_SLOT_MARK : PICTURE_WRONG_SLOT_MARK;
        CreatePictureControl(SlotMarkerControl(slot), LookOf(slot).markerX, SlotRowY(slot), MARKER_SIZE,
                             MARKER_SIZE, GetPictureHandle(mark));
    }
    return results;
}

void ResetSlotChoiceLists() {
    for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
        SelectListEntry(SlotListControl(slot), OPTION_NONE);
    }
}
