#pragma once

#include <cstdint>

enum class Screen { MainMenu };

struct ScreenSelection {
    Screen screen = Screen::MainMenu;
    bool operator==(const ScreenSelection&) const = default;
};

// The screen a code selects; every code without a screen of its own selects the main menu.
ScreenSelection SelectScreen(std::int8_t code);

// Runs the screens as ScreenCode selects them until the main menu leaves SCREEN_EXIT, with the
// background music playing throughout, then ends the program in order. Never returns.
[[noreturn]] void ScreenDispatcher();
