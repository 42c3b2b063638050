#include "tackle/tackle_answer_key.h"

#include "tackle/tackle_key_check.h"

// clang-format off
constexpr TackleKeyTable TackleAnswerKey{{
    {},
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {0, 2, 1, 1, 2, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1},
    {0, 3, 2, 2, 3, 3, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1},
    {0, 4, 3, 2, 4, 4, 1, 3, 2, 3, 1, 1, 1, 1, 1, 1},
    {0, 5, 3, 2, 4, 5, 2, 4, 3, 4, 1, 1, 1, 1, 2, 2},
    {0, 6, 2, 3, 4, 5, 2, 4, 4, 5, 1, 1, 1, 1, 1, 2},
    {0, 7, 4, 4, 4, 5, 3, 5, 4, 6, 2, 1, 1, 1, 1, 1},
    {0, 7, 4, 5, 4, 5, 3, 5, 4, 7, 2, 1, 1, 1, 1, 1},
    {0, 8, 5, 6, 4, 5, 5, 6, 4, 8, 3, 1, 1, 1, 1, 2},
    {0, 9, 5, 7, 4, 6, 4, 6, 5, 9, 4, 1, 1, 1, 1, 2},
}};
// clang-format on
static_assert(EveryKeyCellNamesAnOption<TackleAnswerKey>());

int RightTackleOption(int task, int slot) {
    return TackleAnswerKey[static_cast<std::size_t>(task)][static_cast<std::size_t>(slot)];
}

bool IsRightTackleOption(int task, int slot, int chosenOption) {
    return chosenOption == RightTackleOption(task, slot);
}
