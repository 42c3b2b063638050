#pragma once

#include <cstdint>

// The screens' codes: each is the number of the main-menu button that selects it.
constexpr std::int8_t SCREEN_QUESTION_BROWSER_BASE = 10; // + subject area 1 to 6
constexpr std::int8_t SCREEN_QUESTION_TRAINER_BASE = 20; // + subject area 1 to 6
constexpr std::int8_t SCREEN_THEORY_EXAM = 31;

enum class Screen { MainMenu, QuestionBrowser, QuestionTrainer, TheoryExam };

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
