#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The numbered slots of the built-in pictures and sounds, and the two volumes.

constexpr int PICTURE_BACKGROUND = 0;
constexpr int PICTURE_CURRENT_SPECIES = 3;
constexpr int PICTURE_RIGHT_ANSWER_ARROW = 4;
constexpr int PICTURE_WRONG_ANSWER_SIGN = 5;
constexpr int PICTURE_RIGHT_SLOT_MARK = 6;
constexpr int PICTURE_WRONG_SLOT_MARK = 7;
constexpr int PICTURE_ANSWERED_TICK = 8;
constexpr int PICTURE_UNANSWERED_CROSS = 9;
constexpr int PICTURE_CHOSEN_ANSWER_ARROW = 10;
constexpr int PICTURE_BLANK = 11;
constexpr int PICTURE_RETAILER_NEWS_BANNER = 20;
constexpr int PICTURE_RETAILER_OUTLET_BANNER = 21;
constexpr int PICTURE_RETAILER_HOME_BANNER = 22;
constexpr int PICTURE_FORUM_BANNER = 23;
constexpr int PICTURE_WATER_TIPS_FORUM_BANNER = 24;
constexpr int PICTURE_EXIT_PHOTO = 25;
constexpr int PICTURE_SPLASH_BANNER = 26;
constexpr int PICTURE_TRAVEL_BANNER = 30;
constexpr int PICTURE_FERRY_BANNER = 31;
constexpr int PICTURE_NATURE_GUIDING_BANNER = 32;

constexpr int SOUND_RIGHT_ANSWER = 1;
constexpr int SOUND_WRONG_ANSWER = 2;
constexpr int SOUND_BACKGROUND_MUSIC = 3;

// The built-in pictures that DecodeEmbeddedPictures puts into their slots; the species pictures
// are not among them.
struct EmbeddedBlob;
struct SlotPicture {
    int slot;
    const EmbeddedBlob& picture;
};
constexpr std::size_t SLOT_PICTURE_COUNT = 19;
extern const std::array<SlotPicture, SLOT_PICTURE_COUNT> SLOT_PICTURES;

// The species number whose picture LoadSpeciesPicture decodes next.
extern std::int8_t RequestedSpecies;

// Decodes the built-in decorative and marker pictures into their slots; a picture that cannot be
// decoded leaves its slot empty.
void DecodeEmbeddedPictures();
// Decodes the picture of species RequestedSpecies into PICTURE_CURRENT_SPECIES, anew on every
// call; a value that is no species number changes nothing.
void LoadSpeciesPicture();
// The built-in JPEG picture that a species' record names; null for no species or no such picture.
const EmbeddedBlob* SpeciesPictureOf(int species);
// Makes the three built-in sounds; a sound that cannot be made leaves its slot empty.
void CreateEmbeddedSounds();
// Plays the right-answer clip for FEEDBACK_RIGHT, the wrong-answer clip for FEEDBACK_WRONG, once
// from its beginning; any other kind plays nothing.
constexpr std::int8_t FEEDBACK_RIGHT = 1;
constexpr std::int8_t FEEDBACK_WRONG = 2;
void PlayFeedbackSound(std::int8_t kind);

// Linear amplitude percentages 0 to 100; they live only while the program runs.
extern std::int8_t BackgroundVolume;
extern std::int8_t SpeechVolume;
constexpr std::int8_t DEFAULT_BACKGROUND_VOLUME = 10;
constexpr std::int8_t DEFAULT_SPEECH_VOLUME = 30;
