#pragma once

#include <cstdint>

// The screen state that the screen procedures share. Each screen sets on entry what it reads, so
// nothing one screen leaves here is relied on by the next.

// The code of the next screen; while a screen runs, 0 from the start of each page pass, then the
// number of the last control used.
extern std::int8_t ScreenCode;
// The code of the last event returned by the event wait.
extern std::int32_t LastEvent;
// Number (from 1) of the item shown: question, species, task, exam row or exam page.
extern std::int8_t CurrentItem;
// Number of items paged through.
extern std::int8_t ItemCount;
// Answer number just clicked, or ANSWER_NONE.
extern std::int8_t ChosenAnswer;
// False until the first wait of a screen's loop has ended.
extern bool FirstPassDone;
// Set once the user has asked to end the screen with its back button.
extern bool LeaveRequested;

// The button that ends a page, "Zurück zum Hauptmenu" on most screens.
constexpr int CONTROL_LEAVE = 99;
constexpr std::int8_t ANSWER_NONE = 0;
