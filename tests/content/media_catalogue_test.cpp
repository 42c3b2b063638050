#include "content/content_tables.h"
#include "content/embedded_media.h"
#include "content/media_catalogue.h"
#include "platform/pictures.h"
#include "platform/qt_handles.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct JpegFrame {
    bool progressive = false;
    int precision = 0;
    int width = 0;
    int height = 0;
    int components = 0;
};

// Reads the frame header from the image's own markers.
bool ReadFrame(const EmbeddedBlob& jpeg, JpegFrame& frame) {
    const unsigned char* bytes = jpeg.data;
    if (jpeg.size < 4 || bytes[0] != 0xff || bytes[1] != 0xd8) {
        return false;
    }
    for (std::size_t at = 2; at + 9 < jpeg.size;) {
        if (bytes[at] != 0xff) {
            return false;
        }
        const unsigned char marker = bytes[at + 1];
        const std::size_t length = static_cast<std::size_t>(bytes[at + 2] << 8 | bytes[at + 3]);
        if (marker == 0xc0 || marker == 0xc2) {
            frame.progressive = marker == 0xc2;
            frame.precision = bytes[at + 4];
            frame.height = bytes[at + 5] << 8 | bytes[at + 6];
            frame.width = bytes[at + 7] << 8 | bytes[at + 8];
            frame.components = bytes[at + 9];
            return true;
        }
        at += 2 + length;
    }
    return false;
}

struct PictureCase {
    const char* name;
    const EmbeddedBlob& picture;
    int slot;
    int width;
    int height;
    bool progressive;
};

const PictureCase PICTURES[] = {
    {"Background", EMBEDDED_BACKGROUND, PICTURE_BACKGROUND, 1600, 1200, false},
    {"RightAnswerArrow", EMBEDDED_RIGHT_ANSWER_ARROW, PICTURE_RIGHT_ANSWER_ARROW, 80, 80, true},
    {"WrongAnswerSign", EMBEDDED_WRONG_ANSWER_SIGN, PICTURE_WRONG_ANSWER_SIGN, 80, 80, true},
    {"RightSlotMark", EMBEDDED_RIGHT_SLOT_MARK, PICTURE_RIGHT_SLOT_MARK, 20, 20, true},
    {"WrongSlotMark", EMBEDDED_WRONG_SLOT_MARK, PICTURE_WRONG_SLOT_MARK, 20, 20, true},
    {"AnsweredTick", EMBEDDED_ANSWERED_TICK, PICTURE_ANSWERED_TICK, 72, 80, true},
    {"UnansweredCross", EMBEDDED_UNANSWERED_CROSS, PICTURE_UNANSWERED_CROSS, 85, 80, true},
    {"ChosenAnswerArrow", EMBEDDED_CHOSEN_ANSWER_ARROW, PICTURE_CHOSEN_ANSWER_ARROW, 80, 80, true},
    {"Blank", EMBEDDED_BLANK, PICTURE_BLANK, 1, 1, true},
    {"RetailerNews", EMBEDDED_RETAILER_NEWS_BANNER, PICTURE_RETAILER_NEWS_BANNER, 760, 180, true},
    {"RetailerOutlet", EMBEDDED_RETAILER_OUTLET_BANNER, PICTURE_RETAILER_OUTLET_BANNER, 760, 180, false},
    {"RetailerHome", EMBEDDED_RETAILER_HOME_BANNER, PICTURE_RETAILER_HOME_BANNER, 760, 180, true},
    {"Forum", EMBEDDED_FORUM_BANNER, PICTURE_FORUM_BANNER, 467, 62, true},
    {"WaterTipsForum", EMBEDDED_WATER_TIPS_FORUM_BANNER, PICTURE_WATER_TIPS_FORUM_BANNER, 468, 60, true},
    {"ExitPhoto", EMBEDDED_EXIT_PHOTO, PICTURE_EXIT_PHOTO, 800, 600, true},
    {"Splash", EMBEDDED_SPLASH_BANNER, PICTURE_SPLASH_BANNER, 760, 180, false},
    {"Travel", EMBEDDED_TRAVEL_BANNER, PICTURE_TRAVEL_BANNER, 468, 60, true},
    {"Ferry", EMBEDDED_FERRY_BANNER, PICTURE_FERRY_BANNER, 468, 60, true},
    {"NatureGuiding", EMBEDDED_NATURE_GUIDING_BANNER, PICTURE_NATURE_GUIDING_BANNER, 468, 60, true},
};

