#include "tests/benchmarks/floor/floor_question_pages.h"

#include "content/media_catalogue.h"
#include "content/screen_fonts.h"
#include "questions/exam_paper.h"
#include "questions/question_page.h"
#include "questions/question_trainer.h"
#include "questions/theory_exam.h"
#include "screen/bottom_row.h"
#include "tests/benchmarks/floor/floor_media.h"

#include <string>

namespace {

constexpr QSize QUESTION_BOX_SIZE{QUESTION_BOX_WIDTH, QUESTION_BOX_HEIGHT};

} // namespace

void QuestionFloorScreen::AddQuestion(QPoint origin, const QuestionRow& question, const QFont& questionFont) {
    auto& questionButton = PageWidget<WrappingButton>(QRect(origin, QUESTION_BOX_SIZE));
    questionButton.setText(FloorText(question[FIELD_QUESTION_TEXT]));
    questionButton.setFont(questionFont);
    for (int answer = 0; answer < ANSWER_COUNT; ++answer) {
        const QPoint place(origin.x(), AnswerRowY(answer + 1));
        auto& answerButton = PageWidget<WrappingButton>(QRect(place, QUESTION_BOX_SIZE));
        answerButton.setText(FloorText(question[FIELD_FIRST_ANSWER + answer]));
        answerButton.setFont(FloorFont(FONT_12));
    }
}

FloorQuestionTrainer::FloorQuestionTrainer(PagePass pass, int area, int first)
    : QuestionFloorScreen(pass, first, AREA_QUESTION_COUNT[area], Ends::Wrap), area_(area) {}

void FloorQuestionTrainer::ShowPage() {
    BeginPage();
    AddQuestion(QPoint(TRAINER_QUESTION_X, TRAINER_QUESTION_Y), QuestionBank[area_][item()],
                FloorFont(FONT_12_BOLD));
    AddBottomRow(FloorText(PREVIOUS_QUESTION_BUTTON.text), FloorText(NEXT_QUESTION_BUTTON.text),
                 FloorText(LEAVE_TEXT));
}

FloorExamQuestions::FloorExamQuestions(PagePass pass)
    : QuestionFloorScreen(pass, 1, EXAM_QUESTION_COUNT, Ends::Stop),
      answeredTick_(FloorPicture(PICTURE_ANSWERED_TICK)),
      unansweredCross_(FloorPicture(PICTURE_UNANSWERED_CROSS)),
      chosenArrow_(FloorPicture(PICTURE_CHOSEN_ANSWER_ARROW)), blank_(FloorPicture(PICTURE_BLANK)) {}

void FloorExamQuestions::ShowPage() {
    BeginPage();
    const QuestionRow& row = ExamPaper[static_cast<std::size_t>(item())];
    AddQuestion(QPoint(EXAM_QUESTION_X, EXAM_QUESTION_Y), row, FloorFont(FONT_12));
    AddBottomRow(FloorText(PREVIOUS_QUESTION_BUTTON.text), FloorText(NEXT_QUESTION_BUTTON.text),
                 FloorText(HAND_IN_TEXT));
    PageLabel(QRect(QUESTION_NUMBER_X, QUESTION_NUMBER_Y, QUESTION_NUMBER_WIDTH, QUESTION_NUMBER_HEIGHT),
              FloorText(QUESTION_NUMBER_TEXT + std::to_string(item())), Qt::AlignLeft, Border::None)
        .setFont(FloorFont(FONT_12));
    const std::string& given = row[FIELD_GIVEN_ANSWER];
    PagePicture(QPoint(EXAM_MARKS_X, EXAM_QUESTION_Y),
                given == GIVEN_NO_ANSWER ? unansweredCross_ : answeredTick_);
    const int chosen = RightAnswerOf(given);
    for (int answer = 1; answer <= ANSWER_COUNT; ++answer) {
        PagePicture(QPoint(EXAM_MARKS_X, AnswerRowY(answer)), answer == chosen ? chosenArrow_ : blank_);
    }
}
