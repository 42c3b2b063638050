/*
 * Tests the content packer on the real source files and on copies that carry one edit each. The
 * first test packs the real sources and checks the block layout: zero-terminated texts, section
 * starts, the empty text that opens each option list, and one byte per character. The
 * parameterised test copies the sources to a temporary directory and replaces the first occurrence
 * of a text in one file. It then expects the packer to report an error that begins with that
 * file's name and the broken rule.
 */
#include "tools/content_packer.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Directory of the real sources, fixed at compile time by a macro.
const fs::path REAL_SOURCES = KELLVARN_CONTENT_TEXTS_DIR;

// Reads the whole file as raw bytes, so line ends and multibyte characters come back unchanged.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A copy of the real sources with one edit: the first occurrence of `find` replaced.
class EditedSources {
public:
    EditedSources(const std::string& file, const std::string& find, const std::string& replace) {
        // The directory name carries the process id, so test processes running at the same time do
        // not share it.
        directory_ = fs::temp_directory_path() / ("kellvarn-content-" + std::to_string(::getpid()));
        // Clears anything an earlier run left behind, since copy_file fails by default when the
        // target already exists.
        fs::remove_all(directory_);
        fs::create_directories(directory_);
        for (const auto& entry : fs::directory_iterator(REAL_SOURCES)) {
            fs::copy_file(entry.path(), directory_ / entry.path().filename());
        }
        // Only the first match is replaced. The file is written back even when nothing was found,
        // and found() lets the test stop on a fixture whose text is missing.
        std::string text = ReadFile(directory_ / file);
        const std::size_t at = text.find(find);
        found_ = at != std::string::npos;
        if (found_) {
            text.replace(at, find.size(), replace);
        }
        std::ofstream(directory_ / file, std::ios::binary | std::ios::trunc) << text;
    }
    // Removes the whole copy when the object goes out of scope, at the end of each parameter's
    // test.
    ~EditedSources() { fs::remove_all(directory_); }
    const fs::path& directory() const { return directory_; }
    bool found() const { return found_; }

private:
    fs::path directory_;
    bool found_ = false;
};

TEST(ContentPacker, AcceptsTheRealSourcesAndLaysOutTheBlock) {
    const PackResult result = PackContentSources(REAL_SOURCES);
    for (const std::string& error : result.errors) {
        ADD_FAILURE() << error;
    }
    const std::vector<std::uint8_t>& block = result.content.block;
    // Every text ends in one zero byte and none contains one, so the zero count equals the number
    // of texts and the last byte closes the last text.
    EXPECT_EQ(std::count(block.begin(), block.end(), 0), CONTENT_TEXT_COUNT);
    EXPECT_EQ(block.back(), 0);
    EXPECT_EQ(result.content.sectionStarts[0], 0U);
    // Each option list begins with its empty text.
    for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
        // Slot 1 maps to section FIRST_OPTION_SECTION - 1 and slot 2 to FIRST_OPTION_SECTION; a
        // zero at a section's start is its empty first text.
        EXPECT_EQ(
            block[result.content.sectionStarts[static_cast<std::size_t>(FIRST_OPTION_SECTION + slot - 2)]],
            0);
    }
    // cp1252, one byte per character: "ü" of "Rücken" in the first question.
    const std::string first(reinterpret_cast<const char*>(block.data()));
    // Reading from byte 0 up to the first zero yields the first question's text.
    EXPECT_EQ(first.substr(0, 12), "Welche Aufga");
    // The literal is split because a hex escape takes every following hex digit, so an unsplit
    // escape would swallow the "c". The single byte shows the character packed as one byte rather
    // than two UTF-8 bytes.
    EXPECT_NE(first.find("R\xfc"
                         "cken"),
              std::string::npos);
}

// One refused edit: the test name, the file to edit, the text to find, its replacement and the
// start of the expected message.
struct BadSource {
    const char* name;
    const char* file;
    std::string find;
    std::string replace;
    std::string message;
};

// Each BadSource value runs as its own test, named by its name field through the lambda at the end
// of the instantiation.
class RefusedSource : public ::testing::TestWithParam<BadSource> {};

