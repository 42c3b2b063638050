// A long run of random input over every screen: whatever the user does, each screen ends when
// its window is closed and leaves no window and no control behind (the sanitizer build also
// checks that nothing leaks).
#include "app/screen_dispatcher.h"
#include "app/startup_steps.h"
#include "content/media_catalogue.h"
#include "platform/pictures.h"
#include "platform/random_numbers.h"
#include "platform/sound_output.h"
#include "platform/toolkit.h"
#include "platform/toolkit_testing.h"
#include "screen/screen_codes.h"
#include "tests/support/link_catcher.h"
#include "tests/support/scripted_user.h"
#include "tests/support/user_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

constexpr int VISITS = 200;
constexpr int ACTIONS_PER_VISIT = 60;
// Every code the main menu can leave, and two that no button leaves.
const std::vector<int> SCREEN_CODES{SCREEN_QUESTION_BROWSER_BASE + 1,
                                    SCREEN_QUESTION_BROWSER_BASE + 2,
                                    SCREEN_QUESTION_BROWSER_BASE + 3,
                                    SCREEN_QUESTION_BROWSER_BASE + 4,
                                    SCREEN_QUESTION_BROWSER_BASE + 5,
                                    SCREEN_QUESTION_BROWSER_BASE + 6,
                                    SCREEN_QUESTION_TRAINER_BASE + 1,
                                    SCREEN_QUESTION_TRAINER_BASE + 2,
                                    SCREEN_QUESTION_TRAINER_BASE + 3,
                                    SCREEN_QUESTION_TRAINER_BASE + 4,
                                    SCREEN_QUESTION_TRAINER_BASE + 5,
                                    SCREEN_QUESTION_TRAINER_BASE + 6,
                                    SCREEN_SPECIES_BROWSER,
                                    SCREEN_SPECIES_TRAINER,
                                    SCREEN_SPECIES_EXAM,
                                    SCREEN_TACKLE_BROWSER,
                                    SCREEN_TACKLE_TRAINER,
                                    SCREEN_TACKLE_EXAM,
                                    SCREEN_THEORY_EXAM,
                                    SCREEN_RETAILER_PAGE,
                                    SCREEN_OPTIONS,
                                    SCREEN_MAIN_MENU,
                                    0,
                                    -5};
const Qt::Key KEYS[] = {Qt::Key_Tab,    Qt::Key_Space, Qt::Key_Return,
                        Qt::Key_Escape, Qt::Key_Left,  Qt::Key_Down};

void RandomAction(std::mt19937& random) {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
        return;
    }
    std::vector<int> controls;
    for (int number = 1; number <= 99; ++number) {
        if (FindControlWidget(number) != nullptr) {
            controls.push_back(number);
        }
    }
    const int choice = std::uniform_int_distribution<int>(0, 9)(random);
    if (choice < 6 && !controls.empty()) {
        const int control =
            controls[std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(random)];
        ClickWidget(FindControlWidget(control), choice == 0 ? Qt::RightButton : Qt::LeftButton, choice == 1);
    } else if (choice < 8 &&
               (QApplication::focusWidget() != nullptr || QApplication::activeWindow() != nullptr)) {
        const Qt::Key key = KEYS[std::uniform_int_distribution<std::size_t>(0, std::size(KEYS) - 1)(random)];
        PressKey(key, choice == 7 ? Qt::ShiftModifier : Qt::NoModifier);
    } else if (choice == 8 && FindWindowWidget(1) != nullptr) {
        ClickWidgetAt(FindWindowWidget(1), QPoint(std::uniform_int_distribution<int>(0, 799)(random),
                                                  std::uniform_int_distribution<int>(0, 599)(random)));
    } else {
        ClickWidget(FindControlWidget(0));
    }
}

TEST(RandomInput, EveryScreenEndsAndLeavesNothingBehind) {
    ASSERT_TRUE(PrepareScreens());
    const LinkCatcher browser;
    OpenTopLevelWindow(0, 0, 0, 800, 800, WINDOW_BORDERLESS, "Hintergrund");
    SetControlParentWindow(GetWindowHandle(0));
    CreatePictureControl(0, 0, 0, 800, 800, GetPictureHandle(PICTURE_BACKGROUND));
    SeedRandomGeneratorForTesting(99);
    std::mt19937 random(20261217);
    for (int visit = 0; visit < VISITS; ++visit) {
        const int code =
            SCREEN_CODES[std::uniform_int_distribution<std::size_t>(0, SCREEN_CODES.size() - 1)(random)];
        {
            ScriptedUser user;
            for (int action = 0; action < ACTIONS_PER_VISIT; ++action) {
                user.Then([&random] { RandomAction(random); });
            }
            user.ThenLeave();
            RunScreen(SelectScreen(static_cast<std::int8_t>(code)));
        }
        EXPECT_EQ(FindWindowWidget(1), nullptr) << "visit " << visit << ", screen " << code;
        EXPECT_EQ(CountControls(), 1)
            << "only the background picture stays; visit " << visit << ", screen " << code;
    }
    CloseTopLevelWindow(0);
    EXPECT_EQ(CountControls(), 0);
    CloseSoundOutput();
}

} // namespace
