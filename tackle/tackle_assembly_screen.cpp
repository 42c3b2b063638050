#include "tackle/tackle_assembly_screen.h"

#include "content/content_tables.h"
#include "content/media_catalogue.h"
#include "content/screen_fonts.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/toolkit.h"
#include "screen/screen_frame.h"
#include "tackle/tackle_answer_key.h"
#include "tackle/tackle_page_texts.h"

#include <array>

namespace {

constexpr int TASK_LABEL_X = 40;
constexpr int TASK_LABEL_Y = 40;
constexpr int TASK_LABEL_WIDTH = 720;
constexpr int TASK_LABEL_HEIGHT = 60;
constexpr int TASK_LABEL_FLAGS = LABEL_CENTRED | LABEL_EDIT_LAYOUT | LABEL_SUNKEN;

constexpr int TACKLE_LIST_WIDTH = 300;
constexpr int ACCESSORY_LIST_WIDTH = 170;
constexpr int DROPPED_LIST_HEIGHT = 300;
// The position at which AppendListItem adds an entry after the last one.
constexpr int AT_LIST_END = -1;
constexpr int ROW_PITCH = 40;
// A label stands this much lower than its list, so that their texts line up.
constexpr int LABEL_DROP = 5;
constexpr int LABEL_HEIGHT = 30;
constexpr int MARKER_SIZE = 20;
constexpr int HOOK_REMOVAL_OFFERED_OPTIONS = 2;

// The tackle stands in a column on the left, the accessories inside the panel on the right.
struct SlotColumn {
    int firstSlot;
    int lastSlot;
    int topY;
    int labelX;
    int labelWidth;
    int listX;
    int listWidth;
    int markerX;
};
constexpr SlotColumn TACKLE_COLUMN{1, 9, 130, 40, 70, 105, TACKLE_LIST_WIDTH, 405};
constexpr SlotColumn ACCESSORY_COLUMN{10, TACKLE_SLOT_COUNT, 170, 480, 90, 570, ACCESSORY_LIST_WIDTH, 740};

constexpr std::array<const char*, TACKLE_SLOT_COUNT + 1> SLOT_LABEL_TEXTS{
    "",
    "Rute:..............",
    "Rolle:.............",
    "Schnur:............",
    "Bissanzeiger:......",
    "Bebleiung:.........",
    "Vorfach:...........",
    "Wirbel:............",
    "Haken:.............",
    "Köder:.............",
    "Landungshilfe:...........",
    "Messen:..................",
    "Betäuben:................",
    "Töten:...................",
    "Rachensperre:............",
    "Hakenentfernung:.........",
};

// The panel's text is given but never drawn: only its sunken border shows.
constexpr int PANEL_X = 470;
constexpr int PANEL_Y = 130;
constexpr int PANEL_WIDTH = 292;
constexpr int PANEL_HEIGHT = 340;

constexpr int ORDER_NOTE_X = 560;
constexpr int ORDER_NOTE_Y = 410;
constexpr int ORDER_NOTE_WIDTH = 170;
constexpr int ORDER_NOTE_HEIGHT = 30;

const SlotColumn& ColumnOf(int slot) {
    return slot <= TACKLE_COLUMN.lastSlot ? TACKLE_COLUMN : ACCESSORY_COLUMN;
}

int RowY(int slot) {
    const SlotColumn& column = ColumnOf(slot);
    return column.topY + ROW_PITCH * (slot - column.firstSlot);
}

// The entries a slot's list offers, its empty entry included. The hook removal list leaves out its
// last stored option.
int SlotListEntryCount(int slot) {
    const int offered = slot == static_cast<int>(TackleSlot::HookRemoval) ? HOOK_REMOVAL_OFFERED_OPTIONS
                                                                          : SLOT_OPTION_COUNT[slot];
    return offered + 1;
}

void CreateSlotChoiceList(int slot) {
    const SlotColumn& column = ColumnOf(slot);
    const int list = SlotListControl(slot);
    CreateDropDownList(list, column.listX, RowY(slot), column.listWidth, DROPPED_LIST_HEIGHT);
    // Element 1 of an option list is the empty entry, so entry k is option k.
    const std::vector<std::string>& options = TackleOptionList[static_cast<std::size_t>(slot)];
    for (int entry = 0; entry < SlotListEntryCount(slot); ++entry) {
        AppendListItem(list, AT_LIST_END, options[static_cast<std::size_t>(entry + 1)]);
    }
    SelectListEntry(list, OPTION_NONE);
}

void CreateSlotLabels(const SlotColumn& column) {
    for (int slot = column.firstSlot; slot <= column.lastSlot; ++slot) {
        CreateTextLabel(SlotLabelControl(slot), column.labelX, RowY(slot) + LABEL_DROP, column.labelWidth,
                        LABEL_HEIGHT, SLOT_LABEL_TEXTS[static_cast<std::size_t>(slot)]);
    }
}

} // namespace

bool BuildTackleAssemblyScreen(const std::string& title) {
    const bool opened = OpenScreenWindow(title);
    if (opened) {
        for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
            CreateSlotChoiceList(slot);
        }
    }
    CreateSlotLabels(TACKLE_COLUMN);
    CreateSunkenFrame(CONTROL_ACCESSORY_PANEL, PANEL_X, PANEL_Y, PANEL_WIDTH, PANEL_HEIGHT,
                      ACCESSORY_PANEL_TEXT, FRAME_SUNKEN);
    CreateSlotLabels(ACCESSORY_COLUMN);
    CreateTextLabel(CONTROL_ORDER_NOTE, ORDER_NOTE_X, ORDER_NOTE_Y, ORDER_NOTE_WIDTH, ORDER_NOTE_HEIGHT,
                    ORDER_NOTE_TEXT);
    return opened;
}

void ShowTackleTaskLabel(int task) {
    CreateStyledTextLabel(CONTROL_TACKLE_TASK_LABEL, TASK_LABEL_X, TASK_LABEL_Y, TASK_LABEL_WIDTH,
                          TASK_LABEL_HEIGHT, TASK_PREFIX + TackleTaskList[static_cast<std::size_t>(task)],
                          TASK_LABEL_FLAGS);
    ApplyControlFont(CONTROL_TACKLE_TASK_LABEL, GetFontHandle(FONT_12));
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
        CreatePictureControl(SlotMarkerControl(slot), ColumnOf(slot).markerX, RowY(slot), MARKER_SIZE,
                             MARKER_SIZE, GetPictureHandle(mark));
    }
    return results;
}

void ResetSlotChoiceLists() {
    for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
        SelectListEntry(SlotListControl(slot), OPTION_NONE);
    }
}
