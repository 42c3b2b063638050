#pragma once

#include "tackle/tackle_answer_key.h"

#include <cstddef>
#include <utility>

// Compile-time refusal of a key cell that names no option of its slot's list. The failing
// instantiation the compiler reports carries the task, the slot, the cell and the list's size.

template <int task, int slot, int option, int listSize> constexpr bool KeyCellNamesAnOption() {
    static_assert(option >= 1 && option <= listSize, "a tackle key cell names no option of its slot's list");
    return true;
}

template <const TackleKeyTable& key, int task, std::size_t... slotIndices>
constexpr bool KeyRowNamesOptions(std::index_sequence<slotIndices...>) {
    return (KeyCellNamesAnOption<task, static_cast<int>(slotIndices) + 1, key[task][slotIndices + 1],
                                 SLOT_OPTION_COUNT[slotIndices + 1]>() &&
            ...);
}

template <const TackleKeyTable& key, std::size_t... taskIndices>
constexpr bool KeyRowsNameOptions(std::index_sequence<taskIndices...>) {
    return (KeyRowNamesOptions<key, static_cast<int>(taskIndices) + 1>(
                std::make_index_sequence<TACKLE_SLOT_COUNT>()) &&
            ...);
}

// Rows 1 to TACKLE_TASK_COUNT, columns 1 to TACKLE_SLOT_COUNT; row and column 0 are not read.
template <const TackleKeyTable& key> constexpr bool EveryKeyCellNamesAnOption() {
    return KeyRowsNameOptions<key>(std::make_index_sequence<TACKLE_TASK_COUNT>());
}
