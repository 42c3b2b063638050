// The page passes of the screens, timed on real windows. Run it headless as
//   QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy build/tests/benchmarks/page_pass_benchmark
#include "app/startup_steps.h"
#include "platform/platform_services.h"

#include <benchmark/benchmark.h>
#include <cstdio>

int main(int argc, char** argv) {
    StartPlatformServices();
    if (!PrepareScreens()) {
        std::fputs("no sound output: set SDL_AUDIODRIVER=dummy\n", stderr);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ShutDownLibraries();
}
