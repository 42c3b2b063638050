#!/usr/bin/env bash
# Runs the window and screen tests of a build once more on a real X server (Xvfb, without a
# window manager), where windows are activated and stacked differently than on Qt's offscreen
# platform, and the tests that need a window manager under openbox.
#   scripts/run-tests-on-x-server.sh                  the build in build/
#   scripts/run-tests-on-x-server.sh build-sanitize   the sanitizer build
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
scripts/install-packages.sh x-server
# Clicks are held as a hand holds them, so that the window system acts between press and release.
hold="KELLVARN_TEST_CLICK_HOLD_MS=150"
# A sanitizer build passes over what system libraries keep to the end, as under CTest.
suppressions="LSAN_OPTIONS=suppressions=$PWD/tests/lsan-suppressions.txt"
window_tests=(
    platform/kellvarn_platform_tests
    app/kellvarn_app_tests
    questions/kellvarn_questions_tests
    species/kellvarn_species_tests
    tackle/kellvarn_tackle_tests
)
for tests in "${window_tests[@]}"; do
    xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$hold" "$suppressions" \
        "$build/tests/$tests"
done
# The close box is the window manager's: a real one frames the windows, and real input clicks it.
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c 'openbox & exec "$@"' window-manager \
    env QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$suppressions" "$build/tests/questions/kellvarn_window_manager_tests"
