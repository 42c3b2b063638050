#include "tackle/tackle_exam_scoring.h"

namespace {

constexpr const char* RESULT_LINE_START = "Sie haben ";
constexpr const char* RESULT_LINE_MIDDLE = " von möglichen ";
constexpr const char* RESULT_LINE_END = " Punkten erreicht";
// Two blanks after "den" in the passed text, one in the other.
constexpr const char* PASSED_VERDICT =
    "Prima. Sie haben den  Prüfungsabschnitt - Angelgeräte zusammenstellen - bestanden!!";
constexpr const char* FAILED_VERDICT =
    "Schade. Sie haben den Prüfungsabschnitt - Angelgeräte zusammenstellen - nicht bestanden";

} // namespace

int ScoreTacklePaper(const SlotResults& results) {
    int score = TACKLE_ORDER_POINTS;
    for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
        if (results[static_cast<std::size_t>(slot)]) {
            score += TACKLE_SLOT_POINTS[static_cast<std::size_t>(slot)];
        }
    }
    return score;
}

bool PassesTackleExam(int score) {
    return score >= TACKLE_EXAM_PASS_MARK;
}

std::string TackleExamResultLine(int score) {
    return RESULT_LINE_START + std::to_string(score) + RESULT_LINE_MIDDLE +
           std::to_string(TACKLE_EXAM_MAX_POINTS) + RESULT_LINE_END;
}

std::string TackleExamVerdict(int score) {
    return PassesTackleExam(score) ? PASSED_VERDICT : FAILED_VERDICT;
}
