/*
 * Checks the loaded question bank, species table and tackle option lists against rules the content
 * must keep. It requires every record to be filled and right answers to be spread over the three
 * letters. It also requires that no question repeats in an area, that blanks at text edges occur
 * only in the few stored places, that chosen records and protection texts match exactly, and that
 * the count of species names with trailing blanks is fixed. Each test starts from tables that the
 * fixture builds and loads afresh.
 */
#include "content/content_tables.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {

class ContentInvariants : public ::testing::Test {
protected:
    // The tables are built before loading, so each test sees texts freshly read into them rather
    // than what an earlier test left behind.
    void SetUp() override {
        MakeContentTables();
        LoadContentTexts();
    }
};

TEST_F(ContentInvariants, EveryRecordIsFilled) {
    for (int area = 1; area <= SUBJECT_AREA_COUNT; ++area) {
        // Each area has one record more than it has questions, because record 0 is never filled
        // and questions are numbered from 1.
        ASSERT_EQ(QuestionBank[area].size(), static_cast<std::size_t>(AREA_QUESTION_COUNT[area]) + 1);
        for (int question = 1; question <= AREA_QUESTION_COUNT[area]; ++question) {
            // Fields run from the question text through the three answers to the right answer;
            // field 0 before them stays empty.
            for (int field = FIELD_QUESTION_TEXT; field <= FIELD_RIGHT_ANSWER; ++field) {
                EXPECT_FALSE(QuestionBank[area][question][field].empty())
                    << area << "/" << question << "/" << field;
            }
        }
    }
    for (int species = 1; species <= SPECIES_COUNT; ++species) {
        for (int field = FIELD_PICTURE_FILE; field <= FIELD_PROTECTION_TEXT; ++field) {
            EXPECT_FALSE(SpeciesTable[species][field].empty()) << species << "/" << field;
        }
    }
    for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
        // Element 1 of each option list is the empty entry for nothing chosen, so the options sit
        // at elements 2 to count+1, and only those must be filled.
        for (int element = 2; element <= SLOT_OPTION_COUNT[slot] + 1; ++element) {
            EXPECT_FALSE(TackleOptionList[slot][element].empty()) << slot << "/" << element;
        }
    }
}

// No letter is the right one often enough to be guessed.
TEST_F(ContentInvariants, RightAnswersAreSpreadInEveryArea) {
    for (int area = 1; area <= SUBJECT_AREA_COUNT; ++area) {
        std::map<std::string, int> count;
        for (int question = 1; question <= AREA_QUESTION_COUNT[area]; ++question) {
            // A letter that never occurs gets count 0 from the map lookup below, so a letter that
            // is never right yields a share of 0 and fails.
            ++count[QuestionBank[area][question][FIELD_RIGHT_ANSWER]];
        }
        for (const char* right : {"1", "2", "3"}) {
            // Area 1 has 51 questions. There, 15 right answers give 29.4 percent and pass, while
            // 14 give 27.5 and 20 give 39.2, and both fail.
            const double share = 100.0 * count[right] / AREA_QUESTION_COUNT[area];
            EXPECT_GE(share, 28.0) << "area " << area << ", answer " << right;
            EXPECT_LE(share, 39.0) << "area " << area << ", answer " << right;
        }
    }
}

TEST_F(ContentInvariants, NoQuestionIsAskedTwiceInAnArea) {
    for (int area = 1; area <= SUBJECT_AREA_COUNT; ++area) {
        std::set<std::string> seen;
        for (int question = 1; question <= AREA_QUESTION_COUNT[area]; ++question) {
            // insert reports false in .second when the exact text is already in the set, which
            // flags the second occurrence.
            EXPECT_TRUE(seen.insert(QuestionBank[area][question][FIELD_QUESTION_TEXT]).second)
                << "area " << area << ", question " << question;
        }
    }
}

