#!/usr/bin/env bash
# Builds the trainer and runs every test headless (no display or sound device needed).
#   ./run-tests.sh             warnings as errors, in build/
#   ./run-tests.sh --sanitize  with AddressSanitizer and UndefinedBehaviorSanitizer, in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh program tests

build=build
options=(-DKELLVARN_WARNINGS_AS_ERRORS=ON -DKELLVARN_BUILD_TESTS=ON)
if [ "${1:-}" = "--sanitize" ]; then
    build=build-sanitize
    options+=(-DKELLVARN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
fi

cmake -S . -B "$build" -G Ninja "${options[@]}"
cmake --build "$build" --parallel
ctest --test-dir "$build" --output-on-failure --no-tests=error --parallel "$(nproc)"
