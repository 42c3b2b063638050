#include "app/main_menu.h"
#include "content/screen_fonts.h"
#include "content/screen_state.h"
#include "platform/toolkit.h"
#include "platform/toolkit_testing.h"
#include "tests/support/control_inspection.h"
#include "tests/support/scripted_user.h"

#include <QFontMetrics>
#include <gtest/gtest.h>
#include <vector>

namespace {

const std::vector<int> MENU_BUTTONS{11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23,
                                    24, 25, 26, 27, 28, 31, 32, 33, 96, 97, 99};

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
