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
#include "tests/support/scripted_user.h"
#include "tests/support/user_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

// The actions the run performs in all, unless KELLVARN_RANDOM_ACTIONS asks for a longer run; a
// screen that ends drops the rest of its visit's script, so visits go on until they are done.
constexpr int DEFAULT_ACTION_COUNT = 12000;
constexpr int ACTIONS_PER_VISIT = 60;

int ActionCount() {
    const char* setting = std::getenv("KELLVARN_RANDOM_ACTIONS");
    return setting != nullptr && std::atoi(setting) > 0 ? std::atoi(setting) : DEFAULT_ACTION_COUNT;
}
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
    OpenTopLevelWindow(0, 0, 0, 800, 800, WINDOW_BORDERLESS, "Hintergrund");
    SetControlParentWindow(GetWindowHandle(0));
    CreatePictureControl(0, 0, 0, 800, 800, GetPictureHandle(PICTURE_BACKGROUND));
    SeedRandomGeneratorForTesting(99);
    std::mt19937 random(20261217);
    const int wanted = ActionCount();
    const qsizetype widgetsBefore = QApplication::allWidgets().size();
    int performed = 0;
    for (int visit = 0; performed < wanted; ++visit) {
        const int code =
            SCREEN_CODES[std::uniform_int_distribution<std::size_t>(0, SCREEN_CODES.size() - 1)(random)];
        {
            ScriptedUser user;
            for (int action = 0; action < std::min(ACTIONS_PER_VISIT, wanted - performed); ++action) {
                user.Then([&random, &performed] {
                    ++performed;
                    RandomAction(random);
                });
            }
            user.ThenLeave();
            RunScreen(SelectScreen(static_cast<std::int8_t>(code)));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(FindWindowWidget(1), nullptr) << "visit " << visit << ", screen " << code;
        ASSERT_EQ(CountControls(), 1)
            << "only the background picture stays; visit " << visit << ", screen " << code;
        ASSERT_EQ(QApplication::allWidgets().size(), widgetsBefore)
            << "no widget is left behind; visit " << visit << ", screen " << code;
        ASSERT_EQ(CountQueuedEvents(), 0) << "visit " << visit << ", screen " << code;
    }
    EXPECT_GE(performed, wanted);
    CloseTopLevelWindow(0);
    EXPECT_EQ(CountControls(), 0);
    CloseSoundOutput();
}

} // namespace
