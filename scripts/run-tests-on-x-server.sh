#!/usr/bin/env bash
# Runs the window and screen tests of the build in build/ once more on a real X server (Xvfb,
# without a window manager), where windows are activated and stacked differently than on Qt's
# offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
for package in xvfb xauth; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=" $package"
done
if [ -n "${missing:-}" ]; then
    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
fi
for tests in platform/kellvarn_platform_tests app/kellvarn_app_tests questions/kellvarn_questions_tests \
    species/kellvarn_species_tests; do
    xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "build/tests/$tests"
done
