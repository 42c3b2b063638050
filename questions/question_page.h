#pragma once

#include <string>

// Controls and texts that the question screens share.
constexpr int CONTROL_QUESTION = 11;
constexpr int CONTROL_FIRST_ANSWER = 12; // answers 1 to 3 are controls 12 to 14
constexpr int CONTROL_PREVIOUS = 15;
constexpr int CONTROL_NEXT = 16;
constexpr int ANSWER_COUNT = 3;

// The number (1 to 3) of a question's right answer, 0 if its record holds none.
int RightAnswerOf(const std::string& rightAnswer);

// The bottom row of every question page: previous, next and the button that ends the page.
void CreateQuestionPagingButtons(const char* leaveText);
