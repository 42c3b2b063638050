#include "app/main_menu.h"
#include "questions/question_browser.h"
#include "screen/screen_codes.h"
#include "screen/screen_state.h"
#include "tests/support/screen_fixture.h"

namespace {

constexpr int AREA = 5; // 38 questions

class QuestionBrowserTest : public ScreenTest {};

std::string QuestionShown() {
    return ControlText(11).toStdString();
}

TEST_F(QuestionBrowserTest, OpensOnTheFirstQuestionWithTitleAndMarks) {
    ScriptedUser user;
    user.Then([] {
            EXPECT_EQ(FindWindowWidget(1)->windowTitle().toStdString(),
                      "Gerätekunde - Fragen und Antworten anschauen");
            EXPECT_EQ(QuestionShown(), QuestionBank[AREA][1][FIELD_QUESTION_TEXT]);
            EXPECT_EQ(ControlText(12).toStdString(), QuestionBank[AREA][1][FIELD_FIRST_ANSWER]);
            EXPECT_EQ(ControlText(15), QStringLiteral("<== Vorherige Frage"));
            EXPECT_EQ(ControlText(16), QString::fromUtf8("Nächste Frage ==>"));
            EXPECT_EQ(ControlText(99), QStringLiteral("Zurück zum Hauptmenu"));
            EXPECT_TRUE(IsFont12Bold(11));
            EXPECT_EQ(ControlGeometry(11), QRect(40, 30, 500, 80));
        })
        .Click(99);
    ShowQuestionBrowser(AREA);
    EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
    EXPECT_EQ(FindWindowWidget(1), nullptr);
}

TEST_F(QuestionBrowserTest, TitlesAreTheirOwnTexts) {
    const char* titles[] = {"",
                            "Allgemeine Fischkunde - Fragen und Antworten anschauen",
                            "Spezielle Fischkunde - Fragen und Antworten anschauen",
                            "Gewässerkunde und Fischhege - Fragen und Antworten anschauen",
                            "Natur und Tierschutz - Fragen und Antworten anschauen",
                            "Gerätekunde - Fragen und Antworten anschauen",
                            "Gesetzteskunde - Fragen und Antworten anschauen"};
    for (int area = 1; area <= 6; ++area) {
        ScriptedUser user;
        user.Then([&] { EXPECT_EQ(FindWindowWidget(1)->windowTitle().toStdString(), titles[area]); })
            .CloseWindow(1);
        ShowQuestionBrowser(area);
        EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU) << "the close box leaves like the back button";
    }
}

TEST_F(QuestionBrowserTest, PagingStopsAtBothEndsAndRedraws) {
    ScriptedUser user;
    int drawn = 0;
    user.Then([&] { drawn = CountCreations(11); }).Click(15).Then([&] {
        EXPECT_EQ(QuestionShown(), QuestionBank[AREA][1][FIELD_QUESTION_TEXT]);
        EXPECT_GT(CountCreations(11), drawn) << "the page is drawn again";
    });
    for (int step = 1; step < AREA_QUESTION_COUNT[AREA]; ++step) {
        user.Click(16);
    }
    user.Then([] { EXPECT_EQ(QuestionShown(), QuestionBank[AREA][38][FIELD_QUESTION_TEXT]); })
        .Click(16)
        .Then([] {
            EXPECT_EQ(QuestionShown(), QuestionBank[AREA][38][FIELD_QUESTION_TEXT]);
            EXPECT_EQ(CurrentItem, 38);
        })
        .Click(99);
    ShowQuestionBrowser(AREA);
}

// The arrow and the bold font go with the right answer and nothing of the page before remains.
TEST_F(QuestionBrowserTest, RightAnswerMarksFollowThePage) {
    int area = 0;
    int question = 0;
    for (int a = 1; a <= SUBJECT_AREA_COUNT && question == 0; ++a) {
        for (int q = 1; q < AREA_QUESTION_COUNT[a] && question == 0; ++q) {
            if (QuestionBank[a][q][FIELD_RIGHT_ANSWER] == "2" &&
                QuestionBank[a][q + 1][FIELD_RIGHT_ANSWER] == "1") {
                area = a;
                question = q;
            }
        }
    }
    ASSERT_NE(question, 0) << "no question with right answer 2 followed by one with 1";
    ScriptedUser user;
    for (int step = 1; step < question; ++step) {
        user.Click(16);
    }
    user.Then([] {
            EXPECT_TRUE(IsFont12Bold(13));
            EXPECT_TRUE(IsFont8(12));
            EXPECT_TRUE(IsFont8(14));
            EXPECT_TRUE(ShowsPicture(23, PICTURE_RIGHT_ANSWER_ARROW));
            EXPECT_EQ(ControlGeometry(23), QRect(560, 250, 80, 80));
            EXPECT_TRUE(ShowsPicture(22, PICTURE_WRONG_ANSWER_SIGN));
            EXPECT_TRUE(ShowsPicture(24, PICTURE_WRONG_ANSWER_SIGN));
        })
        .Click(16)
        .Then([] {
            EXPECT_TRUE(IsFont12Bold(12));
            EXPECT_TRUE(IsFont8(13));
            EXPECT_TRUE(ShowsPicture(22, PICTURE_RIGHT_ANSWER_ARROW));
            EXPECT_EQ(ControlGeometry(22), QRect(560, 150, 80, 80));
            EXPECT_TRUE(ShowsPicture(23, PICTURE_WRONG_ANSWER_SIGN));
        })
        .Click(99);
    ShowQuestionBrowser(area);
}

TEST_F(QuestionBrowserTest, AClickOnAMarkRedrawsAClickOnALabelDoesNothing) {
    ScriptedUser user;
    int drawn = 0;
    user.Then([&] { drawn = CountCreations(12); })
        .Click(12)
        .Click(11)
        .Then([&] { EXPECT_EQ(CountCreations(12), drawn) << "a label raises no event"; })
        .Click(23)
        .Then([&] {
            EXPECT_GT(CountCreations(12), drawn) << "a mark's click draws the page again";
            EXPECT_EQ(CurrentItem, 1);
        })
        .Click(99);
    ShowQuestionBrowser(AREA);
}

// "Programm beenden" stands where "Zurück zum Hauptmenu" stood: the second press of a quick
// double-click on the back button must not end the program.
TEST_F(QuestionBrowserTest, DoubleClickOnBackLeavesTheProgramAtTheMainMenu) {
    ScriptedUser user;
    user.DoubleClick(99)
        .Then([] {
            ASSERT_NE(FindWindowWidget(1), nullptr);
            EXPECT_EQ(FindWindowWidget(1)->windowTitle().toStdString(),
                      "Hauptmenu Kellvarn für Nordrhein Westfalen");
        })
        .Click(SCREEN_QUESTION_BROWSER_BASE + AREA);
    ShowQuestionBrowser(AREA);
    ASSERT_EQ(ScreenCode, SCREEN_MAIN_MENU);
    ShowMainMenu();
    EXPECT_EQ(ScreenCode, SCREEN_QUESTION_BROWSER_BASE + AREA);
}

} // namespace
