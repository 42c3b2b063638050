#include "questions/question_browser.h"

#include "content/content_tables.h"
#include "content/media_catalogue.h"
#include "content/screen_fonts.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/toolkit.h"
#include "questions/question_page.h"
#include "questions/subject_areas.h"
#include "screen/bottom_row.h"
#include "screen/item_paging.h"
#include "screen/screen_codes.h"
#include "screen/screen_frame.h"
#include "screen/screen_state.h"

namespace {

constexpr int CONTROL_FIRST_MARK = 22; // the marks beside answers 1 to 3 are controls 22 to 24
constexpr int LABEL_FLAGS = LABEL_CENTRED | LABEL_SUNKEN;

void CreateBrowserPage(const QuestionRow& question) {
    BeginPagePass();
    CreateStyledTextLabel(CONTROL_QUESTION, 40, 30, QUESTION_BOX_WIDTH, QUESTION_BOX_HEIGHT,
                          question[FIELD_QUESTION_TEXT], LABEL_FLAGS);
    ApplyControlFont(CONTROL_QUESTION, GetFontHandle(FONT_12_BOLD));
    for (int answer = 0; answer < ANSWER_COUNT; ++answer) {
        CreateStyledTextLabel(CONTROL_FIRST_ANSWER + answer, 40, AnswerRowY(answer + 1), QUESTION_BOX_WIDTH,
                              QUESTION_BOX_HEIGHT, question[FIELD_FIRST_ANSWER + answer], LABEL_FLAGS);
    }
    const int right = RightAnswerOf(question[FIELD_RIGHT_ANSWER]);
    if (right != 0) {
        ApplyControlFont(CONTROL_FIRST_ANSWER + right - 1, GetFontHandle(FONT_12_BOLD));
    }
    for (int answer = 1; answer <= ANSWER_COUNT; ++answer) {
        const int mark = answer == right ? PICTURE_RIGHT_ANSWER_ARROW : PICTURE_WRONG_ANSWER_SIGN;
        CreatePictureControl(CONTROL_FIRST_MARK + answer - 1, 560, AnswerRowY(answer), 80, 80,
                             GetPictureHandle(mark));
    }
    CreateQuestionPagingButtons(LEAVE_TEXT);
}

} // namespace

void ShowQuestionBrowser(int area) {
    if (IsSubjectArea(area) && OpenScreenWindow(SUBJECT_AREA_TEXTS[area].browserTitle)) {
        ItemCount = static_cast<std::int8_t>(AREA_QUESTION_COUNT[area]);
        CurrentItem = 1;
        do {
            CreateBrowserPage(QuestionBank[area][CurrentItem]);
            AwaitCloseOrControl();
            StepByPagingButtons(CONTROL_PREVIOUS, CONTROL_NEXT, PagingEnds::Stop);
        } while (LastEvent != EVENT_CLOSE && ScreenCode != CONTROL_LEAVE);
    }
    ScreenCode = SCREEN_MAIN_MENU;
    CloseTopLevelWindow(SCREEN_WINDOW);
}
