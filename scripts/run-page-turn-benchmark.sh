#!/usr/bin/env bash
# Measures page turns end to end on an X server (Xvfb, without a window manager), from a click or
# a wheel step to the page drawn, in the program's screens beside a bare Qt program doing the same
# work, and prints the table. Builds what it needs in build/ first; arguments go to the benchmark:
#   scripts/run-page-turn-benchmark.sh                                   five page turns, 600 per arm
#   scripts/run-page-turn-benchmark.sh --turns 100 --only theory-exam-next
# A full run takes about ten minutes; on a shared machine, take a quiet moment.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh program tests x-server
cmake -S . -B build -G Ninja -DKELLVARN_WARNINGS_AS_ERRORS=ON -DKELLVARN_BUILD_TESTS=ON >/dev/null
cmake --build build --target page_turn_benchmark page_turn_program page_turn_floor
# Qt wants a runtime folder of the user's own, which a bare root session lacks.
runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
xvfb-run -a -s "-screen 0 1280x1024x24" \
    env QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$runtime}" \
    build/tests/benchmarks/page_turn/page_turn_benchmark "$@"
