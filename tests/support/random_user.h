#pragma once

#include <random>
#include <vector>

// Every code the main menu can leave, and two that no button leaves.
extern const std::vector<int> ALL_SCREEN_CODES;

// One action of a user who does anything: clicks any control with either button, once or twice,
// presses keys where the focus is, clicks anywhere in the window or beside it, and answers any
// message box with its first button.
void RandomAction(std::mt19937& random);

// Opens the background window with its picture, control 0, as start-up leaves it.
void OpenBackgroundWindowForTesting();

// Runs the screen that a code selects while the user takes up to `actions` random actions, then
// closes whatever still waits. Returns how many actions were taken before the screen ended.
int VisitScreenWithRandomInput(int code, std::mt19937& random, int actions);
