#include "screen/screen_frame.h"

#include "platform/toolkit.h"
#include "screen/screen_state.h"

bool OpenScreenWindow(const std::string& title, int innerWidth) {
    WindowHandle window = OpenTopLevelWindow(SCREEN_WINDOW, 0, 0, innerWidth, SCREEN_WINDOW_HEIGHT,
                                             WINDOW_TITLE_AND_CLOSE | WINDOW_SCREEN_CENTRED, title);
    if (window == nullptr) {
        return false;
    }
    SetControlParentWindow(window);
    return true;
}

void BeginPagePass() {
    ScreenCode = 0;
    SetControlParentWindow(GetCurrentWindowHandle());
}

void AwaitScreenEvent() {
    if (GetLastEventWindow() == BACKGROUND_WINDOW) {
        ReactivateCurrentWindow();
    }
    LastEvent = WaitForEvent();
    if (LastEvent == EVENT_CONTROL) {
        ScreenCode = static_cast<std::int8_t>(GetLastEventControl());
    }
}

void AwaitCloseOrControl() {
    do {
        AwaitScreenEvent();
    } while (LastEvent != EVENT_CLOSE && ScreenCode <= 0);
}

void AwaitPassEvent() {
    do {
        AwaitScreenEvent();
        if (LastEvent == EVENT_CONTROL && ScreenCode == CONTROL_LEAVE) {
            LeaveRequested = true;
        }
    } while (LastEvent != EVENT_CLOSE && ScreenCode <= 0 && FirstPassDone && !LeaveRequested);
}
