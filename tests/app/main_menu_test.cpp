#include "app/main_menu.h"
#include "content/screen_fonts.h"
#include "platform/toolkit.h"
#include "platform/toolkit_testing.h"
#include "screen/screen_codes.h"
#include "screen/screen_state.h"
#include "tests/support/control_inspection.h"
#include "tests/support/scripted_user.h"

#include <QFontMetrics>
#include <gtest/gtest.h>
#include <vector>

namespace {

const std::vector<int> MENU_BUTTONS{SCREEN_QUESTION_BROWSER_BASE + 1,
                                    SCREEN_QUESTION_BROWSER_BASE + 2,
                                    SCREEN_QUESTION_BROWSER_BASE + 3,
                                    SCREEN_QUESTION_BROWSER_BASE + 4,
                                    SCREEN_QUESTION_BROWSER_BASE + 5,
                                    SCREEN_QUESTION_BROWSER_BASE + 6,
                                    SCREEN_SPECIES_BROWSER,
                                    SCREEN_TACKLE_BROWSER,
                                    SCREEN_QUESTION_TRAINER_BASE + 1,
                                    SCREEN_QUESTION_TRAINER_BASE + 2,
                                    SCREEN_QUESTION_TRAINER_BASE + 3,
                                    SCREEN_QUESTION_TRAINER_BASE + 4,
                                    SCREEN_QUESTION_TRAINER_BASE + 5,
                                    SCREEN_QUESTION_TRAINER_BASE + 6,
                                    SCREEN_SPECIES_TRAINER,
                                    SCREEN_TACKLE_TRAINER,
                                    SCREEN_THEORY_EXAM,
                                    SCREEN_SPECIES_EXAM,
                                    SCREEN_TACKLE_EXAM,
                                    SCREEN_RETAILER_PAGE,
                                    SCREEN_OPTIONS,
                                    SCREEN_EXIT};

class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        MakeScreenFonts();
        // The background the program stands on, with its picture control 0.
        OpenTopLevelWindow(0, 0, 0, 800, 800, WINDOW_BORDERLESS, "Hintergrund");
        SetControlParentWindow(GetWindowHandle(0));
        CreatePictureControl(0, 0, 0, 800, 800, nullptr);
    }
    void TearDown() override { CloseTopLevelWindow(0); }
};

TEST_F(MainMenuTest, EveryButtonSelectsItsScreen) {
    for (int button : MENU_BUTTONS) {
        ScriptedUser user;
        user.Click(button);
        ShowMainMenu();
        EXPECT_EQ(ScreenCode, button);
        EXPECT_EQ(GetWindowHandle(1), nullptr) << "the menu closes its window";
    }
}

TEST_F(MainMenuTest, CloseBoxLeavesTheExitCode) {
    ScriptedUser user;
    user.CloseWindow(1);
    ShowMainMenu();
    EXPECT_EQ(ScreenCode, SCREEN_EXIT);
}

TEST_F(MainMenuTest, ShowsItsTitleFramesAndButtonsWithEveryTextWhole) {
    ScriptedUser user;
    user.Then([] {
            EXPECT_EQ(FindWindowWidget(1)->windowTitle(),
                      QString::fromUtf8("Hauptmenu Kellvarn für Nordrhein Westfalen"));
            EXPECT_EQ(FindWindowWidget(1)->size(), QSize(800, 600));
            EXPECT_EQ(ControlText(30), QStringLiteral("Kellvarn simulieren"));
            EXPECT_EQ(ControlGeometry(20), QRect(285, 20, 230, 450));
            EXPECT_EQ(ControlText(13), QString::fromUtf8("Gewässerkunde und Fischhege"));
            EXPECT_EQ(ControlGeometry(31), QRect(560, 50, 200, 290));
            EXPECT_EQ(ControlGeometry(99), QRect(560, 520, 200, 40));
            for (int button : MENU_BUTTONS) {
                const QFontMetrics metrics(ControlFont(button));
                EXPECT_LT(metrics.horizontalAdvance(ControlText(button)), ControlGeometry(button).width() - 8)
                    << ControlText(button).toStdString();
                EXPECT_EQ(ControlFont(button).pixelSize(), 11) << "Arial 8 points at 96 dots per inch";
            }
        })
        .Click(99);
    ShowMainMenu();
}

TEST_F(MainMenuTest, TabVisitsTheButtonsInCreationOrderAndWraps) {
    ScriptedUser user;
    std::vector<int> visited;
    for (std::size_t i = 0; i <= MENU_BUTTONS.size(); ++i) {
        user.PressKey(Qt::Key_Tab).Then([&visited] { visited.push_back(FocusedControl()); });
    }
    // A focused button pressed from the keyboard selects its screen like a click.
    user.PressKey(Qt::Key_Tab).PressKey(Qt::Key_Space);
    ShowMainMenu();
    std::vector<int> expected = MENU_BUTTONS;
    expected.push_back(MENU_BUTTONS.front());
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(ScreenCode, MENU_BUTTONS[1]);
}

TEST_F(MainMenuTest, ClicksBesideTheButtonsChangeNothing) {
    ScriptedUser user;
    user.ClickWindow(1, QPoint(30, 25))   // a frame's edge
        .ClickWindow(1, QPoint(400, 500)) // the empty area
        .ClickWindow(0, QPoint(5, 5))     // the background beside the window
        .Then([] {
            EXPECT_NE(GetWindowHandle(1), nullptr);
            EXPECT_EQ(ScreenCode, 0);
        })
        .Click(97);
    ShowMainMenu();
    EXPECT_EQ(ScreenCode, 97);
}

} // namespace
