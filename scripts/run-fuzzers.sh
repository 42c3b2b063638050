#!/usr/bin/env bash
# Fuzzes the content reader and the picture decoder with libFuzzer (clang), each for the given
# number of seconds (default 60). Needs a build in build/ for the generated content block.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
for package in clang libclang-rt-14-dev xxd; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=" $package"
done
if [ -n "${missing:-}" ]; then
    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
fi

out=build/fuzz
mkdir -p "$out/jpeg-corpus" "$out/content-corpus"
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I. -Ibuild)
clang++ "${flags[@]}" tests/fuzz/jpeg_decoder_fuzz.cpp platform/jpeg_decoder.cpp -ljpeg -o "$out/jpeg_decoder_fuzz"
clang++ "${flags[@]}" tests/fuzz/content_reader_fuzz.cpp content/content_tables.cpp content/content_texts.cpp \
    content/cp1252_text.cpp build/content/content_block.cpp -o "$out/content_reader_fuzz"

for drawing in content/pictures/marks/right-answer-arrow.svg content/pictures/banners/forum.svg \
               content/pictures/fish-species/fisch09.svg; do
    build/tools/picture-renderer preview "$drawing" "$out/jpeg-corpus/$(basename "$drawing" .svg).jpg" >/dev/null
done
# Every section starting at the beginning of the first texts of the block.
{ head -c 92 /dev/zero; head -c 20000 build/content/content_block.cpp | grep -o '0x[0-9a-f][0-9a-f]' | xxd -r -p; } \
    > "$out/content-corpus/start" || true

"$out/jpeg_decoder_fuzz" -max_total_time="$seconds" -rss_limit_mb=2048 "$out/jpeg-corpus"
"$out/content_reader_fuzz" -max_total_time="$seconds" -max_len=100000 "$out/content-corpus"
