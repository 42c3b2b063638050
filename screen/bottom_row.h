#pragma once

// The bottom row that the paging screens share: a button back, a button on, and the button that
// ends the page (CONTROL_LEAVE), at the same places on every screen.

// Where the three buttons stand, in the window's pixels.
constexpr int BOTTOM_ROW_Y = 520;
constexpr int BOTTOM_ROW_BUTTON_WIDTH = 200;
constexpr int BOTTOM_ROW_BUTTON_HEIGHT = 40;
constexpr int PREVIOUS_BUTTON_X = 40;
constexpr int NEXT_BUTTON_X = 340;
constexpr int LEAVE_BUTTON_X = 560;

constexpr const char* LEAVE_TEXT = "Zurück zum Hauptmenu";
constexpr const char* HAND_IN_TEXT = "Zur Auswertung der Prüfung";

struct BottomRowButton {
    int control;
    const char* text;
};

void CreatePreviousButton(const BottomRowButton& button);
void CreateNextButton(const BottomRowButton& button);
void CreateLeaveButton(const char* text);

// All three, in the order previous, next, leave.
void CreateBottomRow(const BottomRowButton& previous, const BottomRowButton& next, const char* leaveText);