TEST_P(RefusedSource, IsRefusedWithFileRecordAndRule) {
    const BadSource& bad = GetParam();
    const EditedSources sources(bad.file, bad.find, bad.replace);
    // A find text that no longer occurs would leave the copy unchanged, so the test stops here
    // with a message that names the file.
    ASSERT_TRUE(sources.found()) << "the fixture's text to edit is not in " << bad.file;
    const PackResult result = PackContentSources(sources.directory());
    ASSERT_FALSE(result.errors.empty());
    const std::string expected = std::string(bad.file) + ": " + bad.message;
    bool named = false;
    for (const std::string& error : result.errors) {
        // Any error may match, since one edit can break more than one rule.
        named = named || error.rfind(expected, 0) == 0;
    }
    EXPECT_TRUE(named) << "expected \"" << expected << "\", got \"" << result.errors.front() << "\"";
}

const std::string AREA1 = "area1-allgemeine-fischkunde.toml";
const std::string AREA1_Q1 = "Welche Aufgaben erfüllen Rücken- und Afterflossen heimischer Fische?";

// Task 1 with its quotes, exactly as written in tackle.toml, so the whole string can be replaced
// by a number.
const std::string TASK1 =
    "\"Stellen Sie eine beringte leichte Angelrute zum Fang von Rotaugen, Rotfedern und "
    "Brassen und das weitere notwendige Zubehör waidgerecht zusammen.\"";
// The reel slot's option array exactly as written, trailing comma included, so it can be swapped
// for a plain string.
const std::string REEL_OPTIONS =
    "options = [\n    \"kleine Stationärrolle\",\n    \"mittlere Stationärrolle\",\n"
    "    \"große Stationärrolle\",\n    \"Fliegenrolle\",\n"
    "    \"schwere Stationärrolle oder Multirolle\",\n]";

