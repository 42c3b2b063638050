#include "questions/exam_paper.h"

#include "platform/array_sort.h"
#include "screen/random_draws.h"

#include <span>

std::vector<QuestionRow> ExamPaper;
std::array<std::int32_t, EXAM_QUESTIONS_PER_AREA + 1> ExamAreaDraw{};

namespace {

// Ten different question numbers of an area, ascending.
void DrawAreaQuestions(int count) {
    const std::span<std::int32_t> draw(ExamAreaDraw.begin() + 1, EXAM_QUESTIONS_PER_AREA);
    DrawDistinctItems(draw, count);
    OrderArrayElements(draw);
}

} // namespace

void MakeExamPaper() {
    ExamPaper.assign(EXAM_QUESTION_COUNT + 1, QuestionRow{});
    ExamAreaDraw.fill(0);
}

void BuildExamPaper() {
    for (int area = 1; area <= SUBJECT_AREA_COUNT; ++area) {
        DrawAreaQuestions(AREA_QUESTION_COUNT[area]);
        for (int k = 1; k <= EXAM_QUESTIONS_PER_AREA; ++k) {
            QuestionRow& row = ExamPaper[static_cast<std::size_t>(EXAM_QUESTIONS_PER_AREA * (area - 1) + k)];
            row = QuestionBank[area][static_cast<std::size_t>(ExamAreaDraw[static_cast<std::size_t>(k)])];
            row[FIELD_GIVEN_ANSWER] = std::string(GIVEN_NO_ANSWER);
        }
    }
}
