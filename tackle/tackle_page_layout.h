#pragma once

#include "content/content_layout.h"
#include "screen/bottom_row.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>

// What the tackle browser and the tackle assembly screen lay out alike: the task across the top,
// one row per slot, the tackle in a column on the left and the accessories in a panel on the
// right with the note on their order below them, and the buttons to the other tasks. Each screen
// gives the boxes, and the controls, in which it shows them.

constexpr int CONTROL_TACKLE_TASK_LABEL = 11;
constexpr int CONTROL_ACCESSORY_PANEL = 33;
constexpr int CONTROL_ORDER_NOTE = 34;
constexpr BottomRowButton PREVIOUS_TASK_BUTTON{30, "<== Vorherige Angel"};
constexpr BottomRowButton NEXT_TASK_BUTTON{31, "Nächste Angel ==>"};
constexpr const char* ORDER_NOTE_TEXT = "Reihenfolge beachten (sehr wichtig)";

// The label on the row of slot 1 to 15.
constexpr int SLOT_LABEL_CONTROL_BASE = 11;
constexpr int SlotLabelControl(int slot) {
    return SLOT_LABEL_CONTROL_BASE + slot;
}

enum class SlotColumn : std::size_t { Tackle, Accessories };
constexpr std::size_t SLOT_COLUMN_COUNT = 2;

struct SlotPlace {
    SlotColumn column;
    int row; // from 0 at the top of the column
    const char* name;
};

// Slots 1 to 15; element 0 is unused.
constexpr std::array<SlotPlace, TACKLE_SLOT_COUNT + 1> SLOT_PLACES{{
    {},
    {SlotColumn::Tackle, 0, "Rute"},
    {SlotColumn::Tackle, 1, "Rolle"},
    {SlotColumn::Tackle, 2, "Schnur"},
    {SlotColumn::Tackle, 3, "Bissanzeiger"},
    {SlotColumn::Tackle, 4, "Bebleiung"},
    {SlotColumn::Tackle, 5, "Vorfach"},
    {SlotColumn::Tackle, 6, "Wirbel"},
    {SlotColumn::Tackle, 7, "Haken"},
    {SlotColumn::Tackle, 8, "Köder"},
    {SlotColumn::Accessories, 0, "Landungshilfe"},
    {SlotColumn::Accessories, 1, "Messen"},
    {SlotColumn::Accessories, 2, "Betäuben"},
    {SlotColumn::Accessories, 3, "Töten"},
    {SlotColumn::Accessories, 4, "Rachensperre"},
    {SlotColumn::Accessories, 5, "Hakenentfernung"},
}};

// The column of slot 1 to 15, as the index of what a screen keeps per column.
constexpr std::size_t ColumnIndexOf(int slot) {
    return static_cast<std::size_t>(SLOT_PLACES[static_cast<std::size_t>(slot)].column);
}

// The top of the slot's row; what a screen puts on the row lines up from there.
int SlotRowY(int slot);

struct ControlBox {
    int x;
    int y;
    int width;
    int height;
};

// The boxes in which a screen shows the task, the accessory panel and the order note.
struct TacklePageBoxes {
    ControlBox taskLabel;
    ControlBox panel;
    ControlBox orderNote;
};

// "Aufgabe: " and the text of task 1 to 10.
std::string TackleTaskText(int task);

// The task's text in Font12.
void CreateTackleTaskLabel(int task, const ControlBox& box, int flags);

// The rows of the tackle column, the accessory panel, the rows of the accessories and the order
// note, in that order; createSlotRow makes what the screen shows on the row of one slot.
void CreateSlotColumns(const std::function<void(int slot)>& createSlotRow, const ControlBox& panel,
                       const ControlBox& orderNote);
