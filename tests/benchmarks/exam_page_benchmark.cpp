// One page pass of the examination's question screen: its twelve controls destroyed and made
// again, five of them given a font.
#include "questions/exam_paper.h"
#include "questions/theory_exam.h"
#include "screen/screen_frame.h"
#include "screen/screen_state.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void OpenExamWindow() {
    BuildExamPaper();
    CurrentItem = 1;
    OpenScreenWindow("Theoretische Prüfung");
}

void ExamQuestionPagePass(benchmark::State& state) {
    OpenExamWindow();
    for (auto _ : state) {
        CreateExamQuestionPage();
        CurrentItem = static_cast<std::int8_t>(CurrentItem % EXAM_QUESTION_COUNT + 1);
    }
}
BENCHMARK(ExamQuestionPagePass)->Unit(benchmark::kMicrosecond);

// The same with the window drawn after each pass, as the user sees it.
void ExamQuestionPagePassDrawn(benchmark::State& state) {
    OpenExamWindow();
    for (auto _ : state) {
        CreateExamQuestionPage();
        QCoreApplication::processEvents();
        CurrentItem = static_cast<std::int8_t>(CurrentItem % EXAM_QUESTION_COUNT + 1);
    }
}
BENCHMARK(ExamQuestionPagePassDrawn)->Unit(benchmark::kMicrosecond);

} // namespace
