#pragma once

#include <array>
#include <cstdint>

constexpr int SPECIES_EXAM_SIZE = 6;
constexpr int SPECIES_EXAM_PASS_MARK = 4;
constexpr const char* SPECIES_EXAM_TITLE = "Prüfung Artenkenntnis";

// The species asked on pages 1 to 6, all different, in the order drawn.
extern std::array<std::int32_t, SPECIES_EXAM_SIZE + 1> SpeciesExamSet;
// The pages judged right so far.
extern std::int8_t SpeciesExamRightCount;

// Draws a new set: six species from 1 to 44, every ordered choice of six different ones equally
// likely.
void DrawSpeciesExamSet();

// Asks six species, one page each, without any feedback, then shows the result. The back button
// ends the examination early: the page is still judged and the result page closes at once.
// Leaves SCREEN_MAIN_MENU in ScreenCode.
void RunSpeciesExam();
