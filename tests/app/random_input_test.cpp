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
#include "tests/support/link_catcher.h"
#include "tests/support/random_user.h"
#include "tests/support/scripted_user.h"

#include <QApplication>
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
TEST(RandomInput, EveryScreenEndsAndLeavesNothingBehind) {
    ASSERT_TRUE(PrepareScreens());
    // Banners clicked at random must not start a browser.
    const LinkCatcher browser;
    OpenBackgroundWindowForTesting();
    SeedRandomGeneratorForTesting(99);
    std::mt19937 random(20261217);
    const int wanted = ActionCount();
    const qsizetype widgetsBefore = QApplication::allWidgets().size();
    int performed = 0;
    for (int visit = 0; performed < wanted; ++visit) {
        const int code = ALL_SCREEN_CODES[std::uniform_int_distribution<std::size_t>(
            0, ALL_SCREEN_CODES.size() - 1)(random)];
        performed +=
            VisitScreenWithRandomInput(code, random, std::min(ACTIONS_PER_VISIT, wanted - performed));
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
