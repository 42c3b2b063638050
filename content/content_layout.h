#pragma once

#include <array>
#include <cstdint>

// The shape of the built-in content: how many records each section holds. Indexed from 1 like
// the subject areas and tackle slots themselves; element 0 is unused.

constexpr int SUBJECT_AREA_COUNT = 6;
constexpr std::array<std::int16_t, SUBJECT_AREA_COUNT + 1> AREA_QUESTION_COUNT{0, 51, 70, 76, 42, 38, 64};
constexpr std::int16_t SPECIES_COUNT = 44;
constexpr int TACKLE_TASK_COUNT = 10;
constexpr int TACKLE_SLOT_COUNT = 15;
constexpr std::array<int, TACKLE_SLOT_COUNT + 1> SLOT_OPTION_COUNT{0, 9, 5, 7, 4, 6, 5, 6,
                                                                   5, 9, 4, 2, 2, 2, 2, 3};

constexpr int TEXTS_PER_QUESTION = 5;
constexpr int TEXTS_PER_SPECIES = 4;

// Sections in block order: the questions of areas 1 to 6, the species, the tasks, then one option
// list per tackle slot, each begun by an empty text.
constexpr int SPECIES_SECTION = SUBJECT_AREA_COUNT + 1;
constexpr int TACKLE_TASK_SECTION = SPECIES_SECTION + 1;
constexpr int FIRST_OPTION_SECTION = TACKLE_TASK_SECTION + 1;
constexpr int CONTENT_SECTION_COUNT = FIRST_OPTION_SECTION + TACKLE_SLOT_COUNT - 1;

constexpr int CONTENT_TEXT_COUNT = [] {
    int count = SPECIES_COUNT * TEXTS_PER_SPECIES + TACKLE_TASK_COUNT;
    for (int area = 1; area <= SUBJECT_AREA_COUNT; ++area) {
        count += AREA_QUESTION_COUNT[area] * TEXTS_PER_QUESTION;
    }
    for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
        count += SLOT_OPTION_COUNT[slot] + 1;
    }
    return count;
}();
static_assert(CONTENT_SECTION_COUNT == 23 && CONTENT_TEXT_COUNT == 1977);

// The longest text the block may hold, in characters.
constexpr int MAX_CONTENT_TEXT_LENGTH = 203;
