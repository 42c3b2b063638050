#include "platform/message_boxes.h"
#include "questions/exam_paper.h"
#include "questions/exam_result.h"
#include "questions/theory_exam.h"
#include "screen/screen_codes.h"
#include "screen/screen_state.h"
#include "tests/support/screen_fixture.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class TheoryExamTest : public ScreenTest {
protected:
    static bool ShowsRow(int row) {
        return ControlText(11).toStdString() ==
                   ExamPaper[static_cast<std::size_t>(row)][FIELD_QUESTION_TEXT] &&
               ControlText(7).toStdString() == "Frage Nummer: " + std::to_string(row);
    }
    static void ExpectChosenMarks(int chosen) {
        EXPECT_TRUE(ShowsPicture(20, chosen == 0 ? PICTURE_UNANSWERED_CROSS : PICTURE_ANSWERED_TICK));
        for (int answer = 1; answer <= 3; ++answer) {
            EXPECT_TRUE(
                ShowsPicture(29 + answer, answer == chosen ? PICTURE_CHOSEN_ANSWER_ARROW : PICTURE_BLANK))
                << "mark of answer " << answer;
        }
    }
};

TEST_F(TheoryExamTest, FirstPageShowsRowOneUnanswered) {
    ScriptedUser user;
    user.Then([] {
            EXPECT_EQ(FindWindowWidget(1)->windowTitle().toStdString(), "Theoretische Prüfung");
            EXPECT_TRUE(ShowsRow(1));
            ExpectChosenMarks(0);
            EXPECT_EQ(ControlGeometry(20), QRect(550, 40, 85, 80)) << "the cross at its own size";
            EXPECT_EQ(ControlGeometry(30), QRect(550, 150, 1, 1));
            EXPECT_EQ(ControlText(99).toStdString(), "Zur Auswertung der Prüfung");
            EXPECT_EQ(ControlFont(11).pixelSize(), 16);
            EXPECT_EQ(ControlFont(7).pixelSize(), 16);
        })
        .CloseWindow(1)
        .Then([] {
            EXPECT_EQ(FindWindowWidget(1)->windowTitle().toStdString(),
                      "Theoretische Prüfung - Prüfungsergebnis");
            EXPECT_EQ(ControlText(7).toStdString(), "Gesamtzahl der richtigen Antworten: 0");
            EXPECT_EQ(ControlText(8).toStdString(),
                      "Sie haben die theoretische Prüfung leider NICHT bestanden");
        })
        .Click(99);
    RunTheoryExam();
    EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
    EXPECT_EQ(FindWindowWidget(1), nullptr);
}

TEST_F(TheoryExamTest, AnswersAreRecordedReplacedAndShownAgainWithoutWrapping) {
    ScriptedUser user;
    user.Click(15).Then([] { EXPECT_TRUE(ShowsRow(1)) << "no wrap before row 1"; });
    for (int row = 1; row < 5; ++row) {
        user.Click(16);
    }
    user.Click(13)
        .Then([] {
            EXPECT_TRUE(ShowsRow(5));
            EXPECT_EQ(ExamPaper[5][FIELD_GIVEN_ANSWER], "2");
            ExpectChosenMarks(2);
            EXPECT_EQ(ControlGeometry(31), QRect(550, 250, 80, 80));
        })
        .Click(14)
        .Then([] {
            EXPECT_EQ(ExamPaper[5][FIELD_GIVEN_ANSWER], "3");
            ExpectChosenMarks(3);
        })
        .Click(16)
        .Then([] {
            EXPECT_TRUE(ShowsRow(6));
            ExpectChosenMarks(0);
        })
        .Click(15)
        .Then([] {
            EXPECT_TRUE(ShowsRow(5));
            ExpectChosenMarks(3);
        });
    for (int row = 5; row < 60; ++row) {
        user.Click(16);
    }
    user.Click(16).Then([] { EXPECT_TRUE(ShowsRow(60)) << "no wrap after row 60"; }).Click(99).Click(99);
    RunTheoryExam();
}

