#pragma once

// Where the examination's page stands: the question, with its answers under it; beside the
// question the mark that tells whether it is answered, beside each answer whether it was chosen;
// below the answers the question's number after its text.
constexpr int EXAM_QUESTION_X = 40;
constexpr int EXAM_QUESTION_Y = 40;
constexpr int EXAM_MARKS_X = 550;
constexpr int QUESTION_NUMBER_X = 40;
constexpr int QUESTION_NUMBER_Y = 460;
constexpr int QUESTION_NUMBER_WIDTH = 200;
constexpr int QUESTION_NUMBER_HEIGHT = 50;
constexpr const char* QUESTION_NUMBER_TEXT = "Frage Nummer: ";

// The simulated theory examination: a fresh paper of 60 questions, answered in any order
// without feedback, handed in with "Zur Auswertung der Prüfung" or the close box, then
// evaluated. Leaves SCREEN_MAIN_MENU in ScreenCode.
void RunTheoryExam();

// Creates the question page for paper row CurrentItem, replacing the page before.
void CreateExamQuestionPage();
