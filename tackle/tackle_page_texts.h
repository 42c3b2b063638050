#pragma once

#include "screen/bottom_row.h"

// What the tackle browser and the tackle assembly screen show alike.
constexpr const char* TASK_PREFIX = "Aufgabe: ";
// The frame around the accessories; a sunken frame never shows its text.
constexpr const char* ACCESSORY_PANEL_TEXT = "Notwendiges Zubehör";
constexpr const char* ORDER_NOTE_TEXT = "Reihenfolge beachten (sehr wichtig)";
constexpr BottomRowButton PREVIOUS_TASK_BUTTON{30, "<== Vorherige Angel"};
constexpr BottomRowButton NEXT_TASK_BUTTON{31, "Nächste Angel ==>"};
