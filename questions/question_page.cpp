#include "questions/question_page.h"

#include "platform/toolkit.h"

void CreateQuestionPagingButtons(const char* leaveText) {
    CreateBottomRow(PREVIOUS_QUESTION_BUTTON, NEXT_QUESTION_BUTTON, leaveText);
}

void CreateQuestionButtons(const QuestionRow& question, int x, int y) {
    CreateMultiLineButton(CONTROL_QUESTION, x, y, QUESTION_BOX_WIDTH, QUESTION_BOX_HEIGHT,
                          question[FIELD_QUESTION_TEXT], BUTTON_MULTI_LINE);
    for (int answer = 0; answer < ANSWER_COUNT; ++answer) {
        CreateMultiLineButton(CONTROL_FIRST_ANSWER + answer, x, AnswerRowY(answer + 1), QUESTION_BOX_WIDTH,
                              QUESTION_BOX_HEIGHT, question[FIELD_FIRST_ANSWER + answer], BUTTON_MULTI_LINE);
    }
}

int RightAnswerOf(const std::string& rightAnswer) {
    if (rightAnswer.size() != 1 || rightAnswer[0] < '1' || rightAnswer[0] > '0' + ANSWER_COUNT) {
        return 0;
    }
    return rightAnswer[0] - '0';
}
