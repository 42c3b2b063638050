#include "app/startup_steps.h"
#include "content/content_tables.h"
#include "tackle/tackle_answer_key.h"

#include <gtest/gtest.h>
#include <set>

namespace {

constexpr int SLOT_MEASURING = static_cast<int>(TackleSlot::Measuring);
constexpr int SLOT_STUNNING = static_cast<int>(TackleSlot::Stunning);
constexpr int SLOT_KILLING = static_cast<int>(TackleSlot::Killing);
constexpr int SLOT_MOUTH_GAG = static_cast<int>(TackleSlot::MouthGag);
constexpr int SLOT_HOOK_REMOVAL = static_cast<int>(TackleSlot::HookRemoval);

TEST(TackleAnswerKey, EveryCellNamesAnOptionOfItsSlot) {
    for (int task = 1; task <= TACKLE_TASK_COUNT; ++task) {
        for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
            const int option = RightTackleOption(task, slot);
            EXPECT_GE(option, 1) << "task " << task << ", slot " << slot;
            EXPECT_LE(option, SLOT_OPTION_COUNT[slot]) << "task " << task << ", slot " << slot;
        }
        EXPECT_LE(RightTackleOption(task, SLOT_HOOK_REMOVAL), 2) << "its list offers two options";
    }
}

TEST(TackleAnswerKey, TaskOneIsOptionOneInEverySlot) {
    for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
        EXPECT_EQ(RightTackleOption(1, slot), 1) << "slot " << slot;
    }
}

// The "entfällt" of measuring, stunning, killing and hook removal is never right; every other
// option is right for some task.
TEST(TackleAnswerKey, EveryOptionButAToolsEntfaelltIsRightForSomeTask) {
    for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
        std::set<int> right;
        for (int task = 1; task <= TACKLE_TASK_COUNT; ++task) {
            right.insert(RightTackleOption(task, slot));
        }
        if (slot <= 10 || slot == SLOT_MOUTH_GAG) {
            EXPECT_EQ(right.size(), static_cast<std::size_t>(SLOT_OPTION_COUNT[slot]))
                << "every option is right for some task; slot " << slot;
        } else if (slot == SLOT_HOOK_REMOVAL) {
            EXPECT_EQ(right, (std::set<int>{1, 2}));
        } else {
            EXPECT_EQ(right, (std::set<int>{1})) << "\"entfällt\" is never right; slot " << slot;
        }
    }
}

// Task 5 asks for a spinning rod for pike.
TEST(TackleAnswerKey, TaskFiveSelectsTheSpinningTackleForPike) {
    LoadBuiltInContent();
    const char* const expected[TACKLE_SLOT_COUNT + 1] = {
        "",
        "Spinnrute, Wurfgew. 40-80 g, Länge 2,40-3,00 m",
        "große Stationärrolle",
        "Tragkraft 9-17 kg",
        "entfällt",
        "entfällt",
        "Stahlvorfach",
        "2 Wirbel am Stahlvorfach",
        "nur bei totem Köderfisch",
        "Blinker, Spinner, Wobbler, toter Köderfisch",
        "Unterfangkescher",
        "Metermaß",
        "Schlagholz",
        "Messer",
        "Rachensperre",
        "Hakenlösezange",
    };
    for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
        // Element 1 of an option list is the empty entry, so option k is element k + 1.
        const auto& options = TackleOptionList[static_cast<std::size_t>(slot)];
        EXPECT_EQ(options[static_cast<std::size_t>(RightTackleOption(5, slot) + 1)], expected[slot])
            << "slot " << slot;
    }
}

TEST(TackleAnswerKey, JudgesNumbersOnly) {
    struct Case {
        int task, slot, chosen;
        bool right;
    };
    const Case cases[] = {
        {1, 1, OPTION_NONE, false},
        {10, 1, OPTION_UNSELECTED, false},
        {1, SLOT_HOOK_REMOVAL, 1, true},
        {10, 1, 1, false},
        {10, SLOT_MEASURING, 1, true},
        {10, SLOT_STUNNING, 1, true},
        {10, SLOT_KILLING, 1, true},
        {10, SLOT_MOUTH_GAG, 1, true},
        {3, SLOT_MEASURING, 2, false},
        {4, static_cast<int>(TackleSlot::BiteIndicator), 4, true},
        {3, static_cast<int>(TackleSlot::BiteIndicator), 4, false},
        {5, SLOT_MOUTH_GAG, 2, true},
        {5, SLOT_MOUTH_GAG, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsRightTackleOption(c.task, c.slot, c.chosen), c.right)
            << "task " << c.task << ", slot " << c.slot << ", option " << c.chosen;
    }
}

} // namespace
