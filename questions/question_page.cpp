#include "questions/question_page.h"

void CreateQuestionPagingButtons(const char* leaveText) {
    CreateBottomRow(PREVIOUS_QUESTION_BUTTON, NEXT_QUESTION_BUTTON, leaveText);
}

int RightAnswerOf(const std::string& rightAnswer) {
    if (rightAnswer.size() != 1 || rightAnswer[0] < '1' || rightAnswer[0] > '0' + ANSWER_COUNT) {
        return 0;
    }
    return rightAnswer[0] - '0';
}