// Answers every item of the paper so that area a has right[a] right answers.
void AnswerPaper(const std::array<int, 7>& right) {
    for (int area = 1; area <= 6; ++area) {
        for (int k = 1; k <= 10; ++k) {
            QuestionRow& item = ExamPaper[static_cast<std::size_t>(10 * (area - 1) + k)];
            const std::string& correct = item[FIELD_RIGHT_ANSWER];
            item[FIELD_GIVEN_ANSWER] = k <= right[static_cast<std::size_t>(area)] ? correct
                                       : correct == "1"                           ? "2"
                                                                                  : "1";
        }
    }
}

TEST_F(TheoryExamTest, EvaluationCountsPerAreaAndNeedsBothThresholds) {
    struct Case {
        std::array<int, 7> right;
        bool passed;
    };
    const Case cases[] = {
        {{0, 10, 10, 10, 10, 10, 10}, true}, {{0, 10, 10, 7, 6, 6, 6}, true},
        {{0, 10, 10, 10, 10, 10, 5}, false}, {{0, 8, 8, 7, 7, 7, 7}, false},
        {{0, 0, 0, 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        BuildExamPaper();
        AnswerPaper(c.right);
        EvaluateExamPaper();
        int total = 0;
        for (int area = 1; area <= 6; ++area) {
            EXPECT_EQ(ExamResult.rightPerArea[static_cast<std::size_t>(area)],
                      c.right[static_cast<std::size_t>(area)]);
            total += c.right[static_cast<std::size_t>(area)];
        }
        EXPECT_EQ(ExamResult.rightTotal, total);
        EXPECT_EQ(ExamResult.failed, c.passed ? "nein" : "ja");
    }
    BuildExamPaper();
    EvaluateExamPaper();
    EXPECT_EQ(ExamResult.rightTotal, 0) << "unanswered items count as wrong";
}

TEST_F(TheoryExamTest, ResultLinesAreExact) {
    BuildExamPaper();
    AnswerPaper({0, 10, 10, 7, 6, 6, 6});
    EvaluateExamPaper();
    const std::array<std::string, 7> expected{"Richtige Antworten Allgemeine Fischkunde: 10",
                                              "Richtige Antworten Spezielle Fischkunde: 10",
                                              "Richtige Antworten Gewässerkunde und Fischhege: 7",
                                              "Richtige Antworten Natur- und Tierschutz: 6",
                                              "Richtige Antworten Gerätekunde: 6",
                                              "Richtige Antworten Gesetzteskunde: 6",
                                              "Gesamtzahl der richtigen Antworten: 45"};
    EXPECT_EQ(ExamScoreLines(), expected);
    EXPECT_EQ(ExamVerdictLine(), "Sie haben die theoretische Prüfung bestanden");
}

TEST_F(TheoryExamTest, OptionsAnswersWithANoticeAnyNumberOfTimes) {
    ScriptedUser user;
    user.Click(99);
    for (int time = 0; time < 3; ++time) {
        user.Click(97)
            .Then([] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->windowTitle().toStdString(), "Information");
                EXPECT_EQ(box->text().toStdString(), "Funktion wird nicht unterstützt");
            })
            .AnswerMessageBox(MESSAGE_BOX_OK)
            .Then([] {
                EXPECT_EQ(FindWindowWidget(1)->windowTitle().toStdString(),
                          "Theoretische Prüfung - Prüfungsergebnis");
                EXPECT_TRUE(IsFont12Bold(1));
                EXPECT_EQ(ControlFont(8).pixelSize(), 19);
            });
    }
    user.CloseWindow(1);
    RunTheoryExam();
    EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
}

// The second press of a quick double-click on the hand-in button lands on the result page's back
// button, which stands at the same place: it must not leave the result unseen.
TEST_F(TheoryExamTest, DoubleClickOnHandInLeavesTheResultShown) {
    ScriptedUser user;
    user.DoubleClick(99)
        .Then([] {
            ASSERT_NE(FindWindowWidget(1), nullptr);
            EXPECT_EQ(FindWindowWidget(1)->windowTitle().toStdString(),
                      "Theoretische Prüfung - Prüfungsergebnis");
        })
        .Click(99);
    RunTheoryExam();
    EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
}

} // namespace
