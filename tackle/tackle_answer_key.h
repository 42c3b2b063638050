#pragma once

#include "content/content_layout.h"

#include <array>

// The fifteen kinds of tackle, numbered as the content's option lists and the screens' list rows.
enum class TackleSlot {
    Rod = 1,
    Reel,
    Line,
    BiteIndicator,
    Weights,
    Leader,
    Swivel,
    Hook,
    Bait,
    LandingAid,
    Measuring,
    Stunning,
    Killing,
    MouthGag,
    HookRemoval,
};

// The entry of a slot's list for "nothing chosen".
constexpr int OPTION_NONE = 0;
// What a list reports when it has no selection at all.
constexpr int OPTION_UNSELECTED = -1;

// For every task (rows 1 to 10) the number of the right option of every slot (columns 1 to 15),
// counted from 1 in the slot's option list. Row and column 0 are unused.
using TackleKeyTable = std::array<std::array<int, TACKLE_SLOT_COUNT + 1>, TACKLE_TASK_COUNT + 1>;
extern const TackleKeyTable TackleAnswerKey;

// The right option of a slot for a task 1 to 10.
int RightTackleOption(int task, int slot);

// Whether the option chosen in a slot (its list entry, OPTION_NONE or OPTION_UNSELECTED) is the
// right one for the task. Numbers are compared, never texts.
bool IsRightTackleOption(int task, int slot, int chosenOption);
