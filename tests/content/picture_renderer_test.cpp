#include "tools/drawing_renderer.h"
#include "tools/picture_manifest.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file of the given text in a folder of its own, removed with it.
class FixtureFile {
public:
    FixtureFile(const std::string& name, const std::string& text) {
        directory_ = fs::temp_directory_path() / ("kellvarn-pictures-" + std::to_string(::getpid()));
        fs::create_directories(directory_);
        path_ = directory_ / name;
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << text;
    }
    ~FixtureFile() { fs::remove_all(directory_); }
    std::string path() const { return path_.string(); }

private:
    fs::path directory_;
    fs::path path_;
};

struct BadManifest {
    const char* name;
    std::string text;
    std::string message;
};

class RefusedManifest : public ::testing::TestWithParam<BadManifest> {};

TEST_P(RefusedManifest, IsRefusedWithFileRecordOrLineAndRule) {
    const FixtureFile manifest("pictures.toml", GetParam().text);
    const PictureManifest read = ReadPictureManifest(manifest.path());
    ASSERT_EQ(read.errors.size(), 1U);
    EXPECT_EQ(read.errors.front().rfind(manifest.path() + ": " + GetParam().message, 0), 0U)
        << read.errors.front();
}

const std::string GOOD_ENTRY = "[[picture]]\nname = \"EMBEDDED_BLANK\"\nsource = \"blank.svg\"\nwidth = "
                               "1\nheight = 1\nkind = \"baseline\"\n";

// GOOD_ENTRY with the value of one key, as TOML writes it, replaced.
std::string GoodEntryWith(const std::string& key, const std::string& value) {
    std::string entry = GOOD_ENTRY;
    const std::size_t start = entry.find(key + " = ") + key.size() + 3;
    return entry.replace(start, entry.find('\n', start) - start, value);
}

INSTANTIATE_TEST_SUITE_P(
    PictureManifest, RefusedManifest,
    ::testing::Values(
        BadManifest{"EntryNotATable", "picture = [\"marks/blank.svg\"]\n", "picture 1: is not a table"},
        BadManifest{"SyntaxError", GOOD_ENTRY + "[[picture]]\nname = \"EMBEDDED_X\n", "line 8: "},
        BadManifest{"MissingKind", "[[picture]]\nname = \"EMBEDDED_X\"\n",
                    "picture 1 (EMBEDDED_X): needs name, source, width, height and kind"}),
    [](const auto& info) { return std::string(info.param.name); });

