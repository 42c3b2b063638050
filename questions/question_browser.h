#pragma once

// Pages through the questions of one subject area (1 to 6) with their right answers, from the
// first question on. Leaves SCREEN_MAIN_MENU in ScreenCode.
void ShowQuestionBrowser(int area);
