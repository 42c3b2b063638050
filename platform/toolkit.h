#pragma once

#include "platform/handles.h"

#include <string>

// Windows, controls and the blocking event wait that every screen is built on.
// Windows and controls are referred to by small numbers that the program chooses; one table of
// control numbers serves all windows. Texts are UTF-8; a lone "\r" is a line break.

// Codes that WaitForEvent returns.
constexpr int EVENT_CONTROL = 13100;  // a control reported an action; see GetLastEventControl
constexpr int EVENT_CLOSE = 16;       // the user asked to close a window; it stays open
constexpr int EVENT_ACTIVATE = 13104; // a window became the active window
constexpr int EVENT_MOVE = 3;         // a window was dragged by its title bar
constexpr int EVENT_KEY_DOWN = 256;
constexpr int EVENT_LEFT_BUTTON_DOWN = 513;
constexpr int EVENT_LEFT_BUTTON_DOUBLE_CLICK = 515;
constexpr int EVENT_RIGHT_BUTTON_DOWN = 516;
constexpr int EVENT_RIGHT_BUTTON_DOUBLE_CLICK = 518;

// Flags of OpenTopLevelWindow.
constexpr int WINDOW_SCREEN_CENTRED = 0x1;  // centred on the primary display by its outer size
constexpr int WINDOW_TITLE_AND_CLOSE = 0x2; // title bar with a close box, fixed size
constexpr int WINDOW_BORDERLESS = 0x4;

// Flags of CreateStyledTextLabel.
constexpr int LABEL_CENTRED = 0x1;
constexpr int LABEL_EDIT_LAYOUT = 0x2000; // a last line that does not fit entirely is not shown
constexpr int LABEL_SUNKEN = 0x20000;

constexpr int BUTTON_MULTI_LINE = 0x2000;
constexpr int FRAME_SUNKEN = 0x1;
// The position at which AppendListItem adds an entry after the last one.
constexpr int AT_LIST_END = -1;

constexpr int NO_WINDOW = -1;

// Windows.
WindowHandle OpenTopLevelWindow(int number, int x, int y, int innerWidth, int innerHeight, int flags,
                                const std::string& title);
void CloseTopLevelWindow(int number);
WindowHandle GetWindowHandle(int number);
WindowHandle GetCurrentWindowHandle();
WindowHandle SetControlParentWindow(WindowHandle window);
int GetCurrentWindowInnerWidth();
int GetCurrentWindowInnerHeight();
void ReactivateCurrentWindow();
// Draws the current window and its controls at once, before the program goes on.
void DrawCurrentWindowNow();

// Events. WaitForEvent blocks until the next event and returns its code.
int WaitForEvent();
int GetLastEventControl();
int GetLastEventWindow();

// Controls. Creating a control under a number in use first destroys the control of that number.
// Each returns false when the control could not be made.
bool CreatePushButton(int number, int x, int y, int width, int height, const std::string& text);
bool CreateMultiLineButton(int number, int x, int y, int width, int height, const std::string& text,
                           int style);
bool CreatePictureButton(int number, int x, int y, int width, int height, PictureHandle picture);
bool CreateTextLabel(int number, int x, int y, int width, int height, const std::string& text);
bool CreateStyledTextLabel(int number, int x, int y, int width, int height, const std::string& text,
                           int flags);
bool CreateGroupFrame(int number, int x, int y, int width, int height, const std::string& title);
bool CreateSunkenFrame(int number, int x, int y, int width, int height, const std::string& text, int style);
bool CreateDropDownList(int number, int x, int y, int width, int listHeight);
void AppendListItem(int number, int position, const std::string& text);
void SelectListEntry(int number, int entry);
int GetSelectedListEntry(int number);
bool CreateSlider(int number, int x, int y, int width, int height, int minimum, int maximum);
void SetSliderPosition(int number, int value);
int GetSliderPosition(int number);
bool CreatePictureControl(int number, int x, int y, int width, int height, PictureHandle picture);
void ApplyControlFont(int number, FontHandle font);
void SetDefaultControlFont(FontHandle font);