// The program's JPEG decoder refuses a side of 0 or above 4096, so the picture would never show.
INSTANTIATE_TEST_SUITE_P(
    PictureSides, RefusedManifest,
    ::testing::Values(BadManifest{"WidthZero", GoodEntryWith("width", "0"),
                                  "picture 1 (EMBEDDED_BLANK): width 0 is not from 1 to 4096"},
                      BadManifest{"HeightNegative", GoodEntryWith("height", "-80"),
                                  "picture 1 (EMBEDDED_BLANK): height -80 is not from 1 to 4096"},
                      BadManifest{"WidthAboveTheDecoder", GoodEntryWith("width", "4097"),
                                  "picture 1 (EMBEDDED_BLANK): width 4097 is not from 1 to 4096"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    PictureFieldTypes, RefusedManifest,
    ::testing::Values(BadManifest{"NameNotAString", GoodEntryWith("name", "11"),
                                  "picture 1: name is not a string"},
                      BadManifest{"SourceNotAString", GoodEntryWith("source", "[\"blank.svg\"]"),
                                  "picture 1 (EMBEDDED_BLANK): source is not a string"},
                      BadManifest{"WidthAsText", GoodEntryWith("width", "\"1\""),
                                  "picture 1 (EMBEDDED_BLANK): width is not a whole number"},
                      BadManifest{"HeightAsFraction", GoodEntryWith("height", "1.0"),
                                  "picture 1 (EMBEDDED_BLANK): height is not a whole number"},
                      BadManifest{"KindNotAString", GoodEntryWith("kind", "true"),
                                  "picture 1 (EMBEDDED_BLANK): kind is not a string"},
                      BadManifest{"KindUnknown", GoodEntryWith("kind", "\"jpeg\""),
                                  "picture 1 (EMBEDDED_BLANK): kind \"jpeg\" is not \"baseline\" or "
                                  "\"progressive\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Each name becomes a variable of the generated C++ source.
INSTANTIATE_TEST_SUITE_P(
    PictureNames, RefusedManifest,
    ::testing::Values(BadManifest{"NotAnIdentifier", GoodEntryWith("name", "\"EMBEDDED-BLANK\""),
                                  "picture 1 (EMBEDDED-BLANK): name \"EMBEDDED-BLANK\" is not an identifier"},
                      BadManifest{"SameNameTwice", GOOD_ENTRY + GOOD_ENTRY,
                                  "picture 2 (EMBEDDED_BLANK): has the same name as picture 1"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ManifestEdit {
    const char* name;
    std::string find;
    std::string replace;
    std::vector<std::string> messages;
};

class ManifestOfTheProgram : public ::testing::TestWithParam<ManifestEdit> {};

TEST_P(ManifestOfTheProgram, IsRefusedNamingThePicturesItMissesOrAdds) {
    std::ifstream real(KELLVARN_PICTURE_MANIFEST, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(real)), std::istreambuf_iterator<char>());
    const std::size_t at = text.find(GetParam().find);
    ASSERT_NE(at, std::string::npos) << "the fixture's text to edit is not in the manifest";
    const FixtureFile manifest("pictures.toml", text.replace(at, GetParam().find.size(), GetParam().replace));
    std::vector<std::string> expected;
    for (const std::string& message : GetParam().messages) {
        expected.push_back(manifest.path() + ": " + message);
    }
    EXPECT_EQ(ReadPictureManifest(manifest.path()).errors, expected);
}

INSTANTIATE_TEST_SUITE_P(
    PictureManifest, ManifestOfTheProgram,
    ::testing::Values(
        ManifestEdit{"Renamed",
                     "name = \"EMBEDDED_BLANK\"",
                     "name = \"EMBEDDED_BLANKET\"",
                     {"file: no picture is named EMBEDDED_BLANK, which the program needs",
                      "picture 9 (EMBEDDED_BLANKET): is no picture the program declares"}},
        ManifestEdit{"LeftOut",
                     "[[picture]]\nname = \"EMBEDDED_BLANK\"",
                     "[retired]\nname = \"EMBEDDED_BLANK\"",
                     {"file: no picture is named EMBEDDED_BLANK, which the program needs"}},
        ManifestEdit{
            "Added",
            "[[picture]]\nname = \"EMBEDDED_BACKGROUND\"",
            "[[picture]]\nname = \"EMBEDDED_PROGRAM_ICON\"\nsource = \"icon/program-icon.svg\"\n"
            "width = 48\nheight = 48\nkind = \"baseline\"\n\n[[picture]]\nname = \"EMBEDDED_BACKGROUND\"",
            {"picture 1 (EMBEDDED_PROGRAM_ICON): is no picture the program declares"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadDrawing {
    const char* name;
    std::string svg;
    std::string rule;
};

class RefusedDrawing : public ::testing::TestWithParam<BadDrawing> {};

TEST_P(RefusedDrawing, IsRefusedNamingTheDrawing) {
    const FixtureFile drawing("drawing.svg", GetParam().svg);
    std::string problem;
    EXPECT_TRUE(RenderDrawing(QString::fromStdString(drawing.path()), QSize(), Qt::white, problem).isNull());
    EXPECT_EQ(problem.rfind(drawing.path() + ": " + GetParam().rule, 0), 0U) << problem;
}

const std::string SVG_START = "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                              "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"20\" height=\"10\">";

INSTANTIATE_TEST_SUITE_P(
    DrawingRenderer, RefusedDrawing,
    ::testing::Values(
        BadDrawing{"ImageOfAMissingFile",
                   SVG_START + "<image xlink:href=\"missing.png\" width=\"20\" height=\"10\"/></svg>",
                   "Qt Svg reports "},
        BadDrawing{"NothingDrawn", SVG_START + "<rect width=\"20\" height=\"10\" fill=\"none\"/></svg>",
                   "draws nothing on its ground"},
        BadDrawing{"NotADrawing", SVG_START + "<rect width=\"20\"", "Qt Svg reports "}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
