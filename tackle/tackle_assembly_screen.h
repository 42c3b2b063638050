#pragma once

#include "tackle/tackle_page_layout.h"
#include "tackle/tackle_slot_judging.h"

#include <string>

// The window in which the tackle for one task is assembled: the task across the top, one row per
// slot with its dotted label, its list of options and, once judged, its right/wrong marker. The
// tackle trainer and the tackle examination build it alike and judge it alike.

// Beside its label, the list and the marker of slot 1 to 15 are numbered from these bases on.
constexpr int SLOT_LIST_CONTROL_BASE = 41;
constexpr int SLOT_MARKER_CONTROL_BASE = 69;
constexpr int SlotListControl(int slot) {
    return SLOT_LIST_CONTROL_BASE + slot;
}
constexpr int SlotMarkerControl(int slot) {
    return SLOT_MARKER_CONTROL_BASE + slot;
}

// Opens the screen window with the title and creates every control but the task label, the
// markers and the buttons; every list shows its empty entry. False when the window could not be
// opened: then no list is made either.
bool BuildTackleAssemblyScreen(const std::string& title);

// Creates (again) the task label for task 1 to 10.
void ShowTackleTaskLabel(int task);

// Judges the choices of the 15 lists against the task's row of the answer key and creates the 15
// markers again from the results, which it returns.
SlotResults JudgeTackleSlots(int task);

// Sets every list back to its empty entry; the markers change at the next judging.
void ResetSlotChoiceLists();
