// Long use costs nothing: thousands of visits to every screen, each with a few pages drawn and
// actions taken, leave the heap where the first visits left it. A process of its own, so that no
// other test's allocations are counted.
#include "app/screen_dispatcher.h"
#include "app/startup_steps.h"
#include "content/media_catalogue.h"
#include "platform/pictures.h"
#include "platform/random_numbers.h"
#include "platform/sound_output.h"
#include "platform/toolkit.h"
#include "tests/support/heap_usage.h"
#include "tests/support/link_catcher.h"
#include "tests/support/random_user.h"
#include "tests/support/scripted_user.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// The first visits fill the toolkit's caches of glyphs and text layouts with what the screens show;
// those stop growing once every text has been drawn.
constexpr int WARM_UP_VISITS = 3000;
constexpr int VISITS = 2000;
constexpr int ACTIONS_PER_VISIT = 8;
constexpr std::size_t HEAP_ALLOWANCE_BYTES = 1024 * 1024;

TEST(ScreenSoak, EveryScreenVisitedThousandsOfTimesLeavesTheHeapFlat) {
    if (!HeapInUse()) {
        GTEST_SKIP() << UNMEASURED_HEAP;
    }
    ASSERT_TRUE(PrepareScreens());
    const LinkCatcher browser;
    OpenBackgroundWindowForTesting();
    SeedRandomGeneratorForTesting(7);
    std::mt19937 random(4711);
    const auto visitInTurn = [&random](int visit) {
        VisitScreenWithRandomInput(
            ALL_SCREEN_CODES[static_cast<std::size_t>(visit) % ALL_SCREEN_CODES.size()], random,
            ACTIONS_PER_VISIT);
        QCoreApplication::processEvents();
    };
    for (int visit = 0; visit < WARM_UP_VISITS; ++visit) {
        visitInTurn(visit);
    }
    const std::size_t afterWarmUp = HeapInUse().value();
    for (int visit = 0; visit < VISITS; ++visit) {
        visitInTurn(visit);
    }
    const std::size_t afterSoak = HeapInUse().value();
    EXPECT_LT(afterSoak, afterWarmUp + HEAP_ALLOWANCE_BYTES)
        << "the heap grew from " << afterWarmUp << " to " << afterSoak << " bytes over " << VISITS
        << " screen visits";
    CloseTopLevelWindow(0);
    CloseSoundOutput();
}

} // namespace
