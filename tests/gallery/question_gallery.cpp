// The question screens, each showing the longest question of its subject area.
#include "content/content_tables.h"
#include "questions/question_browser.h"
#include "questions/question_trainer.h"
#include "questions/theory_exam.h"
#include "screen/screen_state.h"
#include "tests/gallery/gallery.h"
#include "tests/support/scripted_user.h"

#include <gtest/gtest.h>

namespace {

// The question whose texts take the most room.
int LongestQuestion(int area) {
    int longest = 1;
    std::size_t most = 0;
    for (int question = 1; question <= AREA_QUESTION_COUNT[area]; ++question) {
        std::size_t length = 0;
        for (int field = FIELD_QUESTION_TEXT; field < FIELD_RIGHT_ANSWER; ++field) {
            length = std::max(length, QuestionBank[area][question][field].size());
        }
        if (length > most) {
            most = length;
            longest = question;
        }
    }
    return longest;
}

TEST(ScreenGallery, QuestionScreensWithTheLongestQuestions) {
    for (int area = 1; area <= SUBJECT_AREA_COUNT; ++area) {
        const int question = LongestQuestion(area);
        const QString suffix = QStringLiteral("-area%1-question%2").arg(area).arg(question);
        {
            ScriptedUser user;
            for (int step = 1; step < question; ++step) {
                user.Click(16);
            }
            user.Then([&] { Save("browser" + suffix); }).Click(99);
            ShowQuestionBrowser(area);
        }
        {
            ScriptedUser user;
            user.Then([&] {
                const int steps =
                    (question - CurrentItem + AREA_QUESTION_COUNT[area]) % AREA_QUESTION_COUNT[area];
                for (int step = 0; step < steps; ++step) {
                    user.Click(16);
                }
                user.Then([&] { Save("trainer" + suffix); }).Click(99);
            });
            ShowQuestionTrainer(area);
        }
    }
    ScriptedUser user;
    user.Click(13).Then([] { Save("exam-question"); }).Click(99).Then([] { Save("exam-result"); }).Click(99);
    RunTheoryExam();
}

} // namespace
