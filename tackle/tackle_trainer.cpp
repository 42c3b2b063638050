#include "tackle/tackle_trainer.h"

#include "content/content_layout.h"
#include "platform/message_boxes.h"
#include "platform/toolkit.h"
#include "screen/bottom_row.h"
#include "screen/item_paging.h"
#include "screen/random_draws.h"
#include "screen/screen_codes.h"
#include "screen/screen_frame.h"
#include "screen/screen_state.h"
#include "tackle/tackle_assembly_screen.h"
#include "tackle/tackle_page_layout.h"

namespace {

constexpr const char* TRAINER_TITLE = "Angelgeräte zusammenstellen lernen";

constexpr const char* ORDER_NOTICE_CAPTION = "Prüfungsrelevanz (2 Punkte)";
constexpr const char* ORDER_NOTICE_TEXT = "Die Reihenfolge der Ablage des Zubehörs immer beachten:\r"
                                          "\r"
                                          "1. Landungshilfe\r"
                                          "2. Metermass\r"
                                          "3. Schlagholz\r"
                                          "4. Messer\r"
                                          "5. ggf. Rachensperre\r"
                                          "6. Hakenlöser";

} // namespace

void CreateTackleTrainerPage() {
    BeginPagePass();
    ShowTackleTaskLabel(CurrentItem);
    CreateBottomRow(PREVIOUS_TASK_BUTTON, NEXT_TASK_BUTTON, LEAVE_TEXT);
}

void ShowTackleTrainer() {
    ItemCount = TACKLE_TASK_COUNT;
    ChosenAnswer = ANSWER_NONE;
    FirstPassDone = false;
    LeaveRequested = false;
    CurrentItem = static_cast<std::int8_t>(DrawItemNumber(TACKLE_TASK_COUNT));
    // Without its window the screen could show no list; it leaves as the browsers do.
    if (BuildTackleAssemblyScreen(TRAINER_TITLE)) {
        ShowMessageBox(ORDER_NOTICE_CAPTION, ORDER_NOTICE_TEXT, MessageBoxButtons::Ok);
        do {
            CreateTackleTrainerPage();
            AwaitPassEvent();
            if (StepByPagingButtons(PREVIOUS_TASK_BUTTON.control, NEXT_TASK_BUTTON.control,
                                    PagingEnds::Wrap)) {
                ResetSlotChoiceLists();
            }
            FirstPassDone = true;
            JudgeTackleSlots(CurrentItem);
        } while (LastEvent != EVENT_CLOSE && ScreenCode != CONTROL_LEAVE && !LeaveRequested);
    }
    ScreenCode = SCREEN_MAIN_MENU;
    CloseTopLevelWindow(SCREEN_WINDOW);
    ChosenAnswer = ANSWER_NONE;
}
