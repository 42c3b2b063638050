#pragma once

#include "content/content_tables.h"
#include "screen/bottom_row.h"

#include <string>

// Controls and texts that the question screens share.
constexpr int CONTROL_QUESTION = 11;
constexpr int CONTROL_FIRST_ANSWER = 12; // answers 1 to 3 are controls 12 to 14
constexpr int CONTROL_PREVIOUS = 15;
constexpr int CONTROL_NEXT = 16;
constexpr int ANSWER_COUNT = 3;
constexpr BottomRowButton PREVIOUS_QUESTION_BUTTON{CONTROL_PREVIOUS, "<== Vorherige Frage"};
constexpr BottomRowButton NEXT_QUESTION_BUTTON{CONTROL_NEXT, "Nächste Frage ==>"};

// The question stands at the top of the page and its answers under it, each in a box of this
// size; what a page shows beside an answer stands on the answer's row.
constexpr int QUESTION_BOX_WIDTH = 500;
constexpr int QUESTION_BOX_HEIGHT = 80;
constexpr int FIRST_ANSWER_Y = 150;
constexpr int ANSWER_PITCH = 100;
// The top of the row of answer 1 to 3.
constexpr int AnswerRowY(int answer) {
    return FIRST_ANSWER_Y + ANSWER_PITCH * (answer - 1);
}

// The question as a button with its top-left corner at x, y and its answers as buttons under it,
// each on its row, in the default font.
void CreateQuestionButtons(const QuestionRow& question, int x, int y);

// The number (1 to 3) of a question's right answer, 0 if its record holds none.
int RightAnswerOf(const std::string& rightAnswer);

// The bottom row of every question page: previous, next and the button that ends the page.
void CreateQuestionPagingButtons(const char* leaveText);
