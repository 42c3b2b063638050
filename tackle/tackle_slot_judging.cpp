#include "tackle/tackle_slot_judging.h"

#include "tackle/tackle_answer_key.h"

SlotResults JudgeSlotChoices(int task, const SlotChoices& choices) {
    SlotResults results{};
    for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
        results[static_cast<std::size_t>(slot)] =
            IsRightTackleOption(task, slot, choices[static_cast<std::size_t>(slot)]);
    }
    return results;
}
