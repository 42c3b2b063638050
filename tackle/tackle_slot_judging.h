#pragma once

#include "content/content_layout.h"

#include <array>

// The entry chosen in each slot's list (an option number, OPTION_NONE or OPTION_UNSELECTED),
// indexed by slot 1 to 15; element 0 is unused.
using SlotChoices = std::array<int, TACKLE_SLOT_COUNT + 1>;
// Whether each slot 1 to 15 was judged right; element 0 is unused.
using SlotResults = std::array<bool, TACKLE_SLOT_COUNT + 1>;

// Judges every slot on its own against the task's row of the answer key.
SlotResults JudgeSlotChoices(int task, const SlotChoices& choices);
