// The heaviest page pass of the program: the tackle trainer's answer to one notification of a
// list. It reads the 15 choices, judges them, creates the 15 markers, the task label and the three
// buttons again. Beside it, the floor: the same Qt widgets made and destroyed bare, on a window
// that holds the same lists and labels. Each reports the median and the 99th percentile of its
// passes in milliseconds.
#include "platform/toolkit.h"
#include "screen/screen_state.h"
#include "tackle/tackle_assembly_screen.h"
#include "tackle/tackle_trainer.h"
#include "tests/benchmarks/floor/floor_tackle_trainer.h"

#include <QCoreApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

constexpr int SHOWN_TASK = 1;

// The passes' own durations, for the median and the 99th percentile.
class PassTimes {
public:
    template <typename Pass> void Time(Pass&& pass) {
        const auto start = std::chrono::steady_clock::now();
        pass();
        times_.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    void Report(benchmark::State& state) {
        std::sort(times_.begin(), times_.end());
        state.counters["median_ms"] = times_[times_.size() / 2];
        state.counters["p99_ms"] = times_[times_.size() * 99 / 100];
    }

private:
    std::vector<double> times_;
};

void TrainerPass(benchmark::State& state, bool drawn) {
    BuildTackleAssemblyScreen("Angelgeräte zusammenstellen lernen");
    CurrentItem = SHOWN_TASK;
    CreateTackleTrainerPage();
    QCoreApplication::processEvents();
    PassTimes times;
    for (auto _ : state) {
        times.Time([drawn] {
            JudgeTackleSlots(CurrentItem);
            CreateTackleTrainerPage();
            if (drawn) {
                QCoreApplication::processEvents();
            }
        });
    }
    times.Report(state);
    CloseTopLevelWindow(1);
}

void BarePass(benchmark::State& state, bool drawn) {
    FloorTackleTrainer floor(FloorScreen::PagePass::MadeAnew, SHOWN_TASK);
    floor.Show();
    QCoreApplication::processEvents();
    PassTimes times;
    for (auto _ : state) {
        times.Time([&floor, drawn] {
            floor.ShowPage();
            if (drawn) {
                QCoreApplication::processEvents();
            }
        });
    }
    times.Report(state);
}

void TackleTrainerPagePass(benchmark::State& state) {
    TrainerPass(state, false);
}
BENCHMARK(TackleTrainerPagePass)->Unit(benchmark::kMicrosecond);

void TackleTrainerPagePassDrawn(benchmark::State& state) {
    TrainerPass(state, true);
}
BENCHMARK(TackleTrainerPagePassDrawn)->Unit(benchmark::kMicrosecond);

void BareQtTrainerPagePass(benchmark::State& state) {
    BarePass(state, false);
}
BENCHMARK(BareQtTrainerPagePass)->Unit(benchmark::kMicrosecond);

void BareQtTrainerPagePassDrawn(benchmark::State& state) {
    BarePass(state, true);
}
BENCHMARK(BareQtTrainerPagePassDrawn)->Unit(benchmark::kMicrosecond);

} // namespace
