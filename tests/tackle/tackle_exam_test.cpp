#include "app/screen_dispatcher.h"
#include "content/content_tables.h"
#include "platform/message_boxes.h"
#include "screen/screen_codes.h"
#include "screen/screen_state.h"
#include "tackle/tackle_exam.h"
#include "tests/tackle/tackle_screen_fixture.h"

namespace {

constexpr int EXAM_TASK = 9;
constexpr int CONTROL_RESULT_LINE = 60;
constexpr const char* PASSED =
    "Prima. Sie haben den  Prüfungsabschnitt - Angelgeräte zusammenstellen - bestanden!!";
constexpr const char* NOT_PASSED =
    "Schade. Sie haben den Prüfungsabschnitt - Angelgeräte zusammenstellen - nicht bestanden";

class TackleExamTest : public TackleScreenTest {
protected:
    void SetUp() override { DrawNext({0, EXAM_TASK}); }

    static void ExpectNoFeedback() {
        EXPECT_EQ(OpenBox(), nullptr);
        EXPECT_EQ(MarkersShown(), 0);
        EXPECT_EQ(ControlText(CONTROL_LEAVE).toStdString(), "Zur Auswertung der Prüfung");
        EXPECT_EQ(FindControlWidget(CONTROL_RESULT_LINE), nullptr);
    }
    // The notice over the markers, before the button changes and before the result line.
    static void ExpectScoreNotice() {
        QMessageBox* box = OpenBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle().toStdString(), "Hinweis zu den berechneten Punkten");
        EXPECT_EQ(box->text().toStdString(),
                  "Bei der Punktevergabe wird angenommen, das Sie das Zubehör in der "
                  "richtigen Reihenfolge abgelegt haben");
        EXPECT_EQ(MarkersShown(), TACKLE_SLOT_COUNT);
        EXPECT_EQ(ControlText(CONTROL_LEAVE).toStdString(), "Zur Auswertung der Prüfung");
        EXPECT_EQ(FindControlWidget(CONTROL_RESULT_LINE), nullptr);
    }
    static void ExpectResultLine(int points) {
        EXPECT_EQ(ControlText(CONTROL_RESULT_LINE).toStdString(),
                  "Sie haben " + std::to_string(points) + " von möglichen 28 Punkten erreicht");
        EXPECT_EQ(ControlGeometry(CONTROL_RESULT_LINE), QRect(40, 500, 450, 50));
        EXPECT_EQ(ControlFont(CONTROL_RESULT_LINE).pixelSize(), 19);
        EXPECT_EQ(ControlText(CONTROL_LEAVE).toStdString(), "Zurück zum Hauptmenu");
        EXPECT_EQ(ControlGeometry(CONTROL_LEAVE), QRect(560, 520, 200, 40));
        EXPECT_EQ(TackleExamScore, points);
    }
    // The verdict comes once the screen window has gone.
    static void ExpectVerdict(const char* text) {
        EXPECT_EQ(FindWindowWidget(1), nullptr);
        QMessageBox* box = OpenBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle().toStdString(), "Prüfung");
        EXPECT_EQ(box->text().toStdString(), text);
    }
};

TEST_F(TackleExamTest, HandedInWithTheButtonJudgesOnceAndGivesTheVerdictAfterTheWindow) {
    const int rod = RightTackleOption(EXAM_TASK, 1);
    ScriptedUser user;
    user.Then([] {
            EXPECT_EQ(FindWindowWidget(1)->windowTitle().toStdString(),
                      "Prüfung Angelgeräte zusammenstellen");
            EXPECT_EQ(TaskLabelText(), "Aufgabe: " + TackleTaskList[EXAM_TASK]);
            EXPECT_EQ(FindControlWidget(30), nullptr);
            EXPECT_EQ(FindControlWidget(31), nullptr);
            ExpectNoFeedback();
        })
        .PickListEntry(SlotListControl(1), rod)
        .OpenList(SlotListControl(2))
        .CloseListUnchanged()
        .Click(SlotLabelControl(3))
        .Then([] {
            ExpectNoFeedback();
            EXPECT_EQ(TackleExamScore, 0);
        })
        .Click(CONTROL_LEAVE)
        .Then([] { ExpectScoreNotice(); })
        .AnswerMessageBox(MESSAGE_BOX_OK)
        .Then([] {
            ExpectResultLine(5);
            ExpectMarkers(RightIn({1}));
        })
        .PickListEntry(SlotListControl(2), RightTackleOption(EXAM_TASK, 2))
        .Click(SlotMarkerControl(2))
        .Then([] {
            ExpectResultLine(5);
            ExpectMarkers(RightIn({1}));
            EXPECT_EQ(OpenBox(), nullptr);
        })
        .Click(CONTROL_LEAVE)
        .Then([] { ExpectVerdict(NOT_PASSED); })
        .AnswerMessageBox(MESSAGE_BOX_OK);
    RunTackleExam();
    EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
    EXPECT_EQ(CountControls(), 0);
}

TEST_F(TackleExamTest, CloseBoxHandsInAndLeavesTheWindowOpenASecondOneLeaves) {
    ScriptedUser user;
    for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
        user.PickListEntry(SlotListControl(slot), RightTackleOption(EXAM_TASK, slot));
    }
    user.Then([] { ExpectNoFeedback(); })
        .CloseWindow(1)
        .Then([] {
            ExpectScoreNotice();
            EXPECT_NE(FindWindowWidget(1), nullptr);
        })
        .AnswerMessageBox(MESSAGE_BOX_OK)
        .Then([] {
            ExpectResultLine(28);
            SlotResults all{};
            all.fill(true);
            ExpectMarkers(all);
        })
        .CloseWindow(1)
        .Then([] { ExpectVerdict(PASSED); })
        .AnswerMessageBox(MESSAGE_BOX_OK);
    RunTackleExam();
    EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
}

TEST_F(TackleExamTest, NothingChosenScoresTheOrderPointsAndANewExamStartsAfresh) {
    for (int visit = 0; visit < 2; ++visit) {
        DrawNext({EXAM_TASK});
        ScriptedUser user;
        user.Then([] {
                ExpectNoFeedback();
                ExpectEveryListEmpty();
                EXPECT_EQ(TackleExamScore, 0);
            })
            .Click(CONTROL_LEAVE)
            .AnswerMessageBox(MESSAGE_BOX_OK)
            .Then([] {
                ExpectResultLine(2);
                ExpectMarkers(RightIn({}));
            })
            .Click(CONTROL_LEAVE)
            .Then([] { ExpectVerdict(NOT_PASSED); })
            .AnswerMessageBox(MESSAGE_BOX_OK);
        RunScreen(SelectScreen(SCREEN_TACKLE_EXAM));
        EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
    }
}

} // namespace
