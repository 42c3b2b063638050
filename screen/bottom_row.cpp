#include "screen/bottom_row.h"

#include "platform/toolkit.h"
#include "screen/screen_state.h"

namespace {

constexpr int ROW_Y = 520;
constexpr int BUTTON_WIDTH = 200;
constexpr int BUTTON_HEIGHT = 40;
constexpr int PREVIOUS_X = 40;
constexpr int NEXT_X = 340;
constexpr int LEAVE_X = 560;

} // namespace

void CreatePreviousButton(const BottomRowButton& button) {
    CreatePushButton(button.control, PREVIOUS_X, ROW_Y, BUTTON_WIDTH, BUTTON_HEIGHT, button.text);
}

void CreateNextButton(const BottomRowButton& button) {
    CreatePushButton(button.control, NEXT_X, ROW_Y, BUTTON_WIDTH, BUTTON_HEIGHT, button.text);
}

void CreateLeaveButton(const char* text) {
    CreatePushButton(CONTROL_LEAVE, LEAVE_X, ROW_Y, BUTTON_WIDTH, BUTTON_HEIGHT, text);
}

void CreateBottomRow(const BottomRowButton& previous, const BottomRowButton& next, const char* leaveText) {
    CreatePreviousButton(previous);
    CreateNextButton(next);
    CreateLeaveButton(leaveText);
}