TEST(MediaCatalogue, EveryBuiltInPictureHasItsSlotsSizeAndKindAndDecodes) {
    DecodeEmbeddedPictures();
    for (const PictureCase& expected : PICTURES) {
        JpegFrame frame;
        ASSERT_TRUE(ReadFrame(expected.picture, frame)) << expected.name;
        EXPECT_EQ(frame.progressive, expected.progressive) << expected.name;
        EXPECT_EQ(frame.precision, 8) << expected.name;
        EXPECT_EQ(frame.components, 3) << expected.name;
        EXPECT_EQ(frame.width, expected.width) << expected.name;
        EXPECT_EQ(frame.height, expected.height) << expected.name;
        PictureHandle decoded = GetPictureHandle(expected.slot);
        ASSERT_NE(decoded, nullptr) << expected.name;
        EXPECT_EQ(GetPictureWidth(decoded), expected.width) << expected.name;
        EXPECT_EQ(GetPictureHeight(decoded), expected.height) << expected.name;
    }
    EXPECT_EQ(GetPictureHandle(PICTURE_CURRENT_SPECIES), nullptr) << "empty before any species page";
}

TEST(MediaCatalogue, SpeciesPicturesAreProgressiveAndFitTheirPage) {
    for (int number = 1; number <= SPECIES_PICTURE_COUNT; ++number) {
        JpegFrame frame;
        ASSERT_TRUE(ReadFrame(EMBEDDED_SPECIES_PICTURES[number - 1], frame)) << number;
        EXPECT_TRUE(frame.progressive) << number;
        EXPECT_EQ(frame.components, 3) << number;
        EXPECT_GE(frame.width, 372) << number;
        EXPECT_LE(frame.width, 500) << number;
        EXPECT_GE(frame.height, 131) << number;
        EXPECT_LE(frame.height, 300) << number;
    }
}

QImage ImageOfSlot(int slot) {
    PictureHandle picture = GetPictureHandle(slot);
    return picture == nullptr ? QImage() : picture->image;
}

TEST(MediaCatalogue, ASpeciesShowsThePictureItsFileNames) {
    MakeContentTables();
    LoadContentTexts();
    ASSERT_TRUE(
        DecodePictureFromMemory(60, EMBEDDED_SPECIES_PICTURES[8].data, EMBEDDED_SPECIES_PICTURES[8].size));
    RequestedSpecies = 1;
    LoadSpeciesPicture();
    EXPECT_EQ(ImageOfSlot(PICTURE_CURRENT_SPECIES), ImageOfSlot(60)) << "species 1 shows fisch09.jpg";
    EXPECT_EQ(SpeciesPictureOf(1), &EMBEDDED_SPECIES_PICTURES[8]);
    EXPECT_EQ(SpeciesPictureOf(44), &EMBEDDED_SPECIES_PICTURES[38]) << "fisch39.jpg";

    // Every call decodes anew: a picture resized in the slot comes back at its own size.
    ScalePicture(PICTURE_CURRENT_SPECIES, 10, 10);
    LoadSpeciesPicture();
    EXPECT_EQ(ImageOfSlot(PICTURE_CURRENT_SPECIES), ImageOfSlot(60));
}

