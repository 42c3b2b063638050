/*
 * Checks how the exam paper is drawn from the question bank. The content tables, texts and paper
 * are made once for the whole suite; BuildExamPaper then fills ExamPaper anew on each call. Area a
 * takes paper rows 10(a−1)+1 to 10(a−1)+10, so area 3 takes rows 21 to 30. QuestionOf finds which
 * bank question a paper row came from by comparing question texts.
 */
#include "content/content_tables.h"
#include "platform/random_numbers.h"
#include "questions/exam_paper.h"

#include <gtest/gtest.h>
#include <map>

namespace {

class ExamPaperTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        MakeContentTables();
        LoadContentTexts();
        MakeExamPaper();
    }
    // Seeding before every test gives each test the same draws, whatever order the tests run in.
    void SetUp() override { SeedRandomGeneratorForTesting(4711); }

    // The question of the area whose texts a row holds; 0 if none.
    static int QuestionOf(int area, const QuestionRow& row) {
        // Only the question text is compared. If two questions of an area had the same text, the
        // lower number would be returned.
        for (int question = 1; question <= AREA_QUESTION_COUNT[area]; ++question) {
            if (QuestionBank[area][question][FIELD_QUESTION_TEXT] == row[FIELD_QUESTION_TEXT]) {
                return question;
            }
        }
        return 0;
    }
};

TEST_F(ExamPaperTest, EveryAreaGetsTenDifferentQuestionsInAscendingOrderUnanswered) {
    for (int paper = 0; paper < 50; ++paper) {
        // Answers left by an examination before must not survive.
        for (QuestionRow& row : ExamPaper) {
            // Every row is first given the answer "2", so an unchanged row would show up in the
            // check for "0" below.
            row[FIELD_GIVEN_ANSWER] = "2";
        }
        BuildExamPaper();
        for (int area = 1; area <= SUBJECT_AREA_COUNT; ++area) {
            int previous = 0;
            for (int k = 1; k <= EXAM_QUESTIONS_PER_AREA; ++k) {
                const QuestionRow& row = ExamPaper[static_cast<std::size_t>(10 * (area - 1) + k)];
                const int question = QuestionOf(area, row);
                ASSERT_NE(question, 0) << "row " << 10 * (area - 1) + k << " is no question of area " << area;
                EXPECT_GT(question, previous) << "ascending and without repeats";
                previous = question;
                EXPECT_EQ(row[FIELD_GIVEN_ANSWER], "0");
                for (int field = FIELD_QUESTION_TEXT; field <= FIELD_RIGHT_ANSWER; ++field) {
                    EXPECT_EQ(row[field], QuestionBank[area][question][field]);
                }
            }
        }
    }
}

TEST_F(ExamPaperTest, CopiesTheTextsExactlyAndLeavesTheBankAlone) {
    const QuestionRow stored = QuestionBank[3][47];
    bool drawn = false;
    // Builds at most 500 papers, stopping at the first one that drew question 47 of area 3.
    for (int paper = 0; paper < 500 && !drawn; ++paper) {
        BuildExamPaper();
        for (int row = 21; row <= 30; ++row) {
            if (ExamPaper[static_cast<std::size_t>(row)][FIELD_QUESTION_TEXT] ==
                stored[FIELD_QUESTION_TEXT]) {
                drawn = true;
                EXPECT_EQ(ExamPaper[static_cast<std::size_t>(row)][4],
                          " c) Ja, weil solche Abwässer stark faulen ");
                // Writing to the paper's copy must leave the bank row unchanged, which the last
                // check compares.
                ExamPaper[static_cast<std::size_t>(row)][4] = "changed on the paper";
            }
        }
    }
    ASSERT_TRUE(drawn) << "question 47 of area 3 never came up";
    EXPECT_EQ(QuestionBank[3][47], stored);
}

// Every question of an area comes up in about 10 of n papers, the first and the last included.
TEST_F(ExamPaperTest, EveryQuestionComesUpEquallyOften) {
    constexpr int papers = 4000;
    std::map<int, std::map<int, int>> seen;
    for (int paper = 0; paper < papers; ++paper) {
        BuildExamPaper();
        for (int area : {4, 5}) {
            for (int k = 1; k <= EXAM_QUESTIONS_PER_AREA; ++k) {
                ++seen[area][QuestionOf(area, ExamPaper[static_cast<std::size_t>(10 * (area - 1) + k)])];
            }
        }
    }
    // 0.1 % points of chi-square for 41 and 37 degrees of freedom.
    const std::map<int, double> limit{{4, 74.74}, {5, 69.35}};
    for (int area : {4, 5}) {
        const int count = AREA_QUESTION_COUNT[area];
        const double expected = papers * 10.0 / count;
        double chiSquare = 0.0;
        for (int question = 1; question <= count; ++question) {
            const double difference = seen[area][question] - expected;
            chiSquare += difference * difference / expected;
        }
        // The loop above reads only keys 1 to count, so a key 0 can only come from a row that
        // QuestionOf could not match.
        EXPECT_EQ(seen[area].count(0), 0U);
        EXPECT_GT(seen[area][1], 0);
        EXPECT_GT(seen[area][count], 0);
        EXPECT_LT(chiSquare, limit.at(area)) << "area " << area;
    }
}

} // namespace
