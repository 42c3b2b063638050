#include "platform/random_numbers.h"
#include "platform/toolkit.h"
#include "screen/screen_codes.h"
#include "screen/screen_state.h"
#include "species/species_exam.h"
#include "tests/support/screen_fixture.h"

#include <QComboBox>
#include <deque>

namespace {

// The species the examination asks, page by page: the draw is fixed so that the script knows them.
constexpr int ASKED[] = {7, 1, 44, 20, 3, 12};

class SpeciesExamTest : public ScreenTest {
protected:
    void SetUp() override { FixDraw(); }
    void TearDown() override { ReplaceRandomSourceForTesting(nullptr); }

    void FixDraw() {
        draws_.assign(std::begin(ASKED), std::end(ASKED));
        ReplaceRandomSourceForTesting([this](int) {
            const int value = draws_.front();
            draws_.pop_front();
            return value;
        });
    }

    // Page k of 6 is on screen, with the prompt selected.
    static void ExpectPage(int page) {
        const int species = ASKED[page - 1];
        EXPECT_EQ(CurrentItem, page);
        EXPECT_EQ(RequestedSpecies, species);
        EXPECT_TRUE(ShowsPicture(11, PICTURE_CURRENT_SPECIES));
        EXPECT_EQ(ControlText(12).toStdString(),
                  "Länge: " + SpeciesTable[static_cast<std::size_t>(species)][FIELD_SIZE_TEXT]);
        EXPECT_EQ(GetSelectedListEntry(42), 0) << "every page starts with the prompt";
    }
    static void ExpectResult(const char* countLine, const char* verdict) {
        EXPECT_EQ(FindWindowWidget(1)->windowTitle().toStdString(), "Prüfung Artenkenntnis");
        EXPECT_EQ(ControlText(11).toStdString(), countLine);
        EXPECT_EQ(ControlText(12).toStdString(), verdict);
        EXPECT_EQ(FindControlWidget(42), nullptr) << "the list went with the question pages";
    }

private:
    std::deque<int> draws_;
};

TEST_F(SpeciesExamTest, QuestionPageShowsPictureSizeListAndTwoButtonsOnly) {
    ScriptedUser user;
    user.Then([] {
            EXPECT_EQ(FindWindowWidget(1)->windowTitle().toStdString(), "Prüfung Artenkenntnis");
            ExpectPage(1);
            EXPECT_EQ(ControlGeometry(11).topLeft(), QPoint(40, 40));
            EXPECT_EQ(ControlGeometry(12), QRect(40, 350, 500, 20));
            EXPECT_EQ(ControlFont(12).pixelSize(), 13);
            EXPECT_TRUE(ControlFont(12).bold());
            EXPECT_EQ(ControlGeometry(42).topLeft(), QPoint(550, 40));
            EXPECT_EQ(ControlText(42).toStdString(), "Ihre Auswahl bitte !");
            EXPECT_EQ(qobject_cast<QComboBox*>(FindControlWidget(42))->count(), 45);
            EXPECT_EQ(ControlText(31).toStdString(), "Nächster Fisch ==>");
            EXPECT_EQ(ControlGeometry(31), QRect(340, 520, 200, 40));
            EXPECT_EQ(ControlText(99).toStdString(), "Zurück zum Hauptmenu");
            for (int absent : {13, 14, 15, 16, 30}) {
                EXPECT_EQ(FindControlWidget(absent), nullptr) << "control " << absent;
            }
        })
        .ThenLeave();
    RunSpeciesExam();
    EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
}

TEST_F(SpeciesExamTest, SixPagesInTheOrderDrawnThenTheResultStaysUntilItsButton) {
    ScriptedUser user;
    int drawn = 0;
    user.Then([&] {
            ExpectPage(1);
            drawn = CountCreations(11);
        })
        // Changing the choice is free and shows nothing; only the last one counts.
        .PickListEntry(42, ASKED[1])
        .Click(11)
        .PickListEntry(42, ASKED[0])
        .Then([&] { EXPECT_EQ(CountCreations(11), drawn) << "nothing is drawn while the page lasts"; })
        .Click(31)
        .Then([] { ExpectPage(2); })
        .PickListEntry(42, ASKED[1])
        .Click(31)
        .Then([] { ExpectPage(3); })
        .PickListEntry(42, ASKED[2])
        .Click(31)
        .Then([] { ExpectPage(4); })
        .PickListEntry(42, ASKED[3])
        .Click(31)
        .Then([] { ExpectPage(5); })
        .PickListEntry(42, ASKED[0])
        .Click(31)
        .Then([] { ExpectPage(6); })
        .Click(31)
        .Then([] {
            ExpectResult("Sie haben 4 richtige Antworten abgegeben",
                         "Sie haben den Prüfungsteil Artenkenntnis bestanden");
            EXPECT_EQ(ControlGeometry(11), QRect(40, 100, 500, 100));
            EXPECT_EQ(ControlGeometry(12), QRect(40, 300, 500, 100));
            for (int line : {11, 12}) {
                EXPECT_EQ(ControlFont(line).pixelSize(), 16);
                EXPECT_FALSE(ControlFont(line).bold());
            }
            EXPECT_EQ(ControlGeometry(99), QRect(560, 520, 200, 40));
        })
        .ClickWindow(1, QPoint(700, 200))
        .Then([] { EXPECT_NE(FindWindowWidget(1), nullptr) << "the result stays"; })
        .Click(99);
    RunSpeciesExam();
    EXPECT_EQ(SpeciesExamRightCount, 4);
    EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
    EXPECT_EQ(FindWindowWidget(1), nullptr);
}

TEST_F(SpeciesExamTest, CloseBoxOnAQuestionPageJudgesItAndMovesOn) {
    ScriptedUser user;
    user.PickListEntry(42, ASKED[0]).CloseWindow(1).Then([] { ExpectPage(2); });
    for (int page = 2; page <= 6; ++page) {
        user.CloseWindow(1);
    }
    user.Then([] {
            ExpectResult("Sie haben 1 richtige Antworten abgegeben",
                         "Sie haben den Prüfungsteil Artenkenntnis leider NICHT bestanden");
        })
        .CloseWindow(1);
    RunSpeciesExam();
    EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
    EXPECT_EQ(FindWindowWidget(1), nullptr);
}

TEST_F(SpeciesExamTest, BackButtonOnPageThreeJudgesItAndLeavesTheResultAtItsFirstEvent) {
    struct Case {
        int choiceOnPageThree;
        int rightCount;
    };
    for (const Case& c : {Case{ASKED[2], 3}, Case{0, 2}}) {
        FixDraw();
        ScriptedUser user;
        user.PickListEntry(42, ASKED[0])
            .Click(31)
            .PickListEntry(42, ASKED[1])
            .Click(31)
            .Then([] { ExpectPage(3); })
            .PickListEntry(42, c.choiceOnPageThree)
            .Click(99);
        // No action follows: the result page must close by itself.
        RunSpeciesExam();
        EXPECT_EQ(SpeciesExamRightCount, c.rightCount);
        EXPECT_EQ(LastEvent, EVENT_ACTIVATE) << "the result page was opened and left at its activation";
        EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
        EXPECT_EQ(FindWindowWidget(1), nullptr);
    }
}

} // namespace
