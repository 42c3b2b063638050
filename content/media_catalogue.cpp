/*
 * Binds the embedded pictures and sounds to their numbered slots and hands them to the platform
 * layer. DecodeEmbeddedPictures walks SLOT_PICTURES once; species pictures are decoded one at a
 * time, when LoadSpeciesPicture follows RequestedSpecies through the picture-file field of
 * SpeciesTable to EMBEDDED_SPECIES_PICTURES. SpeciesPictureOf therefore finds nothing until the
 * species table holds picture names. PlayFeedbackSound starts the sound slots that
 * CreateEmbeddedSounds fills.
 */
#include "content/media_catalogue.h"

#include "content/content_tables.h"
#include "content/embedded_media.h"
#include "platform/pictures.h"
#include "platform/sound_output.h"

#include <array>
#include <cstdlib>

// Starts at 0, which no species has, so LoadSpeciesPicture does nothing until a species is set.
std::int8_t RequestedSpecies = 0;
std::int8_t BackgroundVolume = 0;
std::int8_t SpeechVolume = 0;

namespace {} // namespace

// Each entry names its own slot, so the gaps between slot numbers do not matter;
// PICTURE_CURRENT_SPECIES is left out because its picture changes with RequestedSpecies.
const std::array<SlotPicture, SLOT_PICTURE_COUNT> SLOT_PICTURES{{
    {PICTURE_BACKGROUND, EMBEDDED_BACKGROUND},
    {PICTURE_RIGHT_ANSWER_ARROW, EMBEDDED_RIGHT_ANSWER_ARROW},
    {PICTURE_WRONG_ANSWER_SIGN, EMBEDDED_WRONG_ANSWER_SIGN},
    {PICTURE_RIGHT_SLOT_MARK, EMBEDDED_RIGHT_SLOT_MARK},
    {PICTURE_WRONG_SLOT_MARK, EMBEDDED_WRONG_SLOT_MARK},
    {PICTURE_ANSWERED_TICK, EMBEDDED_ANSWERED_TICK},
    {PICTURE_UNANSWERED_CROSS, EMBEDDED_UNANSWERED_CROSS},
    {PICTURE_CHOSEN_ANSWER_ARROW, EMBEDDED_CHOSEN_ANSWER_ARROW},
    {PICTURE_BLANK, EMBEDDED_BLANK},
    {PICTURE_RETAILER_NEWS_BANNER, EMBEDDED_RETAILER_NEWS_BANNER},
    {PICTURE_RETAILER_OUTLET_BANNER, EMBEDDED_RETAILER_OUTLET_BANNER},
    {PICTURE_RETAILER_HOME_BANNER, EMBEDDED_RETAILER_HOME_BANNER},
    {PICTURE_FORUM_BANNER, EMBEDDED_FORUM_BANNER},
    {PICTURE_WATER_TIPS_FORUM_BANNER, EMBEDDED_WATER_TIPS_FORUM_BANNER},
    {PICTURE_EXIT_PHOTO, EMBEDDED_EXIT_PHOTO},
    {PICTURE_SPLASH_BANNER, EMBEDDED_SPLASH_BANNER},
    {PICTURE_TRAVEL_BANNER, EMBEDDED_TRAVEL_BANNER},
    {PICTURE_FERRY_BANNER, EMBEDDED_FERRY_BANNER},
    {PICTURE_NATURE_GUIDING_BANNER, EMBEDDED_NATURE_GUIDING_BANNER},
}};

namespace {

// "fischNN.jpg" names the NN-th species picture; 0 for anything else.
int PictureNumberOf(const std::string& pictureFile) {
    constexpr std::size_t DIGITS_AT = 5;
    // Only exactly eleven characters beginning "fisch" pass; e.g. "fisch07.jpg" gives 7, while
    // "fisch7.jpg", ten characters, gives 0.
    if (pictureFile.size() != 11 || pictureFile.compare(0, DIGITS_AT, "fisch") != 0) {
        return 0;
    }
    const int number = std::atoi(pictureFile.substr(DIGITS_AT, 2).c_str());
    // "fisch00" and numbers above 44 give 0, which keeps picture - 1 inside the array.
    return number >= 1 && number <= SPECIES_PICTURE_COUNT ? number : 0;
}

} // namespace

void DecodeEmbeddedPictures() {
    for (const SlotPicture& entry : SLOT_PICTURES) {
        DecodePictureFromMemory(entry.slot, entry.picture.data, entry.picture.size);
    }
}

void LoadSpeciesPicture() {
    if (const EmbeddedBlob* jpeg = SpeciesPictureOf(RequestedSpecies)) {
        DecodePictureFromMemory(PICTURE_CURRENT_SPECIES, jpeg->data, jpeg->size);
    }
}

const EmbeddedBlob* SpeciesPictureOf(int species) {
    // The table's real size is checked as well as the species range, so a table not yet filled to
    // that row gives null instead of reading past its end.
    if (species < 1 || species > SPECIES_COUNT || static_cast<std::size_t>(species) >= SpeciesTable.size()) {
        return nullptr;
    }
    const int picture = PictureNumberOf(SpeciesTable[static_cast<std::size_t>(species)][FIELD_PICTURE_FILE]);
    return picture == 0 ? nullptr : &EMBEDDED_SPECIES_PICTURES[picture - 1];
}

void CreateEmbeddedSounds() {
    CreateSoundFromWave(SOUND_RIGHT_ANSWER, EMBEDDED_RIGHT_ANSWER_SOUND.data,
                        EMBEDDED_RIGHT_ANSWER_SOUND.size);
    CreateSoundFromWave(SOUND_WRONG_ANSWER, EMBEDDED_WRONG_ANSWER_SOUND.data,
                        EMBEDDED_WRONG_ANSWER_SOUND.size);
    CreateSoundFromWave(SOUND_BACKGROUND_MUSIC, EMBEDDED_BACKGROUND_MUSIC.data,
                        EMBEDDED_BACKGROUND_MUSIC.size);
}

void PlayFeedbackSound(std::int8_t kind) {
    if (kind == FEEDBACK_RIGHT) {
        StartSoundPlayback(SOUND_RIGHT_ANSWER, SoundPlayback::Once);
    } else if (kind == FEEDBACK_WRONG) {
        StartSoundPlayback(SOUND_WRONG_ANSWER, SoundPlayback::Once);
    }
}
