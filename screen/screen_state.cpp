#include "screen/screen_state.h"

std::int8_t ScreenCode = 0;
std::int32_t LastEvent = 0;
std::int8_t CurrentItem = 0;
std::int8_t ItemCount = 0;
std::int8_t ChosenAnswer = 0;
bool FirstPassDone = false;
bool LeaveRequested = false;
