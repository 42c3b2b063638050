#pragma once

#include <cstdint>

// The points of the running tackle examination: 0 until the paper is handed in.
extern std::int8_t TackleExamScore;

// The simulated tackle examination: one random task, assembled without feedback and handed in
// once, with its button or the close box; then the markers, the points and, after the window has
// closed, the verdict. Leaves SCREEN_MAIN_MENU in ScreenCode.
void RunTackleExam();
