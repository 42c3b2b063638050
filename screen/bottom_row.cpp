#include "screen/bottom_row.h"

#include "platform/toolkit.h"
#include "screen/screen_state.h"

void CreatePreviousButton(const BottomRowButton& button) {
    CreatePushButton(button.control, PREVIOUS_BUTTON_X, BOTTOM_ROW_Y, BOTTOM_ROW_BUTTON_WIDTH,
                     BOTTOM_ROW_BUTTON_HEIGHT, button.text);
}

void CreateNextButton(const BottomRowButton& button) {
    CreatePushButton(button.control, NEXT_BUTTON_X, BOTTOM_ROW_Y, BOTTOM_ROW_BUTTON_WIDTH,
                     BOTTOM_ROW_BUTTON_HEIGHT, button.text);
}

void CreateLeaveButton(const char* text) {
    CreatePushButton(CONTROL_LEAVE, LEAVE_BUTTON_X, BOTTOM_ROW_Y, BOTTOM_ROW_BUTTON_WIDTH,
                     BOTTOM_ROW_BUTTON_HEIGHT, text);
}

void CreateBottomRow(const BottomRowButton& previous, const BottomRowButton& next, const char* leaveText) {
    CreatePreviousButton(previous);
    CreateNextButton(next);
    CreateLeaveButton(leaveText);
}
