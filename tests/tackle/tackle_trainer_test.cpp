#include "app/screen_dispatcher.h"
#include "content/content_tables.h"
#include "platform/message_boxes.h"
#include "screen/screen_codes.h"
#include "screen/screen_state.h"
#include "tackle/tackle_trainer.h"
#include "tests/tackle/tackle_screen_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QStyle>

namespace {

constexpr int HOOK_REMOVAL = static_cast<int>(TackleSlot::HookRemoval);

class TackleTrainerTest : public TackleScreenTest {
protected:
    static void ExpectTaskShown(int task) {
        EXPECT_EQ(CurrentItem, task);
        EXPECT_EQ(TaskLabelText(), "Aufgabe: " + TackleTaskList[static_cast<std::size_t>(task)]);
    }
    static void ExpectLeftForTheMainMenu() {
        EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
        EXPECT_EQ(FindWindowWidget(1), nullptr);
        EXPECT_EQ(ChosenAnswer, ANSWER_NONE);
        EXPECT_EQ(CountControls(), 0);
    }
};

TEST_F(TackleTrainerTest, NoticeComesOverTheHalfBuiltWindowThenFifteenRedMarkers) {
    DrawNext({0, 0, 4});
    ScriptedUser user;
    user.Then([] {
            QMessageBox* box = OpenBox();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle().toStdString(), "Prüfungsrelevanz (2 Punkte)");
            EXPECT_EQ(box->text().toStdString(), "Die Reihenfolge der Ablage des Zubehörs immer beachten:\n\n"
                                                 "1. Landungshilfe\n2. Metermass\n3. Schlagholz\n4. Messer\n"
                                                 "5. ggf. Rachensperre\n6. Hakenlöser");
            EXPECT_EQ(FindWindowWidget(1)->windowTitle().toStdString(), "Angelgeräte zusammenstellen lernen");
            EXPECT_NE(FindControlWidget(SlotListControl(1)), nullptr);
            EXPECT_NE(FindControlWidget(CONTROL_ACCESSORY_PANEL), nullptr);
            EXPECT_EQ(MarkersShown(), 0);
            EXPECT_EQ(FindControlWidget(CONTROL_TACKLE_TASK_LABEL), nullptr);
            EXPECT_EQ(FindControlWidget(CONTROL_LEAVE), nullptr);
        })
        .AnswerMessageBox(MESSAGE_BOX_OK)
        .Then([] {
            ExpectMarkers(RightIn({}));
            ExpectTaskShown(4);
            EXPECT_EQ(ControlText(30).toStdString(), "<== Vorherige Angel");
            EXPECT_EQ(ControlText(31).toStdString(), "Nächste Angel ==>");
            EXPECT_EQ(ControlText(99).toStdString(), "Zurück zum Hauptmenu");
            EXPECT_EQ(ControlGeometry(31), QRect(340, 520, 200, 40));
        })
        .Click(99);
    ShowTackleTrainer();
    ExpectLeftForTheMainMenu();
}

TEST_F(TackleTrainerTest, PagingWrapsAtBothEndsAndEmptiesEveryList) {
    DrawNext({1});
    ScriptedUser user;
    user.AnswerMessageBox(MESSAGE_BOX_OK)
        .PickListEntry(SlotListControl(1), 1)
        .PickListEntry(SlotListControl(12), 1)
        .Then([] {
            ExpectMarkers(RightIn({1, 12}));
        })
        .Click(30)
        .Then([] {
            ExpectTaskShown(10);
            ExpectEveryListEmpty();
            ExpectMarkers(RightIn({}));
        })
        .PickListEntry(SlotListControl(5), 6)
        .Then([] { ExpectMarkers(RightIn({5})); })
        .Click(31)
        .Then([] {
            ExpectTaskShown(1);
            ExpectEveryListEmpty();
            ExpectMarkers(RightIn({}));
        })
        .Click(31)
        .Then([] { ExpectTaskShown(2); })
        .CloseWindow(1);
    ShowTackleTrainer();
    ExpectLeftForTheMainMenu();
}

TEST_F(TackleTrainerTest, MarkerIsGreenExactlyWhileItsListHoldsTheKeysOption) {
    DrawNext({6});
    const int key = RightTackleOption(6, HOOK_REMOVAL);
    const int hookRemovalList = SlotListControl(HOOK_REMOVAL);
    ScriptedUser user;
    int controls = 0;
    user.AnswerMessageBox(MESSAGE_BOX_OK)
        .Then([&] { controls = CountControls(); })
        .PickListEntry(hookRemovalList, key)
        .Then([&] {
            ExpectMarkers(RightIn({HOOK_REMOVAL}));
            EXPECT_EQ(CountControls(), controls);
        })
        .OpenList(hookRemovalList)
        .CloseListUnchanged()
        .Then([] { ExpectMarkers(RightIn({HOOK_REMOVAL})); })
        .PickListEntry(hookRemovalList, 3 - key)
        .Then([] { ExpectMarkers(RightIn({})); })
        .PickListEntry(hookRemovalList, key)
        .PickListEntry(hookRemovalList, OPTION_NONE)
        .Then([&] {
            ExpectMarkers(RightIn({}));
            EXPECT_EQ(CountControls(), controls);
        })
        .Click(99);
    ShowTackleTrainer();
    ExpectLeftForTheMainMenu();
}

// Every option is readable whole when its list is dropped, while the closed box keeps its width.
TEST_F(TackleTrainerTest, DroppedListsShowEveryOptionWhole) {
    ScriptedUser user;
    user.AnswerMessageBox(MESSAGE_BOX_OK);
    for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
        user.OpenList(SlotListControl(slot))
            .Then([slot] {
                auto* list = qobject_cast<QComboBox*>(FindControlWidget(SlotListControl(slot)));
                ASSERT_NE(list, nullptr);
                EXPECT_EQ(list->width(), slot <= 9 ? 300 : 170) << "closed box of slot " << slot;
                QAbstractItemView* view = list->view();
                ASSERT_TRUE(view->isVisible());
                EXPECT_EQ(view->font().pixelSize(), 11);
                EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
                const QFontMetrics metrics(view->font());
                const int margins =
                    2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
                for (int entry = 1; entry < list->count(); ++entry) {
                    EXPECT_LE(metrics.horizontalAdvance(list->itemText(entry)) + margins,
                              view->viewport()->width())
                        << "slot " << slot << ": " << list->itemText(entry).toStdString();
                    EXPECT_TRUE(
                        view->viewport()->rect().contains(view->visualRect(view->model()->index(entry, 0))))
                        << "slot " << slot << ", entry " << entry << " lies outside the dropped list";
                }
            })
            .CloseListUnchanged();
    }
    user.Click(99);
    ShowTackleTrainer();
}

TEST_F(TackleTrainerTest, DispatcherRunsTheTrainerForItsCode) {
    ScriptedUser user;
    user.AnswerMessageBox(MESSAGE_BOX_OK)
        .Then([] {
            EXPECT_EQ(FindWindowWidget(1)->windowTitle().toStdString(), "Angelgeräte zusammenstellen lernen");
            EXPECT_GE(CurrentItem, 1);
            EXPECT_LE(CurrentItem, TACKLE_TASK_COUNT);
        })
        .CloseWindow(1);
    RunScreen(SelectScreen(SCREEN_TACKLE_TRAINER));
    ExpectLeftForTheMainMenu();
}

} // namespace
