/*
 * Tests how the packed block is read into the tables. It checks which records the first texts of
 * each section land in, that edge blanks survive, that index 0 entries stay empty, and how option
 * numbers map to list elements. It also covers how the reader copes with a block that is cut
 * short, unterminated or too long, and how it decodes cp1252 bytes.
 */
#include "content/content_tables.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

class LoadedContent : public ::testing::Test {
protected:
    void SetUp() override {
        MakeContentTables();
        LoadContentTexts();
    }
};

TEST_F(LoadedContent, FirstTextsOfTheSectionsLandInRecordOne) {
    EXPECT_EQ(QuestionBank[1][1][FIELD_QUESTION_TEXT],
              "Welche Aufgaben erfüllen Rücken- und Afterflossen heimischer Fische?");
    EXPECT_EQ(QuestionBank[2][1][FIELD_QUESTION_TEXT], "Welche Arten gehören zu den Rundmäulern?");
    EXPECT_EQ(QuestionBank[2][1][FIELD_FIRST_ANSWER + 1], "b) Bach- und Flußneunaugen");
    EXPECT_EQ(QuestionBank[2][70][FIELD_RIGHT_ANSWER], "3");
    EXPECT_EQ(QuestionBank[6][1][FIELD_QUESTION_TEXT], "Was versteht man unter einem Mindestmaß?");
    EXPECT_EQ(SpeciesTable[1][FIELD_PICTURE_FILE], "fisch09.jpg");
    // rfind at position 0 checks that the task begins with this text.
    EXPECT_EQ(TackleTaskList[1].rfind("Stellen Sie eine beringte leichte Angelrute", 0), 0U);
}

TEST_F(LoadedContent, BlanksAtTheEdgesOfTextsAreKept) {
    EXPECT_EQ(QuestionBank[3][47][FIELD_FIRST_ANSWER + 2], " c) Ja, weil solche Abwässer stark faulen ");
    EXPECT_EQ(QuestionBank[3][1][FIELD_QUESTION_TEXT].back(), ' ');
    // The two blanks after "Aal" are kept as stored, not trimmed.
    EXPECT_EQ(SpeciesTable[1][FIELD_SPECIES_NAME], "Aal  ");
    EXPECT_EQ(SpeciesTable[4][FIELD_SPECIES_NAME], "Bachforelle");
}

// Row 0 of each area, field 0 of each row, species row 0, task 0 and option element 0 are never
// filled, because numbering starts at 1 throughout.
TEST_F(LoadedContent, RowZeroFieldZeroAndElementZeroStayEmpty) {
    for (int area = 1; area <= SUBJECT_AREA_COUNT; ++area) {
        for (const std::string& field : QuestionBank[area][0]) {
            EXPECT_TRUE(field.empty());
        }
        for (const QuestionRow& row : QuestionBank[area]) {
            EXPECT_TRUE(row[0].empty());
        }
    }
    for (const SpeciesRow& row : SpeciesTable) {
        EXPECT_TRUE(row[0].empty());
    }
    EXPECT_TRUE(SpeciesTable[0][FIELD_SPECIES_NAME].empty());
    EXPECT_TRUE(TackleTaskList[0].empty());
    for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
        EXPECT_TRUE(TackleOptionList[slot][0].empty());
    }
}

TEST_F(LoadedContent, OptionNumberKIsElementKPlusOne) {
    // Slot 1 has eleven elements: 0 and 1 empty, and nine options at elements 2 to 10. Slot 15's
    // five elements hold three options, the third at element 4.
    EXPECT_EQ(TackleOptionList[1].size(), 11U);
    EXPECT_TRUE(TackleOptionList[1][1].empty()) << "the entry for nothing chosen";
    EXPECT_EQ(TackleOptionList[1][2], "Beringte Rute, Wurfgew. bis 20 g, Länge 4-7 m");
    EXPECT_EQ(TackleOptionList[1][10], "Brandungsrute, Wurfgew. 100-250 g, Länge 3,60 - 5,00 m");
    EXPECT_EQ(TackleOptionList[15].size(), 5U);
    EXPECT_EQ(TackleOptionList[15][4], "entfällt");
}

TEST_F(LoadedContent, CursorEndsJustPastTheLastText) {
    // After a full load the cursor stands exactly at the block's end.
    EXPECT_EQ(ContentCursor, ContentTexts.size);
    EXPECT_EQ(ContentTexts.bytes[ContentTexts.size - 1], 0);
}

// A block cut short or with texts to spare is read without reading beyond it.
TEST(ContentReader, ReadsADamagedBlockSafely) {
    // A 100-byte copy still holds the first question's 68 characters and their zero, but area 2's
    // first text lies beyond it and stays empty.
    const std::vector<unsigned char> shortBlock(ContentTexts.bytes, ContentTexts.bytes + 100);
    // The copy keeps the real block's other members; only bytes and size change.
    ContentBlock damaged = ContentTexts;
    damaged.bytes = shortBlock.data();
    damaged.size = shortBlock.size();
    MakeContentTables();
    LoadContentTextsFrom(damaged);
    EXPECT_EQ(QuestionBank[1][1][FIELD_QUESTION_TEXT],
              "Welche Aufgaben erfüllen Rücken- und Afterflossen heimischer Fische?");
    EXPECT_TRUE(QuestionBank[2][1][FIELD_QUESTION_TEXT].empty());
    EXPECT_TRUE(TackleOptionList[15][4].empty());
    // The cursor stops at the block's end instead of running past it.
    EXPECT_EQ(ContentCursor, damaged.size);

    // The last text without its zero byte ends at the end of the block.
    std::vector<unsigned char> unterminated(ContentTexts.bytes, ContentTexts.bytes + ContentTexts.size - 1);
    damaged.bytes = unterminated.data();
    damaged.size = unterminated.size();
    LoadContentTextsFrom(damaged);
    EXPECT_EQ(TackleOptionList[15][4], "entfällt");

    std::vector<unsigned char> longer(ContentTexts.bytes, ContentTexts.bytes + ContentTexts.size);
    const std::string extra = "überzählig";
    longer.insert(longer.end(), extra.begin(), extra.end());
    longer.push_back(0);
    damaged.bytes = longer.data();
    damaged.size = longer.size();
    // The extra text after the last expected one is left unread, so the cursor ends before the
    // size.
    LoadContentTextsFrom(damaged);
    EXPECT_EQ(TackleOptionList[15][4], "entfällt");
    EXPECT_LT(ContentCursor, damaged.size);
}

TEST(ContentReader, DecodesEveryCp1252Character) {
    const unsigned char text[] = {'M',  'a',  0xdf, ' ',  0xe4, 0xf6, 0xfc, 0xc4,
                                  0xd6, 0xdc, ' ',  0xb0, ' ',  0x80, 0};
    // Fifteen bytes ending in a zero, with the third member left empty.
    const ContentBlock block{text, sizeof text, {}};
    ContentCursor = 0;
    std::string field = "alt";
    // The field is overwritten, not appended to, so "alt" disappears.
    FetchNextContentText(block, field);
    EXPECT_EQ(field, "Maß äöüÄÖÜ ° €");
    // With the cursor now at the block's end, a further fetch yields the empty string.
    FetchNextContentText(block, field);
    EXPECT_EQ(field, "");
}

} // namespace
