#include "tackle/tackle_answer_key.h"
#include "tackle/tackle_exam_scoring.h"
#include "tackle/tackle_slot_judging.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace {

constexpr int MEASURING = static_cast<int>(TackleSlot::Measuring);
constexpr int STUNNING = static_cast<int>(TackleSlot::Stunning);
constexpr int KILLING = static_cast<int>(TackleSlot::Killing);
constexpr int MOUTH_GAG = static_cast<int>(TackleSlot::MouthGag);
constexpr int BITE_INDICATOR = static_cast<int>(TackleSlot::BiteIndicator);

SlotChoices AllSlots(int option) {
    SlotChoices choices{};
    choices.fill(option);
    return choices;
}

// The right options of task 5, a spinning rod for pike, in slots 1 to 15, written out apart from
// the key.
SlotChoices TaskFiveRightOptions() {
    return {0, 5, 3, 2, 4, 5, 2, 4, 3, 4, 1, 1, 1, 1, 2, 2};
}

SlotChoices With(SlotChoices choices, int slot, int option) {
    choices[static_cast<std::size_t>(slot)] = option;
    return choices;
}

SlotResults RightOnlyIn(std::initializer_list<int> slots) {
    SlotResults results{};
    for (int slot : slots) {
        results[static_cast<std::size_t>(slot)] = true;
    }
    return results;
}

SlotResults RightEverywhereBut(std::initializer_list<int> slots) {
    SlotResults results{};
    results.fill(true);
    results[0] = false;
    for (int slot : slots) {
        results[static_cast<std::size_t>(slot)] = false;
    }
    return results;
}

TEST(TackleSlotJudging, JudgesEverySlotOnItsOwn) {
    struct Case {
        const char* what;
        int task;
        SlotChoices choices;
        SlotResults expected;
    };
    const SlotResults allRight = RightEverywhereBut({});
    const Case cases[] = {
        {"empty lists, task 1", 1, AllSlots(OPTION_NONE), RightOnlyIn({})},
        {"empty lists, task 10", 10, AllSlots(OPTION_NONE), RightOnlyIn({})},
        {"no selection at all", 1, AllSlots(OPTION_UNSELECTED), RightOnlyIn({})},
        {"option 1 everywhere, task 1", 1, AllSlots(1), allRight},
        {"option 1 everywhere, task 10", 10, AllSlots(1),
         RightOnlyIn({MEASURING, STUNNING, KILLING, MOUTH_GAG})},
        {"\"entfällt\" in the three tools", 4,
         With(With(With(AllSlots(OPTION_NONE), MEASURING, 2), STUNNING, 2), KILLING, 2), RightOnlyIn({})},
        {"no bite indicator, task 4", 4, With(AllSlots(OPTION_NONE), BITE_INDICATOR, 4),
         RightOnlyIn({BITE_INDICATOR})},
        {"no bite indicator, task 3", 3, With(AllSlots(OPTION_NONE), BITE_INDICATOR, 4), RightOnlyIn({})},
        {"task 5's right options", 5, TaskFiveRightOptions(), allRight},
        {"task 5's right options but the mouth gag", 5, With(TaskFiveRightOptions(), MOUTH_GAG, 1),
         RightEverywhereBut({MOUTH_GAG})},
        {"task 5's right options judged for task 6", 6, TaskFiveRightOptions(),
         RightEverywhereBut(
             {1, 2, 3, static_cast<int>(TackleSlot::Hook), static_cast<int>(TackleSlot::Bait), MOUTH_GAG})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JudgeSlotChoices(c.task, c.choices), c.expected) << c.what;
    }
}

TEST(TackleSlotJudging, BiteIndicatorEntfaelltIsRightFromTaskFourOn) {
    for (int task = 1; task <= TACKLE_TASK_COUNT; ++task) {
        const SlotResults results = JudgeSlotChoices(task, With(AllSlots(OPTION_NONE), BITE_INDICATOR, 4));
        EXPECT_EQ(results[BITE_INDICATOR], task >= 4) << "task " << task;
    }
}

TEST(TackleExamScoring, CountsSlotPointsAndTheOrderPoints) {
    struct Case {
        const char* what;
        SlotResults results;
        int points;
        bool passed;
    };
    const Case cases[] = {
        {"nothing right", RightOnlyIn({}), 2, false},
        {"everything right", RightEverywhereBut({}), 28, true},
        {"one 3-point slot missed", RightEverywhereBut({static_cast<int>(TackleSlot::Reel)}), 25, true},
        {"two 1-point slots missed",
         RightEverywhereBut({static_cast<int>(TackleSlot::Hook), static_cast<int>(TackleSlot::HookRemoval)}),
         26, true},
        {"a 3-point and a 1-point slot missed",
         RightEverywhereBut({static_cast<int>(TackleSlot::Leader), static_cast<int>(TackleSlot::Swivel)}), 24,
         false},
        {"the three 2-point tools missed", RightEverywhereBut({MEASURING, STUNNING, KILLING}), 22, false},
        {"only the tackle right", RightOnlyIn({1, 2, 3, 4, 5, 6, 7, 8, 9}), 19, false},
    };
    for (const Case& c : cases) {
        const int score = ScoreTacklePaper(c.results);
        EXPECT_EQ(score, c.points) << c.what;
        EXPECT_EQ(PassesTackleExam(score), c.passed) << c.what;
    }
}

TEST(TackleExamScoring, TextsAreExact) {
    EXPECT_EQ(TackleExamResultLine(27), "Sie haben 27 von möglichen 28 Punkten erreicht");
    EXPECT_EQ(TackleExamResultLine(2), "Sie haben 2 von möglichen 28 Punkten erreicht");
    EXPECT_EQ(TackleExamVerdict(25),
              "Prima. Sie haben den  Prüfungsabschnitt - Angelgeräte zusammenstellen - bestanden!!");
    EXPECT_EQ(TackleExamVerdict(24),
              "Schade. Sie haben den Prüfungsabschnitt - Angelgeräte zusammenstellen - nicht bestanden");
}

} // namespace
