#pragma once

#include <cstdint>

enum class Screen {
    MainMenu,
    QuestionBrowser,
    QuestionTrainer,
    TheoryExam,
    SpeciesBrowser,
    SpeciesTrainer,
    SpeciesExam,
    TackleBrowser,
    TackleTrainer,
    TackleExam,
    RetailerPage,
    Options,
};

struct ScreenSelection {
    Screen screen = Screen::MainMenu;
    int subjectArea = 0; // of the question screens
    bool operator==(const ScreenSelection&) const = default;
};

// The screen a code selects; every code without a screen of its own selects the main menu.
ScreenSelection SelectScreen(std::int8_t code);

// Runs one screen until it is left.
void RunScreen(const ScreenSelection& selection);

// Runs the screens as ScreenCode selects them until the main menu leaves SCREEN_EXIT, with the
// background music playing throughout, then ends the program in order. Never returns.
[[noreturn]] void ScreenDispatcher();
