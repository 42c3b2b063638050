#!/usr/bin/env bash
# Builds the trainer and starts it.
set -euo pipefail
cd "$(dirname "$0")"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display is available: the trainer is a desktop program and needs a graphical session" >&2
    echo "(or an X server such as Xvfb, with DISPLAY set)." >&2
    exit 1
fi
scripts/install-packages.sh program
cmake -S . -B build -G Ninja
cmake --build build --parallel --target kellvarn-trainer
exec build/app/kellvarn-trainer
