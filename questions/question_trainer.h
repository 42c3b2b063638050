#pragma once

// Where the trainer's question stands; its answers stand under it.
constexpr int TRAINER_QUESTION_X = 30;
constexpr int TRAINER_QUESTION_Y = 30;

// Asks the questions of one subject area (1 to 6) from a random start question, judging each
// answer with a spoken clip and moving on after a right one. Leaves SCREEN_MAIN_MENU in ScreenCode.
void ShowQuestionTrainer(int area);
