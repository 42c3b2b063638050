#pragma once

#include <cstdint>

// The codes that select the next screen. Each is the number of the main-menu button that leads
// to its screen, so the menu leaves its button's number as it is.
constexpr std::int8_t SCREEN_QUESTION_BROWSER_BASE = 10; // + subject area 1 to 6
constexpr std::int8_t SCREEN_SPECIES_BROWSER = 17;
constexpr std::int8_t SCREEN_TACKLE_BROWSER = 18;
constexpr std::int8_t SCREEN_QUESTION_TRAINER_BASE = 20; // + subject area 1 to 6
constexpr std::int8_t SCREEN_SPECIES_TRAINER = 27;
constexpr std::int8_t SCREEN_TACKLE_TRAINER = 28;
constexpr std::int8_t SCREEN_THEORY_EXAM = 31;
constexpr std::int8_t SCREEN_SPECIES_EXAM = 32;
constexpr std::int8_t SCREEN_TACKLE_EXAM = 33;
constexpr std::int8_t SCREEN_RETAILER_PAGE = 96;
constexpr std::int8_t SCREEN_OPTIONS = 97;
// Every screen but the main menu leaves this code when it is left.
constexpr std::int8_t SCREEN_MAIN_MENU = 98;
// Left by the main menu to end the program.
constexpr std::int8_t SCREEN_EXIT = 99;
