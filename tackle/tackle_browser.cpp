#include "tackle/tackle_browser.h"

#include "content/content_tables.h"
#include "content/screen_fonts.h"
#include "platform/fonts.h"
#include "platform/toolkit.h"
#include "screen/bottom_row.h"
#include "screen/item_paging.h"
#include "screen/screen_codes.h"
#include "screen/screen_frame.h"
#include "screen/screen_state.h"
#include "tackle/tackle_answer_key.h"
#include "tackle/tackle_page_texts.h"

#include <array>
#include <string>

namespace {

constexpr const char* BROWSER_TITLE = "Angelgeräte zusammenstellen";

constexpr int CONTROL_TASK = 11;
constexpr int CONTROL_ROW_BASE = 11; // the row of slot s is control 11 + s
constexpr int CONTROL_ACCESSORY_PANEL = 33;
constexpr int CONTROL_ORDER_NOTE = 34;

// The accessories stand in the panel on the right, the other slots in a column on the left.
constexpr int FIRST_ACCESSORY_SLOT = static_cast<int>(TackleSlot::LandingAid);

struct ControlBox {
    int x;
    int y;
    int width;
    int height;
};

constexpr ControlBox TASK_BOX{40, 40, 720, 70};
constexpr ControlBox FIRST_TACKLE_ROW_BOX{40, 130, 300, 30};
constexpr ControlBox ACCESSORY_PANEL_BOX{500, 130, 260, 300};
constexpr ControlBox FIRST_ACCESSORY_ROW_BOX{510, 170, 260, 30};
constexpr ControlBox ORDER_NOTE_BOX{510, 410, 260, 30};
constexpr int ROW_SPACING = 40;

// The blanks at the ends belong to the prefixes; two of them end in two.
constexpr std::array<const char*, TACKLE_SLOT_COUNT + 1> SLOT_PREFIXES{
    "",           "Rute: ",   "Rolle: ",        "Schnur: ",          "Bissanzeiger: ",   "Bebleiung: ",
    "Vorfach: ",  "Wirbel: ", "Haken: ",        "Köder: ",           "Landungshilfe:  ", "Messen:  ",
    "Betäuben: ", "Töten: ",  "Rachensperre: ", "Hakenentfernung: ",
};

// The browser shows what the trainer and the examination judge by, so that what is learnt here
// is marked right there.
std::string RightTackleRow(int task, int slot) {
    const auto& options = TackleOptionList[static_cast<std::size_t>(slot)];
    // Element 1 of an option list is the empty entry, so option k is element k + 1.
    const auto element = static_cast<std::size_t>(RightTackleOption(task, slot) + 1);
    return SLOT_PREFIXES[static_cast<std::size_t>(slot)] + options[element];
}

void CreateTackleRow(int task, int slot) {
    const ControlBox& first = FIRST_TACKLE_ROW_BOX;
    CreateStyledTextLabel(CONTROL_ROW_BASE + slot, first.x, first.y + ROW_SPACING * (slot - 1), first.width,
                          first.height, RightTackleRow(task, slot), LABEL_SUNKEN);
}

void CreateAccessoryRow(int task, int slot) {
    const ControlBox& first = FIRST_ACCESSORY_ROW_BOX;
    CreateTextLabel(CONTROL_ROW_BASE + slot, first.x, first.y + ROW_SPACING * (slot - FIRST_ACCESSORY_SLOT),
                    first.width, first.height, RightTackleRow(task, slot));
}

void CreateBrowserPage(int task) {
    CreateStyledTextLabel(CONTROL_TASK, TASK_BOX.x, TASK_BOX.y, TASK_BOX.width, TASK_BOX.height,
                          TASK_PREFIX + TackleTaskList[static_cast<std::size_t>(task)],
                          LABEL_CENTRED | LABEL_SUNKEN);
    ApplyControlFont(CONTROL_TASK, GetFontHandle(FONT_12));
    for (int slot = 1; slot < FIRST_ACCESSORY_SLOT; ++slot) {
        CreateTackleRow(task, slot);
    }
    CreateSunkenFrame(CONTROL_ACCESSORY_PANEL, ACCESSORY_PANEL_BOX.x, ACCESSORY_PANEL_BOX.y,
                      ACCESSORY_PANEL_BOX.width, ACCESSORY_PANEL_BOX.height, ACCESSORY_PANEL_TEXT,
                      FRAME_SUNKEN);
    for (int slot = FIRST_ACCESSORY_SLOT; slot <= TACKLE_SLOT_COUNT; ++slot) {
        CreateAccessoryRow(task, slot);
    }
    CreateTextLabel(CONTROL_ORDER_NOTE, ORDER_NOTE_BOX.x, ORDER_NOTE_BOX.y, ORDER_NOTE_BOX.width,
                    ORDER_NOTE_BOX.height, ORDER_NOTE_TEXT);
    CreateBottomRow(PREVIOUS_TASK_BUTTON, NEXT_TASK_BUTTON, LEAVE_TEXT);
}

} // namespace

void ShowTackleBrowser() {
    ScreenCode = 0;
    ItemCount = TACKLE_TASK_COUNT;
    if (OpenScreenWindow(BROWSER_TITLE)) {
        CurrentItem = 1;
        do {
            ScreenCode = 0;
            SetControlParentWindow(GetCurrentWindowHandle());
            CreateBrowserPage(CurrentItem);
            AwaitCloseOrControl();
            if (ScreenCode == PREVIOUS_TASK_BUTTON.control) {
                StepToPreviousItem(PagingEnds::Stop);
            } else if (ScreenCode == NEXT_TASK_BUTTON.control) {
                StepToNextItem(PagingEnds::Stop);
            }
        } while (LastEvent != EVENT_CLOSE && ScreenCode != CONTROL_LEAVE);
    }
    ScreenCode = SCREEN_MAIN_MENU;
    CloseTopLevelWindow(SCREEN_WINDOW);
}
