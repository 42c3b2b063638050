#pragma once

#include <string>

// The two lines of the result page, from SpeciesExamRightCount.
std::string SpeciesExamCountLine();
std::string SpeciesExamVerdictLine();

// Shows the result until its back button or its close box is used; after an early leave
// (LeaveRequested) until the first event of any kind. Leaves SCREEN_MAIN_MENU and window 1 closed.
void ShowSpeciesExamResult();
