#pragma once

#include <cstddef>

// Media built into the program at build time from the sources under content/pictures and
// content/sounds.
struct EmbeddedBlob {
    const unsigned char* data;
    std::size_t size;
};

// PNG, 48 x 48, 24-bit colour.
extern const EmbeddedBlob EMBEDDED_PROGRAM_ICON;

// JPEG images, 8-bit colour, three components: one per entry of content/pictures/pictures.toml,
// under the entry's name. The picture renderer reads this list too, to refuse a manifest that
// leaves one out before the program fails to link.
#define KELLVARN_MANIFEST_PICTURES(PICTURE)                                                                  \
    PICTURE(EMBEDDED_BACKGROUND)                                                                             \
    PICTURE(EMBEDDED_RIGHT_ANSWER_ARROW)                                                                     \
    PICTURE(EMBEDDED_WRONG_ANSWER_SIGN)                                                                      \
    PICTURE(EMBEDDED_RIGHT_SLOT_MARK)                                                                        \
    PICTURE(EMBEDDED_WRONG_SLOT_MARK)                                                                        \
    PICTURE(EMBEDDED_ANSWERED_TICK)                                                                          \
    PICTURE(EMBEDDED_UNANSWERED_CROSS)                                                                       \
    PICTURE(EMBEDDED_CHOSEN_ANSWER_ARROW)                                                                    \
    PICTURE(EMBEDDED_BLANK)                                                                                  \
    PICTURE(EMBEDDED_RETAILER_NEWS_BANNER)                                                                   \
    PICTURE(EMBEDDED_RETAILER_OUTLET_BANNER)                                                                 \
    PICTURE(EMBEDDED_RETAILER_HOME_BANNER)                                                                   \
    PICTURE(EMBEDDED_FORUM_BANNER)                                                                           \
    PICTURE(EMBEDDED_WATER_TIPS_FORUM_BANNER)                                                                \
    PICTURE(EMBEDDED_EXIT_PHOTO)                                                                             \
    PICTURE(EMBEDDED_SPLASH_BANNER)                                                                          \
    PICTURE(EMBEDDED_TRAVEL_BANNER)                                                                          \
    PICTURE(EMBEDDED_FERRY_BANNER)                                                                           \
    PICTURE(EMBEDDED_NATURE_GUIDING_BANNER)

#define KELLVARN_DECLARE_EMBEDDED_BLOB(name) extern const EmbeddedBlob name;
KELLVARN_MANIFEST_PICTURES(KELLVARN_DECLARE_EMBEDDED_BLOB)
#undef KELLVARN_DECLARE_EMBEDDED_BLOB

// The species pictures, picture number NN ("fischNN.jpg") at index NN - 1.
constexpr int SPECIES_PICTURE_COUNT = 44;
extern const EmbeddedBlob EMBEDDED_SPECIES_PICTURES[SPECIES_PICTURE_COUNT];

// Complete RIFF/WAVE images: "RIFF", size, "WAVE", a 16-byte "fmt " chunk, then directly "data",
// 16-bit PCM.
constexpr std::size_t WAVE_HEADER_BYTES = 44;
constexpr int SPEECH_SAMPLE_RATE = 16000;
constexpr int SPEECH_CHANNELS = 1;
constexpr std::size_t RIGHT_ANSWER_SOUND_DATA_BYTES = 45440;
constexpr std::size_t WRONG_ANSWER_SOUND_DATA_BYTES = 42240;
constexpr int MUSIC_SAMPLE_RATE = 32000;
constexpr int MUSIC_CHANNELS = 2;
constexpr std::size_t BACKGROUND_MUSIC_DATA_BYTES = 1323520;
extern const EmbeddedBlob EMBEDDED_RIGHT_ANSWER_SOUND;
extern const EmbeddedBlob EMBEDDED_WRONG_ANSWER_SOUND;
extern const EmbeddedBlob EMBEDDED_BACKGROUND_MUSIC;
