#pragma once

#include <cstdint>
#include <string>

// Width and height of the primary display, taken once at start-up.
extern std::int32_t DisplayWidth;
extern std::int32_t DisplayHeight;
// Made at start-up; put on the clipboard at the orderly end.
extern std::string FreewareNotice;

// How long the retailer's banner is shown at start-up.
constexpr int SPLASH_DURATION_MS = 5000;

// Brings the program up in its fixed order and goes on into the screen dispatcher.
[[noreturn]] void MainProgram();

// Puts the freeware notice, then the exit photo, on the clipboard, so that only the photo stays.
void PutExitPhotoOnClipboard();

// Releases everything and ends the process with exit code 0.
[[noreturn]] void EndProgram();
