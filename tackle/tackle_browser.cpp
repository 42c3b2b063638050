#include "tackle/tackle_browser.h"

#include "content/content_tables.h"
#include "platform/toolkit.h"
#include "screen/bottom_row.h"
#include "screen/item_paging.h"
#include "screen/screen_codes.h"
#include "screen/screen_frame.h"
#include "screen/screen_state.h"
#include "tackle/tackle_answer_key.h"
#include "tackle/tackle_page_layout.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr const char* BROWSER_TITLE = "Angelgeräte zusammenstellen";

// These two rows have a second blank after the colon.
constexpr std::array WIDE_GAP_SLOTS{TackleSlot::LandingAid, TackleSlot::Measuring};

std::string RowPrefix(int slot) {
    const bool wideGap =
        std::ranges::find(WIDE_GAP_SLOTS, static_cast<TackleSlot>(slot)) != WIDE_GAP_SLOTS.end();
    return std::string(SLOT_PLACES[static_cast<std::size_t>(slot)].name) + (wideGap ? ":  " : ": ");
}

void CreateSlotRow(int task, int slot) {
    const TackleBrowserColumnLook& look = TACKLE_BROWSER_COLUMN_LOOKS[ColumnIndexOf(slot)];
    CreateStyledTextLabel(SlotLabelControl(slot), look.x, SlotRowY(slot), look.width,
                          TACKLE_BROWSER_ROW_HEIGHT, RightTackleRow(task, slot), look.labelFlags);
}

void CreateBrowserPage(int task) {
    BeginPagePass();
    CreateTackleTaskLabel(task, TACKLE_BROWSER_BOXES.taskLabel, LABEL_CENTRED | LABEL_SUNKEN);
    CreateSlotColumns([task](int slot) { CreateSlotRow(task, slot); }, TACKLE_BROWSER_BOXES.panel,
                      TACKLE_BROWSER_BOXES.orderNote);
    CreateBottomRow(PREVIOUS_TASK_BUTTON, NEXT_TASK_BUTTON, LEAVE_TEXT);
}

} // namespace

// The browser shows what the trainer and the examination judge by, so that what is learnt here
// is marked right there.
std::string RightTackleRow(int task, int slot) {
    const auto& options = TackleOptionList[static_cast<std::size_t>(slot)];
    // Element 1 of an option list is the empty entry, so option k is element k + 1.
    const auto element = static_cast<std::size_t>(RightTackleOption(task, slot) + 1);
    return RowPrefix(slot) + options[element];
}

void ShowTackleBrowser() {
    ItemCount = TACKLE_TASK_COUNT;
    if (OpenScreenWindow(BROWSER_TITLE)) {
        CurrentItem = 1;
        do {
            CreateBrowserPage(CurrentItem);
            AwaitCloseOrControl();
            StepByPagingButtons(PREVIOUS_TASK_BUTTON.control, NEXT_TASK_BUTTON.control, PagingEnds::Stop);
        } while (LastEvent != EVENT_CLOSE && ScreenCode != CONTROL_LEAVE);
    }
    ScreenCode = SCREEN_MAIN_MENU;
    CloseTopLevelWindow(SCREEN_WINDOW);
}
