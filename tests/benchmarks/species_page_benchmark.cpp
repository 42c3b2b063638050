// The species page passes, each with its picture decoded again and its controls made again and
// drawn, beside the floor: the bare decoding of the same JPEG picture by QImage. Each reports the
// median and the 99th percentile of its single passes.
#include "content/content_tables.h"
#include "content/embedded_media.h"
#include "content/media_catalogue.h"
#include "platform/pictures.h"
#include "platform/toolkit.h"
#include "screen/screen_frame.h"
#include "screen/screen_state.h"
#include "species/species_browser.h"
#include "species/species_choice_list.h"
#include "species/species_trainer.h"

#include <QCoreApplication>
#include <QImage>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int PASSES = 1000;

// The species with the largest picture, the most work a page pass can have.
int SpeciesOfTheLargestPicture() {
    int largest = 1;
    int mostPixels = 0;
    for (int species = 1; species <= SPECIES_COUNT; ++species) {
        RequestedSpecies = static_cast<std::int8_t>(species);
        LoadSpeciesPicture();
        const PictureHandle picture = GetPictureHandle(PICTURE_CURRENT_SPECIES);
        const int pixels = GetPictureWidth(picture) * GetPictureHeight(picture);
        if (pixels > mostPixels) {
            mostPixels = pixels;
            largest = species;
        }
    }
    return largest;
}

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double>& values, int percent) {
    std::sort(values.begin(), values.end());
    return values[values.size() * static_cast<std::size_t>(percent) / 100];
}

// Runs the pass once per iteration and reports the median and the 99th percentile in ms, of the
// time on the clock and of the processor time of this thread: on a busy machine the first also
// holds the time other processes took.
template <typename Pass> void TimeEachPass(benchmark::State& state, Pass pass) {
    std::vector<double> wall;
    std::vector<double> cpu;
    wall.reserve(PASSES);
    cpu.reserve(PASSES);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuMilliseconds();
        pass();
        cpu.push_back(ThreadCpuMilliseconds() - cpuStart);
        wall.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["median_ms"] = Percentile(wall, 50);
    state.counters["p99_ms"] = Percentile(wall, 99);
    state.counters["median_cpu_ms"] = Percentile(cpu, 50);
    state.counters["p99_cpu_ms"] = Percentile(cpu, 99);
}

void SpeciesBrowserPagePass(benchmark::State& state) {
    CurrentItem = static_cast<std::int8_t>(SpeciesOfTheLargestPicture());
    OpenScreenWindow("Artenkenntnis");
    TimeEachPass(state, [] {
        CreateSpeciesBrowserPage();
        QCoreApplication::processEvents();
    });
}
BENCHMARK(SpeciesBrowserPagePass)->Iterations(PASSES)->Unit(benchmark::kMillisecond);

// The trainer after a notification of its list: the verdict turns between right and wrong.
void SpeciesTrainerRedrawAfterListNotification(benchmark::State& state) {
    const int species = SpeciesOfTheLargestPicture();
    CurrentItem = static_cast<std::int8_t>(species);
    OpenScreenWindow("Artenkenntnis lernen");
    CreateSpeciesChoiceList();
    bool right = false;
    TimeEachPass(state, [&] {
        right = !right;
        SelectListEntry(CONTROL_SPECIES_LIST, right ? species : 0);
        CreateSpeciesTrainerPage();
        QCoreApplication::processEvents();
    });
}
BENCHMARK(SpeciesTrainerRedrawAfterListNotification)->Iterations(PASSES)->Unit(benchmark::kMillisecond);

void FloorQImageJpegDecode(benchmark::State& state) {
    const int species = SpeciesOfTheLargestPicture();
    const EmbeddedBlob* jpeg = SpeciesPictureOf(species);
    RequestedSpecies = static_cast<std::int8_t>(species);
    LoadSpeciesPicture();
    const PictureHandle picture = GetPictureHandle(PICTURE_CURRENT_SPECIES);
    state.SetLabel("species " + std::to_string(species) + ", " + std::to_string(GetPictureWidth(picture)) +
                   " x " + std::to_string(GetPictureHeight(picture)));
    TimeEachPass(state, [&] {
        QImage picture = QImage::fromData(jpeg->data, static_cast<int>(jpeg->size), "JPEG");
        benchmark::DoNotOptimize(picture);
    });
}
BENCHMARK(FloorQImageJpegDecode)->Iterations(PASSES)->Unit(benchmark::kMillisecond);

} // namespace
