#include "platform/toolkit.h"
#include "platform/toolkit_testing.h"
#include "tests/support/scripted_user.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int WINDOW = 1;
constexpr int LIST = 8;

// The scripted user's list actions, on which the species and tackle screen tests rely: each step
// is real input that reaches the program as the list's notifications.
class ScriptedListTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowHandle window = OpenTopLevelWindow(WINDOW, 0, 0, 400, 300, WINDOW_TITLE_AND_CLOSE, "Liste");
        ASSERT_NE(window, nullptr);
        SetControlParentWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(FindWindowWidget(WINDOW)));
        CreateDropDownList(LIST, 10, 10, 150, 200);
        for (const char* entry : {"Ihre Auswahl bitte !", "Aal", "Barbe", "Döbel"}) {
            AppendListItem(LIST, AT_LIST_END, entry);
        }
        SelectListEntry(LIST, 0);
    }
    void TearDown() override { CloseTopLevelWindow(WINDOW); }

    // Waits as a screen does until the script is done; returns the list's notifications.
    static int ListEventsUntilScriptDone(const ScriptedUser& user) {
        int listEvents = 0;
        do {
            if (WaitForEvent() == EVENT_CONTROL && GetLastEventControl() == LIST) {
                ++listEvents;
            }
        } while (user.ActionsLeft() > 0);
        return listEvents;
    }
    static bool Dropped() { return qobject_cast<QComboBox*>(FindControlWidget(LIST))->view()->isVisible(); }
};

TEST_F(ScriptedListTest, PickingAnEntrySelectsItAndIsHeard) {
    ScriptedUser user;
    user.PickListEntry(LIST, 2);
    EXPECT_GE(ListEventsUntilScriptDone(user), 1);
    EXPECT_EQ(GetSelectedListEntry(LIST), 2);
    EXPECT_FALSE(Dropped());
}

TEST_F(ScriptedListTest, ClosingWithoutAChoiceKeepsTheEntry) {
    ScriptedUser user;
    user.OpenList(LIST).Then([] { EXPECT_TRUE(Dropped()); }).CloseListUnchanged();
    EXPECT_GE(ListEventsUntilScriptDone(user), 1);
    EXPECT_EQ(GetSelectedListEntry(LIST), 0);
    EXPECT_FALSE(Dropped());
}

} // namespace
