#pragma once

#include "content/content_layout.h"
#include "tackle/tackle_slot_judging.h"

#include <array>
#include <numeric>
#include <string>

// What a slot judged right earns in the examination, by slot 1 to 15; the same for every task.
constexpr std::array<int, TACKLE_SLOT_COUNT + 1> TACKLE_SLOT_POINTS{0, 3, 3, 3, 1, 1, 3, 1,
                                                                    1, 1, 1, 2, 2, 2, 1, 1};
// The order in which the accessories are laid out has no input on screen; the examination takes
// it as right on every paper.
constexpr int TACKLE_ORDER_POINTS = 2;
constexpr int TACKLE_EXAM_MAX_POINTS = 28;
constexpr int TACKLE_EXAM_PASS_MARK = 25;
static_assert(std::accumulate(TACKLE_SLOT_POINTS.begin(), TACKLE_SLOT_POINTS.end(), 0) +
                  TACKLE_ORDER_POINTS ==
              TACKLE_EXAM_MAX_POINTS);

// The points of a paper: those of every slot judged right, and the order points.
int ScoreTacklePaper(const SlotResults& results);
bool PassesTackleExam(int score);

// The line that states the score, and the text of the verdict box.
std::string TackleExamResultLine(int score);
std::string TackleExamVerdict(int score);
