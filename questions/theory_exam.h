#pragma once

// The simulated theory examination: a fresh paper of 60 questions, answered in any order
// without feedback, handed in with "Zur Auswertung der Prüfung" or the close box, then
// evaluated. Leaves SCREEN_MAIN_MENU in ScreenCode.
void RunTheoryExam();

// Creates the question page for paper row CurrentItem, replacing the page before.
void CreateExamQuestionPage();
