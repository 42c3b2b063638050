#pragma once

#include <string>

enum class DisplayReach {
    Reachable,
    // Neither DISPLAY nor WAYLAND_DISPLAY names a display, and QT_QPA_PLATFORM names no platform.
    NoneNamed,
    // A display or platform is named, but none of them answers.
    NoAnswer,
};

struct DisplayChoice {
    DisplayReach reach = DisplayReach::NoneNamed;
    // Qt's name of the platform to start on; empty where QT_QPA_PLATFORM already names it to Qt.
    std::string platform;
};

// Asks the window systems before the toolkit starts, because Qt ends the program abruptly when
// the one it tries does not answer. An X server comes before a Wayland compositor: the program
// places and stacks its own windows, which only X allows. Platforms named in QT_QPA_PLATFORM stay
// the choice; of those only xcb and wayland can be asked, any other counts as reachable.
DisplayChoice FindReachableDisplay();
