// One page pass of the examination's question screen: its twelve controls destroyed and made
// again, five of them given a font. Run it headless with QT_QPA_PLATFORM=offscreen.
#include "content/content_tables.h"
#include "content/media_catalogue.h"
#include "content/screen_fonts.h"
#include "content/screen_frame.h"
#include "content/screen_state.h"
#include "platform/platform_services.h"
#include "questions/exam_paper.h"
#include "questions/theory_exam.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void ExamQuestionPagePass(benchmark::State& state) {
    for (auto _ : state) {
        CreateExamQuestionPage();
        CurrentItem = static_cast<std::int8_t>(CurrentItem % EXAM_QUESTION_COUNT + 1);
    }
}
BENCHMARK(ExamQuestionPagePass)->Unit(benchmark::kMicrosecond);

// The same with the window drawn after each pass, as the user sees it.
void ExamQuestionPagePassDrawn(benchmark::State& state) {
    for (auto _ : state) {
        CreateExamQuestionPage();
        QCoreApplication::processEvents();
        CurrentItem = static_cast<std::int8_t>(CurrentItem % EXAM_QUESTION_COUNT + 1);
    }
}
BENCHMARK(ExamQuestionPagePassDrawn)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    StartPlatformServices();
    MakeContentTables();
    MakeExamPaper();
    LoadContentTexts();
    DecodeEmbeddedPictures();
    MakeScreenFonts();
    BuildExamPaper();
    CurrentItem = 1;
    OpenScreenWindow("Theoretische Prüfung");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
