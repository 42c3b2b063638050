#include "questions/theory_exam.h"

#include "content/media_catalogue.h"
#include "content/screen_fonts.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/toolkit.h"
#include "questions/exam_paper.h"
#include "questions/exam_result.h"
#include "questions/question_page.h"
#include "screen/bottom_row.h"
#include "screen/item_paging.h"
#include "screen/screen_codes.h"
#include "screen/screen_frame.h"
#include "screen/screen_state.h"

#include <string>

namespace {

constexpr const char* EXAM_TITLE = "Theoretische Prüfung";
constexpr int CONTROL_QUESTION_NUMBER = 7;
constexpr int CONTROL_ANSWERED_MARK = 20;
constexpr int CONTROL_FIRST_CHOSEN_MARK = 30; // beside answers 1 to 3: controls 30 to 32

// Shows and records answers until the paper is handed in.
void RunExamQuestionScreen() {
    do {
        CreateExamQuestionPage();
        AwaitCloseOrControl();
        const bool answered = LastEvent == EVENT_CONTROL && ScreenCode >= CONTROL_FIRST_ANSWER &&
                              ScreenCode < CONTROL_FIRST_ANSWER + ANSWER_COUNT;
        if (answered) {
            ExamPaper[static_cast<std::size_t>(CurrentItem)][FIELD_GIVEN_ANSWER] =
                std::to_string(ScreenCode - CONTROL_FIRST_ANSWER + 1);
        } else {
            StepByPagingButtons(CONTROL_PREVIOUS, CONTROL_NEXT, PagingEnds::Stop);
        }
    } while (LastEvent != EVENT_CLOSE && ScreenCode != CONTROL_LEAVE);
}

} // namespace

void CreateExamQuestionPage() {
    BeginPagePass();
    const QuestionRow& item = ExamPaper[static_cast<std::size_t>(CurrentItem)];
    CreateQuestionButtons(item, EXAM_QUESTION_X, EXAM_QUESTION_Y);
    for (int control = CONTROL_QUESTION; control < CONTROL_FIRST_ANSWER + ANSWER_COUNT; ++control) {
        ApplyControlFont(control, GetFontHandle(FONT_12));
    }
    CreateQuestionPagingButtons(HAND_IN_TEXT);
    CreateTextLabel(CONTROL_QUESTION_NUMBER, QUESTION_NUMBER_X, QUESTION_NUMBER_Y, QUESTION_NUMBER_WIDTH,
                    QUESTION_NUMBER_HEIGHT, QUESTION_NUMBER_TEXT + std::to_string(CurrentItem));
    ApplyControlFont(CONTROL_QUESTION_NUMBER, GetFontHandle(FONT_12));
    const std::string& given = item[FIELD_GIVEN_ANSWER];
    const bool unanswered = given == GIVEN_NO_ANSWER;
    CreatePictureControl(CONTROL_ANSWERED_MARK, EXAM_MARKS_X, EXAM_QUESTION_Y, 30, 30,
                         GetPictureHandle(unanswered ? PICTURE_UNANSWERED_CROSS : PICTURE_ANSWERED_TICK));
    const int chosen = RightAnswerOf(given);
    for (int answer = 1; answer <= ANSWER_COUNT; ++answer) {
        const int mark = answer == chosen ? PICTURE_CHOSEN_ANSWER_ARROW : PICTURE_BLANK;
        CreatePictureControl(CONTROL_FIRST_CHOSEN_MARK + answer - 1, EXAM_MARKS_X, AnswerRowY(answer), 80, 80,
                             GetPictureHandle(mark));
    }
}

void RunTheoryExam() {
    BuildExamPaper();
    ItemCount = EXAM_QUESTION_COUNT;
    CurrentItem = 1;
    if (OpenScreenWindow(EXAM_TITLE)) {
        RunExamQuestionScreen();
    }
    ScreenCode = SCREEN_MAIN_MENU;
    CloseTopLevelWindow(SCREEN_WINDOW);
    EvaluateExamPaper();
    ShowExamResultScreen();
}
