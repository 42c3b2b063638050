#pragma once

#include "tackle/tackle_page_layout.h"
#include "tackle/tackle_slot_judging.h"

#include <array>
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

constexpr TacklePageBoxes ASSEMBLY_BOXES{{40, 40, 720, 60}, {470, 130, 292, 340}, {560, 410, 170, 30}};

// Where a column's label, list and marker stand across its rows.
struct AssemblyColumnLook {
    int labelX;
    int labelWidth;
    int labelCharacters; // a label's length, its dots included
    int listX;
    int listWidth;
    int markerX;
};
constexpr int TACKLE_LIST_WIDTH = 300;
constexpr int ACCESSORY_LIST_WIDTH = 170;
// By SlotColumn.
constexpr std::array<AssemblyColumnLook, SLOT_COLUMN_COUNT> ASSEMBLY_COLUMN_LOOKS{{
    {40, 70, 19, 105, TACKLE_LIST_WIDTH, 405},
    {480, 90, 25, 570, ACCESSORY_LIST_WIDTH, 740},
}};
constexpr const AssemblyColumnLook& AssemblyLookOf(int slot) {
    return ASSEMBLY_COLUMN_LOOKS[ColumnIndexOf(slot)];
}
// A label stands this much lower than its list, so that their texts line up.
constexpr int SLOT_LABEL_DROP = 5;
constexpr int SLOT_LABEL_HEIGHT = 30;
constexpr int SLOT_MARKER_SIZE = 20;

// The slot's name and a colon, filled up with dots to the column's label length.
std::string DottedSlotLabel(int slot);

// The entries a slot's list offers, its empty entry included.
int SlotListEntryCount(int slot);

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
