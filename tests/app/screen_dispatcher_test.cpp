#include "app/screen_dispatcher.h"
#include "app/startup_steps.h"
#include "platform/toolkit_testing.h"
#include "screen/screen_codes.h"
#include "screen/screen_state.h"
#include "tests/support/scripted_user.h"

#include <gtest/gtest.h>

namespace {

// The screen every code must select, written out from the table of screens.
ScreenSelection Expected(int code) {
    if (code > SCREEN_QUESTION_BROWSER_BASE && code <= SCREEN_QUESTION_BROWSER_BASE + 6) {
        return {Screen::QuestionBrowser, code - SCREEN_QUESTION_BROWSER_BASE};
    }
    if (code > SCREEN_QUESTION_TRAINER_BASE && code <= SCREEN_QUESTION_TRAINER_BASE + 6) {
        return {Screen::QuestionTrainer, code - SCREEN_QUESTION_TRAINER_BASE};
    }
    const std::pair<int, Screen> singles[] = {
        {SCREEN_SPECIES_BROWSER, Screen::SpeciesBrowser},
        {SCREEN_TACKLE_BROWSER, Screen::TackleBrowser},
        {SCREEN_SPECIES_TRAINER, Screen::SpeciesTrainer},
        {SCREEN_TACKLE_TRAINER, Screen::TackleTrainer},
        {SCREEN_THEORY_EXAM, Screen::TheoryExam},
        {SCREEN_SPECIES_EXAM, Screen::SpeciesExam},
        {SCREEN_TACKLE_EXAM, Screen::TackleExam},
        {SCREEN_RETAILER_PAGE, Screen::RetailerPage},
        {SCREEN_OPTIONS, Screen::Options},
    };
    for (const auto& [single, screen] : singles) {
        if (code == single) {
            return {screen, 0};
        }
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

TEST(ScreenDispatcher, TheCodesAreTheMenuButtonsOfTheirScreens) {
    // Written out from the main menu's table, so that a renumbered code shows here.
    EXPECT_EQ(SCREEN_QUESTION_BROWSER_BASE + 1, 11);
    EXPECT_EQ(SCREEN_SPECIES_BROWSER, 17);
    EXPECT_EQ(SCREEN_TACKLE_BROWSER, 18);
    EXPECT_EQ(SCREEN_QUESTION_TRAINER_BASE + 1, 21);
    EXPECT_EQ(SCREEN_SPECIES_TRAINER, 27);
    EXPECT_EQ(SCREEN_TACKLE_TRAINER, 28);
    EXPECT_EQ(SCREEN_THEORY_EXAM, 31);
    EXPECT_EQ(SCREEN_SPECIES_EXAM, 32);
    EXPECT_EQ(SCREEN_TACKLE_EXAM, 33);
    EXPECT_EQ(SCREEN_RETAILER_PAGE, 96);
    EXPECT_EQ(SCREEN_OPTIONS, 97);
    EXPECT_EQ(SCREEN_MAIN_MENU, 98);
    EXPECT_EQ(SCREEN_EXIT, 99);
}

TEST(ScreenDispatcher, SpeciesCodesRunTheSpeciesScreens) {
    ASSERT_TRUE(PrepareScreens());
    const std::pair<std::int8_t, const char*> screens[] = {
        {SCREEN_SPECIES_BROWSER, "Artenkenntnis"},
        {SCREEN_SPECIES_TRAINER, "Artenkenntnis lernen"},
        {SCREEN_SPECIES_EXAM, "Prüfung Artenkenntnis"},
    };
    for (const auto& [code, title] : screens) {
        ScriptedUser user;
        user.Then([title] { EXPECT_EQ(FindWindowWidget(1)->windowTitle().toStdString(), title); }).Click(99);
        RunScreen(SelectScreen(code));
        EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU) << "code " << int{code};
    }
}

} // namespace
