#include "questions/question_page.h"

#include "screen/bottom_row.h"

void CreateQuestionPagingButtons(const char* leaveText) {
    CreateBottomRow({CONTROL_PREVIOUS, "<== Vorherige Frage"}, {CONTROL_NEXT, "Nächste Frage ==>"},
                    leaveText);
}

int RightAnswerOf(const std::string& rightAnswer) {
    if (rightAnswer.size() != 1 || rightAnswer[0] < '1' || rightAnswer[0] > '0' + ANSWER_COUNT) {
        return 0;
    }
    return rightAnswer[0] - '0';
}
