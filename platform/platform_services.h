#pragma once

#include "platform/display_connection.h"

#include <cstddef>

// Finds a window system that answers (FindReachableDisplay) and has StartPlatformServices start
// the toolkit on it.
DisplayReach SelectReachableDisplay();
// Starts the window system, controls, fonts, pictures and message boxes, in that order; the
// program's command line is not passed on, so nothing on it has an effect.
void StartPlatformServices();
// The icon every window shows, from a PNG image in memory.
void SetProgramIcon(const unsigned char* png, std::size_t size);
// Releases sounds, pictures, windows (highest number first), fonts and the window system.
void ShutDownLibraries();
