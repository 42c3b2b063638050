#pragma once

#include <cstdint>

// Asks the questions of one subject area (1 to 6) from a random start question, judging each
// answer with a spoken clip and moving on after a right one. Leaves SCREEN_MAIN_MENU in ScreenCode.
void ShowQuestionTrainer(int area);

// A start question uniform over 2 to count - 1: never the first or the last of the area.
std::int8_t DrawStartQuestion(int count);
