// The paging and judging screens draw their page again after every event of their controls. What
// the user is in the middle of doing when that happens (a mouse button held down, the keyboard
// focus on a button) carries on: no click, Tab or Space is swallowed, and none acts twice.
#include "app/screen_dispatcher.h"
#include "platform/message_boxes.h"
#include "screen/screen_codes.h"
#include "screen/screen_state.h"
#include "tests/support/screen_fixture.h"

#include <functional>
#include <vector>

namespace {

constexpr int PREVIOUS = 30;
constexpr int NEXT = 31;
constexpr int FIRST_LIST = 42;

struct Trainer {
    const char* name;
    std::int8_t code;
    int items;
    std::vector<int> lists;
    // What the user does before the page can be used.
    std::function<void(ScriptedUser&)> begin;
};

std::vector<int> Numbers(int first, int last) {
    std::vector<int> numbers;
    for (int number = first; number <= last; ++number) {
        numbers.push_back(number);
    }
    return numbers;
}

const Trainer TRAINERS[] = {
    {"species trainer", SCREEN_SPECIES_TRAINER, 44, {FIRST_LIST}, [](ScriptedUser&) {}},
    {"tackle trainer", SCREEN_TACKLE_TRAINER, 10, Numbers(FIRST_LIST, FIRST_LIST + 14),
     [](ScriptedUser& user) { user.AnswerMessageBox(MESSAGE_BOX_OK); }},
};

int Wrapped(int item, int items) {
    return (item - 1 + items) % items + 1;
}

class CarriedInputTest : public ScreenTest {};

// The press on a button takes the focus from the list, whose report draws the page again while
// the button is still held down.
TEST_F(CarriedInputTest, OneHeldClickAfterAPickActsOnce) {
    for (const Trainer& trainer : TRAINERS) {
        for (const int button : {NEXT, PREVIOUS, CONTROL_LEAVE}) {
            ScriptedUser user;
            int start = 0;
            trainer.begin(user);
            user.Then([&] { start = CurrentItem; }).PickListEntry(FIRST_LIST, 1).Click(button);
            if (button != CONTROL_LEAVE) {
                user.Then([&] {
                        const int step = button == NEXT ? 1 : -1;
                        EXPECT_EQ(CurrentItem, Wrapped(start + step, trainer.items))
                            << trainer.name << ", button " << button;
                    })
                    .Click(CONTROL_LEAVE);
            }
            RunScreen(SelectScreen(trainer.code));
            EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU) << trainer.name << ", button " << button;
            EXPECT_EQ(FindWindowWidget(1), nullptr) << trainer.name << ", button " << button;
        }
    }
}

TEST_F(CarriedInputTest, TabGoesFromTheListsToTheButtonsAndSpacePagesAgainAndAgain) {
    for (const Trainer& trainer : TRAINERS) {
        ScriptedUser user;
        std::vector<int> visited;
        int start = 0;
        trainer.begin(user);
        user.Then([&] { start = CurrentItem; });
        const std::size_t stops = trainer.lists.size() + 3;
        for (std::size_t stop = 0; stop < stops; ++stop) {
            user.PressKey(Qt::Key_Tab).Then([&] { visited.push_back(FocusedControl()); });
        }
        user.PressKey(Qt::Key_Tab, Qt::ShiftModifier)
            .PressKey(Qt::Key_Space)
            .PressKey(Qt::Key_Space)
            .PressKey(Qt::Key_Space)
            .Then([&] {
                EXPECT_EQ(CurrentItem, Wrapped(start + 3, trainer.items)) << trainer.name;
                EXPECT_EQ(FocusedControl(), NEXT) << trainer.name;
            })
            .PressKey(Qt::Key_Tab)
            .PressKey(Qt::Key_Space);
        RunScreen(SelectScreen(trainer.code));
        std::vector<int> order = trainer.lists;
        order.insert(order.end(), {PREVIOUS, NEXT, CONTROL_LEAVE});
        EXPECT_EQ(visited, order) << trainer.name;
        EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU) << trainer.name << " is left with Space on its back button";
    }
}

TEST_F(CarriedInputTest, SpaceOnAFocusedNextButtonPagesTheBrowsersAgainAndAgain) {
    struct Browser {
        const char* name;
        std::int8_t code;
        int next;
    };
    const Browser browsers[] = {
        {"question browser", SCREEN_QUESTION_BROWSER_BASE + 1, 16},
        {"species browser", SCREEN_SPECIES_BROWSER, 16},
        {"tackle browser", SCREEN_TACKLE_BROWSER, NEXT},
    };
    for (const Browser& browser : browsers) {
        ScriptedUser user;
        user.TabTo(browser.next)
            .PressKey(Qt::Key_Space)
            .PressKey(Qt::Key_Space)
            .PressKey(Qt::Key_Space)
            .Then([&] {
                EXPECT_EQ(CurrentItem, 4) << browser.name;
                EXPECT_EQ(FocusedControl(), browser.next) << browser.name;
            })
            .Click(CONTROL_LEAVE);
        RunScreen(SelectScreen(browser.code));
    }
}

} // namespace
