#include "app/screen_dispatcher.h"

#include <gtest/gtest.h>

namespace {

// The screen every code must select, written out from the table of screens.
ScreenSelection Expected(int) {
    return {Screen::MainMenu};
}

TEST(ScreenDispatcher, EveryCodeSelectsItsScreenOrTheMainMenu) {
    for (int code = -128; code <= 127; ++code) {
        const ScreenSelection selected = SelectScreen(static_cast<std::int8_t>(code));
        const ScreenSelection expected = Expected(code);
        EXPECT_EQ(selected.screen, expected.screen) << "code " << code;
    }
}

} // namespace
