#include "species/species_page.h"

#include "content/content_tables.h"
#include "content/media_catalogue.h"
#include "platform/pictures.h"
#include "platform/toolkit.h"

#include <cstdint>

namespace {

constexpr const char* SIZE_LINE_PREFIX = "Länge: ";
constexpr int PAGE_X = 40;
constexpr int PICTURE_Y = 40;
constexpr int PICTURE_WIDTH = 500;
constexpr int PICTURE_HEIGHT = 300;
constexpr int SIZE_LINE_Y = 350;

} // namespace

std::string SizeLineOf(int species) {
    return SIZE_LINE_PREFIX + SpeciesTable[static_cast<std::size_t>(species)][FIELD_SIZE_TEXT];
}

void LoadPictureOfSpecies(int species) {
    RequestedSpecies = static_cast<std::int8_t>(species);
    LoadSpeciesPicture();
}

void CreateAskedSpeciesPicture() {
    CreatePictureControl(CONTROL_SPECIES_PICTURE, PAGE_X, PICTURE_Y, PICTURE_WIDTH, PICTURE_HEIGHT,
                         GetPictureHandle(PICTURE_CURRENT_SPECIES));
}

void CreateAskedSizeLine(int species) {
    CreateStyledTextLabel(CONTROL_SIZE_LINE, PAGE_X, SIZE_LINE_Y, SPECIES_LINE_WIDTH, SPECIES_LINE_HEIGHT,
                          SizeLineOf(species), LABEL_CENTRED);
}
