#include "platform/random_numbers.h"
#include "screen/item_paging.h"
#include "screen/random_draws.h"
#include "screen/screen_state.h"

#include <array>
#include <deque>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Replaces the generator with a fixed list of values for one test.
class ScriptedRandomSource {
public:
    explicit ScriptedRandomSource(std::deque<int> values) : values_(std::move(values)) {
        ReplaceRandomSourceForTesting([this](int) {
            const int value = values_.front();
            values_.pop_front();
            return value;
        });
    }
    ~ScriptedRandomSource() { ReplaceRandomSourceForTesting({}); }
    std::size_t Left() const { return values_.size(); }

private:
    std::deque<int> values_;
};

TEST(StartItem, IsNeverTheFirstOrLastAndUniformInBetween) {
    SeedRandomGeneratorForTesting(20261217);
    constexpr int count = 38;
    constexpr int draws = 36000;
    std::vector<int> seen(count + 1, 0);
    for (int i = 0; i < draws; ++i) {
        const int item = DrawStartItem(count);
        ASSERT_GE(item, 2);
        ASSERT_LE(item, count - 1);
        ++seen[static_cast<std::size_t>(item)];
    }
    // Chi-square over the 36 possible items; 67.99 is the 0.1 % point for 35 degrees of freedom.
    const double expected = static_cast<double>(draws) / (count - 2);
    double chiSquare = 0.0;
    for (int question = 2; question < count; ++question) {
        const double difference = seen[static_cast<std::size_t>(question)] - expected;
        chiSquare += difference * difference / expected;
    }
    EXPECT_LT(chiSquare, 67.99);
}

TEST(StartItem, DrawsAgainUntilTheValueLiesInside) {
    ScriptedRandomSource source({0, 1, 5, 4});
    EXPECT_EQ(DrawStartItem(5), 4);
    EXPECT_EQ(source.Left(), 0U);
}

TEST(ItemNumber, SkipsZero) {
    ScriptedRandomSource source({0, 0, 7});
    EXPECT_EQ(DrawItemNumber(10), 7);
}

TEST(DistinctItems, ARepeatThrowsTheWholeDrawAway) {
    // The first draw repeats 3 at its end; the second is kept as drawn, not sorted.
    ScriptedRandomSource source({3, 9, 1, 3, 6, 2, 5, 1, 4});
    std::array<std::int32_t, 4> draw{};
    DrawDistinctItems(draw, 9);
    EXPECT_EQ(draw, (std::array<std::int32_t, 4>{6, 2, 5, 1}));
    EXPECT_EQ(source.Left(), 1U);
}

TEST(DistinctItems, ZeroIsDrawnAgainWithoutRejectingTheDraw) {
    ScriptedRandomSource source({0, 2, 1});
    std::array<std::int32_t, 2> draw{};
    DrawDistinctItems(draw, 2);
    EXPECT_EQ(draw, (std::array<std::int32_t, 2>{2, 1}));
}

TEST(ItemPaging, WrapsOrStopsAtBothEnds) {
    struct Case {
        int from;
        bool next;
        PagingEnds ends;
        int to;
    };
    const Case cases[] = {
        {1, false, PagingEnds::Wrap, 10}, {10, true, PagingEnds::Wrap, 1}, {1, false, PagingEnds::Stop, 1},
        {10, true, PagingEnds::Stop, 10}, {5, true, PagingEnds::Stop, 6},  {5, false, PagingEnds::Wrap, 4},
    };
    ItemCount = 10;
    for (const Case& c : cases) {
        CurrentItem = static_cast<std::int8_t>(c.from);
        c.next ? StepToNextItem(c.ends) : StepToPreviousItem(c.ends);
        EXPECT_EQ(CurrentItem, c.to) << "from " << c.from << (c.next ? " next" : " previous");
    }
}

TEST(ItemPaging, StepsOnlyOnItsTwoButtons) {
    constexpr int PREVIOUS = 30;
    constexpr int NEXT = 31;
    struct Case {
        std::int8_t code;
        int to;
        bool stepped;
    };
    const Case cases[] = {{PREVIOUS, 4, true}, {NEXT, 6, true}, {99, 5, false}, {0, 5, false}};
    ItemCount = 10;
    for (const Case& c : cases) {
        CurrentItem = 5;
        ScreenCode = c.code;
        EXPECT_EQ(StepByPagingButtons(PREVIOUS, NEXT, PagingEnds::Stop), c.stepped) << "code " << int{c.code};
        EXPECT_EQ(CurrentItem, c.to) << "code " << int{c.code};
    }
}

} // namespace
