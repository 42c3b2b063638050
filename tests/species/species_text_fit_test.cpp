// Every line a species page shows must stand whole on one line of its 500 x 20 label, in the font
// it is shown in, as laid out for 96 dots per inch.
#include "content/content_tables.h"
#include "content/screen_fonts.h"
#include "platform/fonts.h"
#include "platform/qt_handles.h"
#include "species/species_exam.h"
#include "species/species_exam_result.h"

#include <QFontMetrics>
#include <climits>
#include <gtest/gtest.h>

namespace {

constexpr int LINE_WIDTH = 500;
constexpr int LINE_HEIGHT = 20;

class SpeciesTextFit : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        MakeScreenFonts();
        MakeContentTables();
        LoadContentTexts();
    }
    static void ExpectOneLine(int fontSlot, const std::string& text) {
        const QFontMetrics metrics(QtFontOf(GetFontHandle(fontSlot)));
        EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(text)), LINE_WIDTH) << text;
        EXPECT_LE(metrics.height(), LINE_HEIGHT) << text;
    }
};

TEST_F(SpeciesTextFit, NameSizeAndProtectionLinesOfEverySpecies) {
    for (int species = 1; species <= SPECIES_COUNT; ++species) {
        const SpeciesRow& row = SpeciesTable[static_cast<std::size_t>(species)];
        ExpectOneLine(FONT_8, row[FIELD_SPECIES_NAME]);
        ExpectOneLine(FONT_8, "Länge: " + row[FIELD_SIZE_TEXT]);
        ExpectOneLine(FONT_10_BOLD, "Länge: " + row[FIELD_SIZE_TEXT]);
        ExpectOneLine(FONT_8, "Schutzbestimmungen: " + row[FIELD_PROTECTION_TEXT]);
    }
}

TEST_F(SpeciesTextFit, VerdictAndResultLines) {
    for (const char* verdict : {"Richtige Lösung", "Falsche Lösung"}) {
        ExpectOneLine(FONT_12_BOLD, verdict);
    }
    const QFontMetrics metrics(QtFontOf(GetFontHandle(FONT_12)));
    for (int right : {0, 6}) {
        SpeciesExamRightCount = static_cast<std::int8_t>(right);
        for (const std::string& line : {SpeciesExamCountLine(), SpeciesExamVerdictLine()}) {
            const QRect box = metrics.boundingRect(QRect(0, 0, LINE_WIDTH, INT_MAX), Qt::TextWordWrap,
                                                   QString::fromStdString(line));
            EXPECT_LE(box.width(), LINE_WIDTH) << line;
            EXPECT_LE(box.height(), 100) << line;
        }
    }
}

} // namespace
