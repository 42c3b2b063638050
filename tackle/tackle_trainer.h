#pragma once

// Practises assembling the tackle of one task after another, from a random start task: every
// action on the screen judges all 15 slots again and shows a right/wrong marker beside each.
// Leaves SCREEN_MAIN_MENU in ScreenCode.
void ShowTackleTrainer();

// The trainer's page for task CurrentItem: the task label and the three buttons, replacing those
// of the pass before.
void CreateTackleTrainerPage();
