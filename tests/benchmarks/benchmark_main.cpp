// The page passes of the screens, timed on real windows of the headless platform that the
// benchmark's CMake target sets. Run it as build/tests/benchmarks/page_pass_benchmark.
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