// Blanks at the edges of texts: only where the stored texts of area 3 have them.
TEST_F(ContentInvariants, BlanksAtTheEdgesOnlyWhereStored) {
    // Pairs of question number and field in area 3 whose text ends in one blank.
    // FIELD_RIGHT_ANSWER - 1 is the third answer, as the fixed rows below show.
    const std::set<std::pair<int, int>> trailingBlank{
        {1, FIELD_QUESTION_TEXT},    {6, FIELD_QUESTION_TEXT},  {14, FIELD_QUESTION_TEXT},
        {40, FIELD_QUESTION_TEXT},   {49, FIELD_QUESTION_TEXT}, {12, FIELD_RIGHT_ANSWER - 1},
        {47, FIELD_RIGHT_ANSWER - 1}};
    for (int area = 1; area <= SUBJECT_AREA_COUNT; ++area) {
        for (int question = 1; question <= AREA_QUESTION_COUNT[area]; ++question) {
            // The right answer field is left out; only the question text and the three answers are
            // checked.
            for (int field = FIELD_QUESTION_TEXT; field < FIELD_RIGHT_ANSWER; ++field) {
                const std::string& text = QuestionBank[area][question][field];
                const bool endsBlank = area == 3 && trailingBlank.count({question, field}) == 1;
                // Only the third answer of question 47 in area 3 begins with a blank, and it is
                // also listed as ending with one.
                const bool beginsBlank = area == 3 && question == 47 && field == FIELD_RIGHT_ANSWER - 1;
                // back() and front() need a non-empty text, which EveryRecordIsFilled checks for
                // every record.
                EXPECT_EQ(text.back() == ' ', endsBlank) << "area " << area << ", question " << question;
                EXPECT_EQ(text.front() == ' ', beginsBlank) << "area " << area << ", question " << question;
                if (endsBlank) {
                    // A stored trailing blank is single: the character before it must not be a
                    // blank too.
                    EXPECT_NE(text[text.size() - 2], ' ') << "one blank only";
                }
            }
        }
    }
}

TEST_F(ContentInvariants, FixedQuestionsStandAsStored) {
    // A record compared whole against the bank, including its empty field 0.
    struct Fixed {
        int area;
        int question;
        QuestionRow row;
    };
    // Question 1 of area 3 ends in a blank and question 47 has the blank-edged third answer, the
    // same texts the edge test lists.
    const Fixed fixed[] = {
        {1,
         1,
         {"", "Welche Aufgaben erfüllen Rücken- und Afterflossen heimischer Fische?",
          "a) Sie dienen der Fortbewegung", "b) Sie dienen der Steuerung", "c) Sie dienen als Stabilisatoren",
          "3"}},
        {2,
         1,
         {"", "Welche Arten gehören zu den Rundmäulern?", "a) Weißfische, Barsche und Forellen",
          "b) Bach- und Flußneunaugen", "c) Störe", "2"}},
        {3,
         1,
         {"",
          "Ist der Sauerstoffgehalt in fließenden Gewässern gewöhnlich höher oder niedriger als in stehenden "
          "Gewässern? ",
          "a) Es besteht kein Unterschied, da die Aufnahmefähigkeit des Wassers für Sauerstoff immer gleich "
          "ist",
          "b) Er ist niedriger wegen der höheren Wassertemperatur",
          "c) Er ist höher, da durch die Verwirbelung des Wassers mit der Luft ständig Sauerstoff "
          "aufgenommen und bis zum Grund verteilt wird",
          "3"}},
        {3,
         47,
         {"", "Sind stark durch Lehm- und Tontrübe verschmutzte Abwässer von Baustellen fischereischädlich?",
          "a) Nein, sie sind unschädlich",
          "b) Ja, die Funktion der Kiemen kann durch Trübungsstoffe beeinträchtigt werden und den "
          "Erstickungstod herbeiführen",
          " c) Ja, weil solche Abwässer stark faulen ", "2"}},
        {4,
         1,
         {"", "Was ist unter Fluchtdistanz zu verstehen?",
          "a) Die Entfernung, ab welcher ein Tier vor einem wirklichen oder vermeintlichen Feind flüchtet",
          "b) Die von einem gehakten Fisch während der Drillphase zurückgelegte Distanz",
          "c) Die im Castingsport beim Werfen erzielte Weite", "1"}},
        {5,
         1,
         {"", "Welche Eigenschaften sollte eine Angelrute haben?",
          "a) Sie muß einen extrem langen Korkgriff haben",
          "b) Sie muß grundsätzlich eine weiche Spitzenaktion haben",
          "c) Man muß mit ihr gut werfen und den Fisch sicher landen können", "3"}},
        {6,
         1,
         {"", "Was versteht man unter einem Mindestmaß?", "a) Die Länge der Satzfische",
          "b) Die Länge der Laichfische", "c) Die Länge der Fische, ab welcher diese gefangen werden dürfen",
          "3"}},
    };
    for (const Fixed& f : fixed) {
        EXPECT_EQ(QuestionBank[f.area][f.question], f.row)
            << "area " << f.area << ", question " << f.question;
    }
    // For question 70 of area 2, only the right answer is pinned.
    EXPECT_EQ(QuestionBank[2][70][FIELD_RIGHT_ANSWER], "3");
}

