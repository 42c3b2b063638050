// Every question and answer must fit whole inside the 500 x 80 controls that show it, in the
// largest font it is shown in (12 points bold), as laid out for 96 dots per inch.
#include "content/content_tables.h"
#include "content/screen_fonts.h"
#include "platform/fonts.h"
#include "platform/qt_handles.h"
#include "questions/exam_result.h"

#include <QFontMetrics>
#include <climits>
#include <gtest/gtest.h>

namespace {

// The text area inside a 500 x 80 button: its face less the text margins.
constexpr int TEXT_WIDTH = 488;
constexpr int TEXT_HEIGHT = 76;

QRect LaidOut(int fontSlot, int width, const std::string& text) {
    const QFontMetrics metrics(QtFontOf(GetFontHandle(fontSlot)));
    return metrics.boundingRect(QRect(0, 0, width, INT_MAX), Qt::AlignHCenter | Qt::TextWordWrap,
                                QString::fromStdString(text));
}

TEST(QuestionTexts, FitTheirControlsInTwelvePointBold) {
    MakeScreenFonts();
    MakeContentTables();
    LoadContentTexts();
    for (int area = 1; area <= SUBJECT_AREA_COUNT; ++area) {
        for (int question = 1; question <= AREA_QUESTION_COUNT[area]; ++question) {
            for (int field = FIELD_QUESTION_TEXT; field < FIELD_RIGHT_ANSWER; ++field) {
                const std::string& text = QuestionBank[area][question][field];
                const QRect box = LaidOut(FONT_12_BOLD, TEXT_WIDTH, text);
                EXPECT_LE(box.width(), TEXT_WIDTH)
                    << "area " << area << ", question " << question << ": " << text;
                EXPECT_LE(box.height(), TEXT_HEIGHT)
                    << "area " << area << ", question " << question << ": " << text;
            }
        }
    }
}

TEST(ResultTexts, FitTheirLabels) {
    MakeScreenFonts();
    ExamResult.rightPerArea.fill(10);
    ExamResult.rightTotal = 60;
    for (const std::string& line : ExamScoreLines()) {
        EXPECT_LE(LaidOut(FONT_12_BOLD, 450, line).height(), 40) << line;
    }
    for (const char* failed : {"ja", "nein"}) {
        ExamResult.failed = failed;
        EXPECT_LE(LaidOut(FONT_14_BOLD, 550, ExamVerdictLine()).height(), 40) << ExamVerdictLine();
    }
}

} // namespace
