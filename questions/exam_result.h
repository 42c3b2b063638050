#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int EXAM_MIN_RIGHT_PER_AREA = 6;
constexpr int EXAM_MIN_RIGHT_TOTAL = 45;

// The outcome of the last evaluation of the theory paper.
struct ExamResultRecord {
    std::array<std::int8_t, 7> rightPerArea{}; // subject areas 1 to 6
    std::int8_t rightTotal = 0;
    std::string failed; // "ja" or "nein"
};
extern ExamResultRecord ExamResult;

// Counts the right answers of the paper per area (an answer is right when its text equals the
// right answer's) and decides the verdict: passed with at least 6 in every area and 45 in all.
void EvaluateExamPaper();

// The seven score lines and the verdict line of the result screen, from ExamResult.
std::array<std::string, 7> ExamScoreLines();
std::string ExamVerdictLine();

// Shows the result until it is left; leaves SCREEN_MAIN_MENU and window 1 closed.
void ShowExamResultScreen();
