#include "platform/random_numbers.h"
#include "questions/exam_paper.h"
#include "questions/question_trainer.h"
#include "screen/screen_codes.h"
#include "screen/screen_state.h"
#include "tests/support/screen_fixture.h"

#include <vector>

namespace {

constexpr int AREA = 5; // 38 questions

class QuestionTrainerTest : public ScreenTest {
protected:
    static int RightButton(int question) {
        return 11 + std::stoi(QuestionBank[AREA][question][FIELD_RIGHT_ANSWER]);
    }
    static int WrongButton(int question) { return RightButton(question) == 12 ? 13 : 12; }
    static std::string QuestionShown() { return ControlText(11).toStdString(); }
};

TEST_F(QuestionTrainerTest, ShowsTheStartQuestionWithItsFontsAndTitle) {
    ScriptedUser user;
    user.Then([] {
            EXPECT_EQ(FindWindowWidget(1)->windowTitle().toStdString(), "Gerätekunde");
            EXPECT_GE(CurrentItem, 2);
            EXPECT_LE(CurrentItem, 37);
            EXPECT_EQ(QuestionShown(), QuestionBank[AREA][CurrentItem][FIELD_QUESTION_TEXT]);
            EXPECT_EQ(ControlText(14).toStdString(), QuestionBank[AREA][CurrentItem][FIELD_FIRST_ANSWER + 2]);
            EXPECT_TRUE(IsFont12Bold(11));
            EXPECT_EQ(ControlFont(12).pixelSize(), 16);
            EXPECT_FALSE(ControlFont(12).bold());
            EXPECT_EQ(ControlGeometry(14), QRect(30, 350, 500, 80));
            EXPECT_TRUE(IsFont8(15));
        })
        .CloseWindow(1);
    ShowQuestionTrainer(AREA);
    EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
    EXPECT_EQ(ChosenAnswer, ANSWER_NONE);
}

TEST_F(QuestionTrainerTest, JudgesAnswersWithTheirClipsAndMovesOnAfterARightOne) {
    ScriptedUser user;
    int start = 0;
    user.Then([&] {
        start = CurrentItem;
        SilenceClips();
        user.Click(WrongButton(start)).Then([&] {
            EXPECT_TRUE(Playing(SOUND_WRONG_ANSWER));
            EXPECT_FALSE(Playing(SOUND_RIGHT_ANSWER));
            EXPECT_EQ(CurrentItem, start) << "a wrong answer stays";
            SilenceClips();
            user.Click(RightButton(start)).Then([&] {
                EXPECT_TRUE(Playing(SOUND_RIGHT_ANSWER));
                EXPECT_FALSE(Playing(SOUND_WRONG_ANSWER));
                EXPECT_EQ(CurrentItem, start + 1);
                EXPECT_EQ(QuestionShown(), QuestionBank[AREA][start + 1][FIELD_QUESTION_TEXT]);
                SilenceClips();
                user.Click(11).Then([&] {
                    EXPECT_FALSE(Playing(SOUND_RIGHT_ANSWER) || Playing(SOUND_WRONG_ANSWER));
                    EXPECT_EQ(CurrentItem, start + 1);
                });
                user.Click(99);
            });
        });
    });
    ShowQuestionTrainer(AREA);
    EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
}

TEST_F(QuestionTrainerTest, PagingWrapsARightAnswerOnTheLastQuestionStays) {
    ScriptedUser user;
    user.Then([&] {
        for (int question = CurrentItem; question < 38; ++question) {
            user.Click(16);
        }
        user.Then([] { EXPECT_EQ(CurrentItem, 38); })
            .Click(16)
            .Then([] { EXPECT_EQ(CurrentItem, 1) << "next on the last question shows the first"; })
            .Click(15)
            .Then([&] {
                EXPECT_EQ(CurrentItem, 38) << "previous on the first question shows the last";
                SilenceClips();
                user.Click(RightButton(38)).Then([] {
                    EXPECT_TRUE(Playing(SOUND_RIGHT_ANSWER));
                    EXPECT_EQ(CurrentItem, 38);
                    EXPECT_EQ(QuestionShown(), QuestionBank[AREA][38][FIELD_QUESTION_TEXT]);
                });
                user.Click(99);
            });
    });
    ShowQuestionTrainer(AREA);
}

} // namespace
