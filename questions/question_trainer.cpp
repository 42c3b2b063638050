#include "questions/question_trainer.h"

#include "content/content_tables.h"
#include "content/media_catalogue.h"
#include "content/screen_fonts.h"
#include "platform/fonts.h"
#include "platform/toolkit.h"
#include "questions/question_page.h"
#include "questions/subject_areas.h"
#include "screen/bottom_row.h"
#include "screen/item_paging.h"
#include "screen/random_draws.h"
#include "screen/screen_codes.h"
#include "screen/screen_frame.h"
#include "screen/screen_state.h"

namespace {

void CreateTrainerPage(const QuestionRow& question) {
    BeginPagePass();
    CreateQuestionButtons(question, TRAINER_QUESTION_X, TRAINER_QUESTION_Y);
    ApplyControlFont(CONTROL_QUESTION, GetFontHandle(FONT_12_BOLD));
    for (int answer = 0; answer < ANSWER_COUNT; ++answer) {
        ApplyControlFont(CONTROL_FIRST_ANSWER + answer, GetFontHandle(FONT_12));
    }
    CreateQuestionPagingButtons(LEAVE_TEXT);
}

// Judges a click on answer k: the right one moves on to the next question.
void JudgeAnswer(const QuestionRow& question, int answer) {
    ChosenAnswer = static_cast<std::int8_t>(answer);
    if (answer == RightAnswerOf(question[FIELD_RIGHT_ANSWER])) {
        PlayFeedbackSound(FEEDBACK_RIGHT);
        ++CurrentItem;
    } else {
        PlayFeedbackSound(FEEDBACK_WRONG);
    }
}

} // namespace

void ShowQuestionTrainer(int area) {
    ChosenAnswer = ANSWER_NONE;
    if (IsSubjectArea(area)) {
        ItemCount = static_cast<std::int8_t>(AREA_QUESTION_COUNT[area]);
        CurrentItem = DrawStartItem(ItemCount);
    }
    if (IsSubjectArea(area) && OpenScreenWindow(SUBJECT_AREA_TEXTS[area].trainerTitle)) {
        do {
            const QuestionRow& question = QuestionBank[area][CurrentItem];
            CreateTrainerPage(question);
            AwaitCloseOrControl();
            if (LastEvent == EVENT_CONTROL && ScreenCode >= CONTROL_FIRST_ANSWER &&
                ScreenCode < CONTROL_FIRST_ANSWER + ANSWER_COUNT) {
                JudgeAnswer(question, ScreenCode - CONTROL_FIRST_ANSWER + 1);
            } else {
                StepByPagingButtons(CONTROL_PREVIOUS, CONTROL_NEXT, PagingEnds::Wrap);
            }
            // A right answer on the last question stays there rather than wrapping round.
            if (CurrentItem > ItemCount) {
                CurrentItem = ItemCount;
            }
        } while (LastEvent != EVENT_CLOSE && ScreenCode != CONTROL_LEAVE);
    }
    ScreenCode = SCREEN_MAIN_MENU;
    CloseTopLevelWindow(SCREEN_WINDOW);
    ChosenAnswer = ANSWER_NONE;
}
