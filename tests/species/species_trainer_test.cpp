#include "platform/random_numbers.h"
#include "platform/toolkit.h"
#include "screen/screen_codes.h"
#include "screen/screen_state.h"
#include "species/species_trainer.h"
#include "tests/support/screen_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <deque>

namespace {

class SpeciesTrainerTest : public ScreenTest {
protected:
    static QComboBox* List() { return qobject_cast<QComboBox*>(FindControlWidget(42)); }
    static std::string Verdict() { return ControlText(13).toStdString(); }
    static std::string SizeLine() { return ControlText(12).toStdString(); }
    static std::string SizeLineOf(int species) {
        return "Länge: " + SpeciesTable[static_cast<std::size_t>(species)][FIELD_SIZE_TEXT];
    }
    // The page shows species s: its picture freshly decoded and its size.
    static void ExpectSpecies(int species) {
        EXPECT_EQ(CurrentItem, species);
        EXPECT_EQ(RequestedSpecies, species);
        EXPECT_TRUE(ShowsPicture(11, PICTURE_CURRENT_SPECIES));
        EXPECT_EQ(SizeLine(), SizeLineOf(species));
    }
};

TEST_F(SpeciesTrainerTest, FirstPageIsDrawnTwiceBeforeTheUserActs) {
    ScriptedUser user;
    user.Then([] {
            EXPECT_TRUE(FirstPassDone) << "the first wait ends on the window's activation";
            EXPECT_EQ(FindWindowWidget(1)->windowTitle().toStdString(), "Artenkenntnis lernen");
            ExpectSpecies(CurrentItem);
            EXPECT_EQ(ControlGeometry(11).topLeft(), QPoint(40, 40));
            EXPECT_EQ(ControlGeometry(12), QRect(40, 350, 500, 20));
            EXPECT_TRUE(IsFont8(12));
            EXPECT_EQ(Verdict(), "Falsche Lösung");
            EXPECT_EQ(ControlGeometry(13), QRect(44, 400, 500, 20));
            EXPECT_TRUE(IsFont12Bold(13));
            EXPECT_EQ(ControlText(30).toStdString(), "<== Vorheriger Fisch");
            EXPECT_EQ(ControlText(31).toStdString(), "Nächster Fisch ==>");
            EXPECT_EQ(ControlText(99).toStdString(), "Zurück zum Hauptmenu");
            EXPECT_EQ(ControlGeometry(99), QRect(560, 520, 200, 40));
        })
        .CloseWindow(1);
    ShowSpeciesTrainer();
    EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
    EXPECT_EQ(FindWindowWidget(1), nullptr);
}

TEST_F(SpeciesTrainerTest, ListHoldsThePromptAndEveryNameAsStoredAtItsSpeciesNumber) {
    ScriptedUser user;
    user.Then([] {
            QComboBox* list = List();
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->geometry().topLeft(), QPoint(550, 40));
            EXPECT_EQ(list->width(), 210);
            EXPECT_TRUE(IsFont8(42));
            ASSERT_EQ(list->count(), 45);
            EXPECT_EQ(list->currentIndex(), 0);
            EXPECT_EQ(list->itemText(0).toStdString(), "Ihre Auswahl bitte !");
            EXPECT_EQ(list->itemText(1).toStdString(), "Aal  ") << "trailing blanks stay";
            for (int species = 1; species <= 44; ++species) {
                EXPECT_EQ(list->itemText(species).toStdString(),
                          SpeciesTable[static_cast<std::size_t>(species)][FIELD_SPECIES_NAME]);
            }
        })
        .Click(99);
    ShowSpeciesTrainer();
    EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
}

// Every name must be readable whole in the dropped list, beside its scroll bar.
TEST_F(SpeciesTrainerTest, DroppedListShowsEveryNameWhole) {
    ScriptedUser user;
    user.OpenList(42)
        .Then([] {
            QAbstractItemView* view = List()->view();
            const int room = view->viewport()->width();
            EXPECT_LE(view->sizeHintForColumn(0), room);
            const QFontMetrics metrics(view->font());
            for (int entry = 0; entry < List()->count(); ++entry) {
                EXPECT_LT(metrics.horizontalAdvance(List()->itemText(entry)), room)
                    << List()->itemText(entry).toStdString();
            }
            EXPECT_EQ(List()->width(), 210) << "the closed box keeps its width";
        })
        .CloseListUnchanged()
        .Click(99);
    ShowSpeciesTrainer();
}

