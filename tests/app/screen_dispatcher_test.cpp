#include "app/screen_dispatcher.h"
#include "app/startup_steps.h"
#include "platform/toolkit_testing.h"
#include "screen/screen_codes.h"
#include "screen/screen_state.h"
#include "tests/support/scripted_user.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

struct Dispatch {
    int code;
    Screen screen;
    int subjectArea;
};

// Every button of the main menu with the screen it leads to, the code every other screen leaves,
// and codes that no button leaves.
const Dispatch DISPATCHES[] = {
    // "Fragen und Antworten anschauen": the six subject areas, the species, the tackle.
    {11, Screen::QuestionBrowser, 1},
    {12, Screen::QuestionBrowser, 2},
    {13, Screen::QuestionBrowser, 3},
    {14, Screen::QuestionBrowser, 4},
    {15, Screen::QuestionBrowser, 5},
    {16, Screen::QuestionBrowser, 6},
    {17, Screen::SpeciesBrowser, 0},
    {18, Screen::TackleBrowser, 0},
    // "Fragen und Antworten lernen": the same eight.
    {21, Screen::QuestionTrainer, 1},
    {22, Screen::QuestionTrainer, 2},
    {23, Screen::QuestionTrainer, 3},
    {24, Screen::QuestionTrainer, 4},
    {25, Screen::QuestionTrainer, 5},
    {26, Screen::QuestionTrainer, 6},
    {27, Screen::SpeciesTrainer, 0},
    {28, Screen::TackleTrainer, 0},
    // "Kellvarn simulieren": the three examinations.
    {31, Screen::TheoryExam, 0},
    {32, Screen::SpeciesExam, 0},
    {33, Screen::TackleExam, 0},
    // The two buttons of the bottom row that lead to a screen.
    {96, Screen::RetailerPage, 0},
    {97, Screen::Options, 0},
    // Left by every screen but the menu.
    {98, Screen::MainMenu, 0},
    // "Programm beenden" ends the program before a screen is chosen; should it be chosen, the menu.
    {99, Screen::MainMenu, 0},
    // No button leaves these: the menu's group frames, the numbers just past its groups, 0 and a
    // negative one.
    {0, Screen::MainMenu, 0},
    {10, Screen::MainMenu, 0},
    {19, Screen::MainMenu, 0},
    {20, Screen::MainMenu, 0},
    {30, Screen::MainMenu, 0},
    {34, Screen::MainMenu, 0},
    {-1, Screen::MainMenu, 0},
};

void ExpectSelected(int code, Screen screen, int subjectArea) {
    const ScreenSelection selected = SelectScreen(static_cast<std::int8_t>(code));
    EXPECT_EQ(selected.screen, screen) << "code " << code;
    EXPECT_EQ(selected.subjectArea, subjectArea) << "code " << code;
}

TEST(ScreenDispatcher, EachCodeSelectsItsScreen) {
    for (const Dispatch& dispatch : DISPATCHES) {
        ExpectSelected(dispatch.code, dispatch.screen, dispatch.subjectArea);
    }
}

TEST(ScreenDispatcher, EveryCodeLeftOutOfTheTableSelectsTheMainMenu) {
    for (int code = -128; code <= 127; ++code) {
        const bool listed =
            std::ranges::any_of(DISPATCHES, [code](const Dispatch& d) { return d.code == code; });
        if (!listed) {
            ExpectSelected(code, Screen::MainMenu, 0);
        }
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
