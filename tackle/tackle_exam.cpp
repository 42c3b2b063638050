#include "tackle/tackle_exam.h"

#include "content/content_layout.h"
#include "content/screen_fonts.h"
#include "platform/fonts.h"
#include "platform/message_boxes.h"
#include "platform/toolkit.h"
#include "screen/bottom_row.h"
#include "screen/random_draws.h"
#include "screen/screen_codes.h"
#include "screen/screen_frame.h"
#include "screen/screen_state.h"
#include "tackle/tackle_assembly_screen.h"
#include "tackle/tackle_exam_scoring.h"

std::int8_t TackleExamScore = 0;

namespace {

constexpr const char* EXAM_TITLE = "Prüfung Angelgeräte zusammenstellen";
constexpr const char* SCORE_NOTICE_CAPTION = "Hinweis zu den berechneten Punkten";
constexpr const char* SCORE_NOTICE_TEXT =
    "Bei der Punktevergabe wird angenommen, das Sie das Zubehör in der richtigen Reihenfolge abgelegt haben";
constexpr const char* VERDICT_CAPTION = "Prüfung";

constexpr int CONTROL_RESULT_LINE = 60;
constexpr int RESULT_LINE_X = 40;
constexpr int RESULT_LINE_Y = 500;
constexpr int RESULT_LINE_WIDTH = 450;
constexpr int RESULT_LINE_HEIGHT = 50;

// Nothing on screen changes while the candidate chooses; the lists are read only at the hand-in.
void AwaitHandIn() {
    do {
        BeginPagePass();
        AwaitPassEvent();
        FirstPassDone = true;
    } while (LastEvent != EVENT_CLOSE && ScreenCode != CONTROL_LEAVE && !LeaveRequested);
}

void EvaluateTacklePaper() {
    BeginPagePass();
    TackleExamScore = static_cast<std::int8_t>(ScoreTacklePaper(JudgeTackleSlots(CurrentItem)));
    ShowMessageBoxOk(SCORE_NOTICE_CAPTION, SCORE_NOTICE_TEXT);
    CreateLeaveButton(LEAVE_TEXT);
    CreateTextLabel(CONTROL_RESULT_LINE, RESULT_LINE_X, RESULT_LINE_Y, RESULT_LINE_WIDTH, RESULT_LINE_HEIGHT,
                    TackleExamResultLine(TackleExamScore));
    ApplyControlFont(CONTROL_RESULT_LINE, GetFontHandle(FONT_14));
}

// The evaluation stays as it was at the hand-in, whatever the lists show now.
void AwaitLeaving() {
    do {
        AwaitScreenEvent();
    } while (LastEvent != EVENT_CLOSE && ScreenCode != CONTROL_LEAVE);
}

} // namespace

void RunTackleExam() {
    FirstPassDone = false;
    LeaveRequested = false;
    TackleExamScore = 0;
    CurrentItem = static_cast<std::int8_t>(DrawItemNumber(TACKLE_TASK_COUNT));
    // Without its window there is no paper to hand in, and so no verdict to give.
    const bool opened = BuildTackleAssemblyScreen(EXAM_TITLE);
    if (opened) {
        ShowTackleTaskLabel(CurrentItem);
        CreateLeaveButton(HAND_IN_TEXT);
        AwaitHandIn();
        EvaluateTacklePaper();
        AwaitLeaving();
    }
    ScreenCode = SCREEN_MAIN_MENU;
    CloseTopLevelWindow(SCREEN_WINDOW);
    if (opened) {
        ShowMessageBoxOk(VERDICT_CAPTION, TackleExamVerdict(TackleExamScore));
    }
}
