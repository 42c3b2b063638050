#!/usr/bin/env bash
# Makes the two spoken feedback clips with espeak-ng's German voice, as 16-bit mono 16000 Hz WAVE
# files. The synthesiser is not a build dependency: its output is kept beside this script and the
# build lays the clips out to their exact lengths. Needs espeak-ng and sox.
set -euo pipefail
cd "$(dirname "$0")"
speak() {
    local text=$1 file=$2 raw
    raw=$(mktemp --suffix=.wav)
    espeak-ng -v de -s 135 -p 45 "$text" -w "$raw"
    sox "$raw" -r 16000 -c 1 -b 16 "$file" gain -n -1
    rm -f "$raw"
}
speak "Richtig!" right-answer.wav
speak "Falsch!" wrong-answer.wav