// The 68-character first question plus 140 x gives 208, so length is counted in characters, not
// UTF-8 bytes. Duplicate checks ignore case, extra blanks and the answer prefix, reach across
// files, and name the place where the text first occurs. The blank before " c) " is required at
// area 3, question 47, answer 3, and refused elsewhere. Protection texts need two-digit dates and
// exactly three blanks between parts. Area 1 expects 51 questions and the species file 44 species.
INSTANTIATE_TEST_SUITE_P(
    ContentPacker, RefusedSource,
    ::testing::Values(
        BadSource{"MissingQuestion", "area1-allgemeine-fischkunde.toml", "[[question]]", "[question_removed]",
                  "file: 50 questions, 51 expected"},
        BadSource{"AnswerWithoutPrefix", "area1-allgemeine-fischkunde.toml",
                  "\"b) Sie dienen der Steuerung\"", "\"Sie dienen der Steuerung\"",
                  "question 1: answer 2 does not begin with \"b) \""},
        BadSource{"BlankPrefixElsewhere", "area1-allgemeine-fischkunde.toml",
                  "\"a) Sie dienen der Fortbewegung\"", "\" a) Sie dienen der Fortbewegung\"",
                  "question 1: answer 1 does not begin with \"a) \""},
        BadSource{"StoredBlankPrefixRemoved", "area3-gewaesserkunde-und-fischhege.toml",
                  "\" c) Ja, weil solche", "\"c) Ja, weil solche",
                  "question 47: answer 3 does not begin with \" c) \""},
        BadSource{"RightAnswerOutOfRange", "area1-allgemeine-fischkunde.toml", "right = \"3\"",
                  "right = \"4\"", "question 1: the right answer \"4\" is not \"1\", \"2\" or \"3\""},
        BadSource{"TextTooLong", "area1-allgemeine-fischkunde.toml", AREA1_Q1,
                  AREA1_Q1 + std::string(140, 'x'),
                  "question 1: has 208 characters, at most 203 are allowed"},
        BadSource{"SameQuestionTwice", "area1-allgemeine-fischkunde.toml",
                  "Zu welcher Tiergruppe gehören die Neunaugen?", AREA1_Q1,
                  "question 2: reads the same as question 1 of " + AREA1},
        BadSource{"SameQuestionInAnotherArea", "area6-gesetzeskunde.toml", "Was umfasst das Fischereirecht?",
                  AREA1_Q1, "question 2: reads the same as question 1 of " + AREA1},
        BadSource{"SameQuestionButForCaseAndBlanks", "area2-spezielle-fischkunde.toml",
                  "Welche Fische gehören zu den Karpfenfischen?",
                  " welche  AUFGABEN erfüllen Rücken- und Afterflossen heimischer Fische?",
                  "question 7: reads the same as question 1 of " + AREA1},
        BadSource{"SameAnswerTwice", "area1-allgemeine-fischkunde.toml", "c) Sie dienen als Stabilisatoren",
                  "c) Sie dienen der Steuerung", "question 1: answers 2 and 3 read the same"},
        BadSource{"SameAnswerButForCaseAndBlanks", "area2-spezielle-fischkunde.toml",
                  "b) Zander, Aal und Stichling", "b) äsche,  QUAPPE und Groppe ",
                  "question 7: answers 1 and 2 read the same"},
        BadSource{"SameAnswerAfterTheStoredBlankPrefix", "area3-gewaesserkunde-und-fischhege.toml",
                  " c) Ja, weil solche Abwässer stark faulen ", " c) Nein, sie sind unschädlich",
                  "question 47: answers 1 and 3 read the same"},
        BadSource{"LineBreak", "area1-allgemeine-fischkunde.toml", AREA1_Q1,
                  "Welche Aufgaben\\nerfüllen Flossen?", "question 1: contains a line break"},
        BadSource{"CharacterOutsideTheSet", "area1-allgemeine-fischkunde.toml", "Rücken- und",
                  "Rücken \xe2\x80\x93 und", "question 1: holds the character U+2013"},
        BadSource{"EmptyQuestion", "area1-allgemeine-fischkunde.toml", AREA1_Q1, "",
                  "question 1: the question text is empty"},
        BadSource{"MissingAnswer", "area1-allgemeine-fischkunde.toml",
                  "  \"c) Sie dienen als Stabilisatoren\",\n", "",
                  "question 1: needs a text, three answers and the right answer"},
        BadSource{"UnknownKey", "area1-allgemeine-fischkunde.toml", "right = \"3\"",
                  "right = \"3\"\nrigth = \"3\"", "question 1: unknown key \"rigth\""},
        BadSource{"PictureFileForm", "fish-species.toml", "\"fisch09.jpg\"", "\"fisch9.jpg\"",
                  "species 1: picture file \"fisch9.jpg\" is not \"fischNN.jpg\""},
        BadSource{"PictureFileTwice", "fish-species.toml", "\"fisch41.jpg\"", "\"fisch09.jpg\"",
                  "species 2: picture file \"fisch09.jpg\" is used twice"},
        BadSource{"SizeForm", "fish-species.toml", "\"bis ca. 150 cm\"", "\"ca. 150 cm\"",
                  "species 1: size \"ca. 150 cm\""},
        BadSource{"ProtectionForm", "fish-species.toml", "Schonzeit: 01.03-30.04", "Schonzeit: 1.3.-30.04",
                  "species 3: protection"},
        BadSource{"ProtectionBlanks", "fish-species.toml", "Keine Schonzeit   Mindestmaß: 35 cm",
                  "Keine Schonzeit Mindestmaß: 35 cm", "species 1: protection"},
        BadSource{"MissingSpecies", "fish-species.toml", "[[species]]", "[no_species]",
                  "file: 43 species, 44 expected"},
        BadSource{"TaskEnding", "tackle.toml", "waidgerecht zusammen.\"", "waidgerecht zusammen\"",
                  "task 1: does not begin with \"Stellen Sie\" and end with \"waidgerecht zusammen.\""},
        BadSource{"OptionMissing", "tackle.toml", "    \"mittlere Stationärrolle\",\n", "",
                  "slot 2: 4 options, 5 expected"},
        BadSource{"SlotOutOfOrder", "tackle.toml", "kind = \"Reel\"", "kind = \"Line\"",
                  "slot 2: kind \"Line\" where \"Reel\" belongs"},
        BadSource{"BrokenToml", "fish-species.toml", "name = \"Aal  \"", "name = \"Aal  ", "line 7"},
        BadSource{"NameNotAString", "fish-species.toml", "name = \"Aal  \"", "name = 7",
                  "species 1: name is not a string"},
        BadSource{"SizeNotAString", "fish-species.toml", "size = \"bis ca. 150 cm\"", "size = 150",
                  "species 1: size is not a string"},
        BadSource{"NameMissing", "fish-species.toml", "name = \"Aal  \"\n", "", "species 1: name is missing"},
        BadSource{"TaskNotAString", "tackle.toml", TASK1, "1", "task 1: is not a string"},
        BadSource{"KindNotAString", "tackle.toml", "kind = \"Reel\"", "kind = 2",
                  "slot 2: kind is not a string"},
        BadSource{"OptionNotAString", "tackle.toml", "\"mittlere Stationärrolle\"", "2",
                  "slot 2: option 2 is not a string"},
        BadSource{"OptionsNotAnArray", "tackle.toml", REEL_OPTIONS, "options = \"kleine Stationärrolle\"",
                  "slot 2: options is not an array"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
