#!/usr/bin/env bash
# Fuzzes the content reader and the picture decoder with libFuzzer, each for the given number of
# seconds (default 60), starting from the real content block and the built-in pictures. Builds
# with clang in build-fuzz/; what the fuzzers find is kept in build-fuzz/corpus/ for the next run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/install-packages.sh program tests fuzzing

out=build-fuzz
cmake -S . -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DKELLVARN_FUZZ=ON
# The build-time generators run instrumented too; what Qt keeps until they exit is no leak of ours.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$out" --target \
    kellvarn_content_reader_fuzzer kellvarn_content_reader_fuzz_seeds \
    kellvarn_jpeg_decoder_fuzzer kellvarn_jpeg_decoder_fuzz_seeds
for target in content_reader jpeg_decoder; do
    mkdir -p "$out/corpus/$target"
    "$out/tests/fuzz/kellvarn_${target}_fuzz_seeds" "$out/seeds/$target"
    "$out/tests/fuzz/kellvarn_${target}_fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 \
        -artifact_prefix="$out/" "$out/corpus/$target" "$out/seeds/$target"
done
