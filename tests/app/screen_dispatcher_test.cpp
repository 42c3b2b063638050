#include "app/screen_dispatcher.h"

#include <gtest/gtest.h>

namespace {

// The screen every code must select, written out from the table of screens.
ScreenSelection Expected(int code) {
    if (code >= 11 && code <= 16) {
        return {Screen::QuestionBrowser, code - 10};
    }
    if (code >= 21 && code <= 26) {
        return {Screen::QuestionTrainer, code - 20};
    }
    if (code == 31) {
        return {Screen::TheoryExam, 0};
    }
    return {Screen::MainMenu, 0};
}

TEST(ScreenDispatcher, EveryCodeSelectsItsScreenOrTheMainMenu) {
    for (int code = -128; code <= 127; ++code) {
        const ScreenSelection selected = SelectScreen(static_cast<std::int8_t>(code));
        const ScreenSelection expected = Expected(code);
        EXPECT_EQ(selected.screen, expected.screen) << "code " << code;
        EXPECT_EQ(selected.subjectArea, expected.subjectArea) << "code " << code;
    }
}

} // namespace
