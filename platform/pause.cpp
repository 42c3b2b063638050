#include "platform/pause.h"

#include <chrono>
#include <thread>

namespace {

void Sleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void (*pauseImplementation)(int) = Sleep;

} // namespace

void PauseMilliseconds(int milliseconds) {
    if (milliseconds > 0) {
        pauseImplementation(milliseconds);
    }
}

void ReplacePauseForTesting(void (*pause)(int milliseconds)) {
    pauseImplementation = pause == nullptr ? Sleep : pause;
}