TEST(MediaCatalogue, NoSpeciesNumberLeavesTheSpeciesPictureAsItWas) {
    MakeContentTables();
    LoadContentTexts();
    RequestedSpecies = 4;
    LoadSpeciesPicture();
    const QImage shown = ImageOfSlot(PICTURE_CURRENT_SPECIES);
    ASSERT_FALSE(shown.isNull());
    for (int value : {0, 45, -1, 127, -128}) {
        RequestedSpecies = static_cast<std::int8_t>(value);
        LoadSpeciesPicture();
        EXPECT_EQ(ImageOfSlot(PICTURE_CURRENT_SPECIES), shown) << value;
        EXPECT_EQ(SpeciesPictureOf(value), nullptr) << value;
    }
}

struct WaveCase {
    const char* name;
    const EmbeddedBlob& wave;
    int channels;
    int rate;
    std::size_t dataBytes;
    std::size_t imageBytes;
};

std::uint32_t Little(const unsigned char* bytes, int length) {
    std::uint32_t value = 0;
    for (int i = length - 1; i >= 0; --i) {
        value = value << 8 | bytes[i];
    }
    return value;
}

TEST(MediaCatalogue, SoundsAreCompleteWaveImagesOfTheirExactSize) {
    const WaveCase sounds[] = {
        {"RightAnswer", EMBEDDED_RIGHT_ANSWER_SOUND, 1, 16000, 45440, 45484},
        {"WrongAnswer", EMBEDDED_WRONG_ANSWER_SOUND, 1, 16000, 42240, 42284},
        {"BackgroundMusic", EMBEDDED_BACKGROUND_MUSIC, 2, 32000, 1323520, 1323564},
    };
    for (const WaveCase& sound : sounds) {
        const unsigned char* image = sound.wave.data;
        ASSERT_EQ(sound.wave.size, sound.imageBytes) << sound.name;
        EXPECT_EQ(std::memcmp(image, "RIFF", 4), 0) << sound.name;
        EXPECT_EQ(Little(image + 4, 4), sound.imageBytes - 8) << sound.name;
        EXPECT_EQ(std::memcmp(image + 8, "WAVEfmt ", 8), 0) << sound.name;
        EXPECT_EQ(Little(image + 16, 4), 16U) << sound.name;
        EXPECT_EQ(Little(image + 20, 2), 1U) << "PCM " << sound.name;
        EXPECT_EQ(Little(image + 22, 2), static_cast<std::uint32_t>(sound.channels)) << sound.name;
        EXPECT_EQ(Little(image + 24, 4), static_cast<std::uint32_t>(sound.rate)) << sound.name;
        EXPECT_EQ(Little(image + 34, 2), 16U) << sound.name;
        EXPECT_EQ(std::memcmp(image + 36, "data", 4), 0) << sound.name;
        EXPECT_EQ(Little(image + 40, 4), sound.dataBytes) << sound.name;
    }
}

std::vector<int> MusicSamples(int channel) {
    std::vector<int> samples;
    const unsigned char* data = EMBEDDED_BACKGROUND_MUSIC.data + WAVE_HEADER_BYTES;
    for (std::size_t at = static_cast<std::size_t>(channel) * 2; at < BACKGROUND_MUSIC_DATA_BYTES; at += 4) {
        samples.push_back(static_cast<std::int16_t>(Little(data + at, 2)));
    }
    return samples;
}

// Where the loop starts again, the wave goes on as smoothly as anywhere inside the piece.
TEST(MediaCatalogue, MusicLoopsWithoutAJumpAtTheSeam) {
    for (int channel = 0; channel < MUSIC_CHANNELS; ++channel) {
        const std::vector<int> samples = MusicSamples(channel);
        std::vector<int> steps;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            steps.push_back(std::abs(samples[i] - samples[i - 1]));
        }
        std::sort(steps.begin(), steps.end());
        const int typicalLargeStep = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(samples.front() - samples.back()), typicalLargeStep) << "channel " << channel;
        EXPECT_GT(*std::max_element(samples.begin(), samples.end()), 8000) << "the music is not silent";
    }
}

} // namespace
