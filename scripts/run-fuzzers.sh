#!/usr/bin/env bash
# Fuzzes the content reader and the picture decoder with libFuzzer, each for the given number of
# seconds (default 60), starting from the real content block, the built-in pictures and small
# pictures of the kinds the decoder refuses. Builds with clang in build-fuzz/; what the fuzzers
# find is kept in build-fuzz/corpus/ for the next run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
# An input that takes longer, or a process that grows beyond this, fails the run like a crash.
seconds_per_input=10
memory_limit_mb=2048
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
    # Only our own code reports coverage, not libjpeg or Qt: libFuzzer would keep just the few seeds
    # that add some and mutate small inputs first. Every seed is kept, the largest picture among
    # them, and inputs may grow beyond it from the start.
    largest=$(find "$out/seeds/$target" -type f -printf '%s\n' | sort -n | tail -n 1)
    "$out/tests/fuzz/kellvarn_${target}_fuzzer" -max_total_time="$seconds" -timeout="$seconds_per_input" \
        -rss_limit_mb="$memory_limit_mb" -keep_seed=1 -len_control=0 -max_len=$((largest + largest / 4)) \
        -artifact_prefix="$out/" "$out/corpus/$target" "$out/seeds/$target"
done
