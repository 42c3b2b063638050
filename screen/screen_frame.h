#pragma once

#include <string>

// The steps every screen writes the same way: its window and its waits.

constexpr int BACKGROUND_WINDOW = 0;
constexpr int SCREEN_WINDOW = 1;
constexpr int SCREEN_WINDOW_WIDTH = 800;
constexpr int SCREEN_WINDOW_HEIGHT = 600;

// Opens the screen window (window 1: title bar with close box, centred) and makes it the parent
// of the controls created next. False when the window could not be opened. The screen that opens
// it closes it as it is left, whichever way, and no other.
bool OpenScreenWindow(const std::string& title, int innerWidth = SCREEN_WINDOW_WIDTH);

// The first step of every page a screen draws, and of every pass that draws it again: the waits
// end on ScreenCode, so no control counts as used before the page is there, and the controls made
// next go to the screen window.
void BeginPagePass();

// Brings the screen window back in front if the user last clicked the background, waits for
// the next event into LastEvent and, for a control's event, puts its number into ScreenCode.
void AwaitScreenEvent();

// Waits with AwaitScreenEvent through every other event until the close box is used or a control
// numbered above 0 reports (the background picture, number 0, does not end the wait).
void AwaitCloseOrControl();

// AwaitCloseOrControl for the screens that draw their first page again as soon as their window is
// active: while FirstPassDone is false any event ends the wait. A click on the back button also
// sets LeaveRequested. The caller sets FirstPassDone once the pass is complete.
void AwaitPassEvent();
