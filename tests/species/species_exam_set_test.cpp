#include "content/content_layout.h"
#include "platform/random_numbers.h"
#include "screen/screen_state.h"
#include "species/species_exam.h"
#include "species/species_exam_result.h"

#include <algorithm>
#include <deque>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

std::vector<int> DrawnSet() {
    return {SpeciesExamSet.begin() + 1, SpeciesExamSet.end()};
}

TEST(SpeciesExamSet, ARepeatThrowsAwayAllSixAndTheOrderOfDrawingIsKept) {
    // 0 is no species and is drawn again; the first six then hold 5 twice.
    std::deque<int> draws{5, 0, 9, 5, 12, 13, 14, 44, 1, 7, 3, 2, 30};
    std::set<int> bounds;
    ReplaceRandomSourceForTesting([&](int n) {
        bounds.insert(n);
        const int value = draws.front();
        draws.pop_front();
        return value;
    });
    DrawSpeciesExamSet();
    ReplaceRandomSourceForTesting(nullptr);
    EXPECT_TRUE(draws.empty()) << "six fresh values after the repeat, not one";
    EXPECT_EQ(DrawnSet(), (std::vector<int>{44, 1, 7, 3, 2, 30}));
    EXPECT_EQ(bounds, std::set<int>{44});
}

TEST(SpeciesExamSet, EverySpeciesComesUpEquallyOftenAtEveryPosition) {
    constexpr int sets = 22000;
    constexpr int expectedPerPosition = sets / SPECIES_COUNT; // 500
    SeedRandomGeneratorForTesting(2718);
    std::vector<std::vector<int>> seen(SPECIES_EXAM_SIZE + 1, std::vector<int>(SPECIES_COUNT + 1));
    int ascending = 0;
    for (int set = 0; set < sets; ++set) {
        DrawSpeciesExamSet();
        std::vector<int> drawn = DrawnSet();
        ascending += std::is_sorted(drawn.begin(), drawn.end()) ? 1 : 0;
        for (int position = 1; position <= SPECIES_EXAM_SIZE; ++position) {
            const int species = SpeciesExamSet[static_cast<std::size_t>(position)];
            ASSERT_GE(species, 1);
            ASSERT_LE(species, SPECIES_COUNT);
            ++seen[static_cast<std::size_t>(position)][static_cast<std::size_t>(species)];
        }
        std::sort(drawn.begin(), drawn.end());
        ASSERT_EQ(std::adjacent_find(drawn.begin(), drawn.end()), drawn.end()) << "a species twice";
    }
    for (int position = 1; position <= SPECIES_EXAM_SIZE; ++position) {
        for (int species = 1; species <= SPECIES_COUNT; ++species) {
            const int count = seen[static_cast<std::size_t>(position)][static_cast<std::size_t>(species)];
            EXPECT_NEAR(count, expectedPerPosition, expectedPerPosition / 5)
                << "species " << species << " at position " << position;
        }
    }
    // One ordered set in 720 is ascending; a sorted set would always be.
    EXPECT_LT(ascending, sets / 100);
}

TEST(SpeciesExamResultLines, CountAndVerdictWithThePassMarkAtFour) {
    struct Case {
        int right;
        const char* countLine;
        const char* verdict;
    };
    const char* failed = "Sie haben den Prüfungsteil Artenkenntnis leider NICHT bestanden";
    const char* passed = "Sie haben den Prüfungsteil Artenkenntnis bestanden";
    const Case cases[] = {
        {0, "Sie haben 0 richtige Antworten abgegeben", failed},
        {3, "Sie haben 3 richtige Antworten abgegeben", failed},
        {4, "Sie haben 4 richtige Antworten abgegeben", passed},
        {6, "Sie haben 6 richtige Antworten abgegeben", passed},
    };
    for (const Case& c : cases) {
        SpeciesExamRightCount = static_cast<std::int8_t>(c.right);
        EXPECT_EQ(SpeciesExamCountLine(), c.countLine);
        EXPECT_EQ(SpeciesExamVerdictLine(), c.verdict) << c.right << " right";
    }
}

} // namespace