TEST_F(ContentInvariants, ProtectionTextsComeInTheirFormsAndCounts) {
    std::map<std::string, int> forms;
    for (int species = 1; species <= SPECIES_COUNT; ++species) {
        const std::string& text = SpeciesTable[species][FIELD_PROTECTION_TEXT];
        // rfind at position 0 matches only at the start, so the text must begin with the close
        // season, while "Mindestmaß: " may stand anywhere.
        const bool closeSeason = text.rfind("Schonzeit: ", 0) == 0;
        const bool minimum = text.find("Mindestmaß: ") != std::string::npos;
        // Texts with neither part count under their own wording. Species 1's "Keine Schonzeit
        // Mindestmaß: 35 cm" counts as minimum only, and species 32's "Kein Mindestmaß" lacks the
        // colon form, so it counts as close season only.
        ++forms[closeSeason && minimum ? "close season and minimum"
                : closeSeason          ? "close season only"
                : minimum              ? "minimum only"
                                       : text];
    }
    // The six counts add up to 44, the number of species, so every protection text has one of
    // these forms and no other wording occurs.
    EXPECT_EQ(forms["Nicht geschützt"], 15);
    EXPECT_EQ(forms["Ganzjährig geschützt"], 14);
    EXPECT_EQ(forms["Beachten Sie die lokalen Schutzbestimmungen"], 3);
    EXPECT_EQ(forms["close season and minimum"], 7);
    EXPECT_EQ(forms["minimum only"], 4);
    EXPECT_EQ(forms["close season only"], 1);
    for (int species : {15, 22, 26}) {
        EXPECT_EQ(SpeciesTable[species][FIELD_PROTECTION_TEXT],
                  "Beachten Sie die lokalen Schutzbestimmungen");
    }
    EXPECT_EQ(SpeciesTable[21][FIELD_PROTECTION_TEXT], "Schonzeit: 15.02-30.04   Mindestmaß: 45 cm");
    EXPECT_EQ(SpeciesTable[1][FIELD_PROTECTION_TEXT], "Keine Schonzeit   Mindestmaß: 35 cm");
    EXPECT_EQ(SpeciesTable[32][FIELD_PROTECTION_TEXT], "Schonzeit: 20.10-15.03   Kein Mindestmaß");
    EXPECT_EQ(SpeciesTable[5][FIELD_SIZE_TEXT], "bis 40 cm");
    EXPECT_EQ(SpeciesTable[41][FIELD_SIZE_TEXT], "bis ca. 300 cm");
    EXPECT_EQ(SpeciesTable[44][FIELD_SIZE_TEXT], "bis ca. 6 cm");
}

// Species names end in the blanks they are stored with: 40 of 44 names.
TEST_F(ContentInvariants, SpeciesNamesKeepTheirTrailingBlanks) {
    int withBlanks = 0;
    for (int species = 1; species <= SPECIES_COUNT; ++species) {
        // Names keep their stored blanks, so "Aal  " counts while "Bachforelle" does not.
        withBlanks += SpeciesTable[species][FIELD_SPECIES_NAME].back() == ' ' ? 1 : 0;
    }
    EXPECT_EQ(withBlanks, 40);
}

} // namespace