TEST_F(SpeciesTrainerTest, EveryListNotificationRedrawsTheVerdictForTheEntrySelected) {
    ScriptedUser user;
    int shown = 0;
    int drawn = 0;
    user.Then([&] {
        shown = CurrentItem;
        const int wrong = shown == 2 ? 3 : 2;
        const int following = shown + 1;
        user.OpenList(42)
            .CloseListUnchanged()
            .Then([&] {
                EXPECT_EQ(Verdict(), "Falsche Lösung");
                EXPECT_EQ(GetSelectedListEntry(42), 0);
                ExpectSpecies(shown);
            })
            .PickListEntry(42, shown)
            .Then([&] {
                EXPECT_EQ(Verdict(), "Richtige Lösung") << "at once, on the same species";
                ExpectSpecies(shown);
                drawn = CountCreations(11);
            })
            .OpenList(42)
            .CloseListUnchanged()
            .Then([&] {
                EXPECT_EQ(Verdict(), "Richtige Lösung");
                EXPECT_GT(CountCreations(11), drawn) << "the page was drawn again";
            })
            .PickListEntry(42, wrong)
            .Then([] { EXPECT_EQ(Verdict(), "Falsche Lösung"); })
            .PickListEntry(42, 0)
            .Then([] { EXPECT_EQ(Verdict(), "Falsche Lösung") << "the prompt is never right"; })
            .PickListEntry(42, shown)
            .Click(31)
            .Then([following] {
                ExpectSpecies(following);
                EXPECT_EQ(GetSelectedListEntry(42), 0);
                EXPECT_EQ(List()->currentText().toStdString(), "Ihre Auswahl bitte !");
                EXPECT_EQ(Verdict(), "Falsche Lösung");
            })
            .PickListEntry(42, following)
            .Click(30)
            .Then([&] {
                ExpectSpecies(shown);
                EXPECT_EQ(GetSelectedListEntry(42), 0);
                EXPECT_EQ(Verdict(), "Falsche Lösung");
            })
            .Click(99);
    });
    ShowSpeciesTrainer();
    EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
}

TEST_F(SpeciesTrainerTest, PagingWrapsAtBothEnds) {
    ScriptedUser user;
    user.Then([&] {
        for (int species = CurrentItem; species > 1; --species) {
            user.Click(30);
        }
        user.Then([] { ExpectSpecies(1); })
            .Click(30)
            .Then([] { ExpectSpecies(44); })
            .Click(31)
            .Then([] { ExpectSpecies(1); })
            .Click(99);
    });
    ShowSpeciesTrainer();
}

TEST_F(SpeciesTrainerTest, PictureClickRedrawsOtherEventsDoNothingAfterTheFirstWait) {
    // The background the program stands on, with its picture control 0.
    OpenTopLevelWindow(0, 0, 0, 800, 800, WINDOW_BORDERLESS, "Hintergrund");
    SetControlParentWindow(GetWindowHandle(0));
    CreatePictureControl(0, 0, 0, 800, 800, GetPictureHandle(PICTURE_BACKGROUND));
    ScriptedUser user;
    int drawn = 0;
    int shown = 0;
    user.Then([&] {
            shown = CurrentItem;
            drawn = CountCreations(11);
        })
        .ClickWindow(1, QPoint(700, 300))
        .Click(0)
        .Then([&] { EXPECT_EQ(CountCreations(11), drawn) << "no redraw on events that are not the page's"; })
        .Click(11)
        .Then([&] {
            EXPECT_GT(CountCreations(11), drawn) << "a click on the picture draws the page again";
            ExpectSpecies(shown);
        })
        .Click(99);
    ShowSpeciesTrainer();
    CloseTopLevelWindow(0);
}

TEST_F(SpeciesTrainerTest, StartSpeciesIsNeverTheFirstOrTheLast) {
    std::deque<int> draws{44, 1, 0, 44, 43};
    ReplaceRandomSourceForTesting([&draws](int) {
        const int value = draws.front();
        draws.pop_front();
        return value;
    });
    ScriptedUser user;
    user.Then([] { ExpectSpecies(43); }).Click(99);
    ShowSpeciesTrainer();
    ReplaceRandomSourceForTesting(nullptr);
    EXPECT_TRUE(draws.empty());
}

} // namespace
