#include "tackle/tackle_assembly_screen.h"

#include "content/content_tables.h"
#include "content/media_catalogue.h"
#include "platform/pictures.h"
#include "platform/toolkit.h"
#include "screen/screen_frame.h"
#include "tackle/tackle_answer_key.h"

#include <algorithm>

namespace {

constexpr int TASK_LABEL_FLAGS = LABEL_CENTRED | LABEL_EDIT_LAYOUT | LABEL_SUNKEN;
constexpr int DROPPED_LIST_HEIGHT = 300;
constexpr int HOOK_REMOVAL_OFFERED_OPTIONS = 2;

void CreateSlotChoiceList(int slot) {
    const AssemblyColumnLook& look = AssemblyLookOf(slot);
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
    const AssemblyColumnLook& look = AssemblyLookOf(slot);
    CreateTextLabel(SlotLabelControl(slot), look.labelX, SlotRowY(slot) + SLOT_LABEL_DROP, look.labelWidth,
                    SLOT_LABEL_HEIGHT, DottedSlotLabel(slot));
}

} // namespace

std::string DottedSlotLabel(int slot) {
    std::string label = std::string(SLOT_PLACES[static_cast<std::size_t>(slot)].name) + ':';
    // UTF-8: every byte but a continuation byte begins a character.
    const auto characters = std::ranges::count_if(
        label, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
    label.append(static_cast<std::size_t>(AssemblyLookOf(slot).labelCharacters - characters), '.');
    return label;
}

// The hook removal list leaves out its last stored option.
int SlotListEntryCount(int slot) {
    const int offered = slot == static_cast<int>(TackleSlot::HookRemoval) ? HOOK_REMOVAL_OFFERED_OPTIONS
                                                                          : SLOT_OPTION_COUNT[slot];
    return offered + 1;
}

bool BuildTackleAssemblyScreen(const std::string& title) {
    const bool opened = OpenScreenWindow(title);
    if (opened) {
        for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
            CreateSlotChoiceList(slot);
        }
    }
    CreateSlotColumns(CreateSlotLabel, ASSEMBLY_BOXES.panel, ASSEMBLY_BOXES.orderNote);
    return opened;
}

void ShowTackleTaskLabel(int task) {
    CreateTackleTaskLabel(task, ASSEMBLY_BOXES.taskLabel, TASK_LABEL_FLAGS);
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
        CreatePictureControl(SlotMarkerControl(slot), AssemblyLookOf(slot).markerX, SlotRowY(slot),
                             SLOT_MARKER_SIZE, SLOT_MARKER_SIZE, GetPictureHandle(mark));
    }
    return results;
}

void ResetSlotChoiceLists() {
    for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
        SelectListEntry(SlotListControl(slot), OPTION_NONE);
    }
}
