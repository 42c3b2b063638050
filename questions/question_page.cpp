#include "questions/question_page.h"

#include "content/screen_state.h"
#include "platform/toolkit.h"

void CreatePagingButtons(const char* leaveText) {
    CreatePushButton(CONTROL_PREVIOUS, 40, 520, 200, 40, PREVIOUS_QUESTION_TEXT);
    CreatePushButton(CONTROL_NEXT, 340, 520, 200, 40, NEXT_QUESTION_TEXT);
    CreatePushButton(CONTROL_LEAVE, 560, 520, 200, 40, leaveText);
}

int RightAnswerOf(const std::string& rightAnswer) {
    if (rightAnswer.size() != 1 || rightAnswer[0] < '1' || rightAnswer[0] > '0' + ANSWER_COUNT) {
        return 0;
    }
    return rightAnswer[0] - '0';
}
