#include "species/species_choice_list.h"

#include "content/content_tables.h"
#include "platform/toolkit.h"

namespace {

constexpr int LIST_X = 550;
constexpr int LIST_Y = 40;
constexpr int LIST_WIDTH = 210;
constexpr int DROPPED_HEIGHT = 300;
constexpr int PROMPT_ENTRY = 0;

} // namespace

void CreateSpeciesChoiceList() {
    CreateDropDownList(CONTROL_SPECIES_LIST, LIST_X, LIST_Y, LIST_WIDTH, DROPPED_HEIGHT);
    AppendListItem(CONTROL_SPECIES_LIST, AT_LIST_END, SPECIES_PROMPT);
    for (int species = 1; species <= SPECIES_COUNT; ++species) {
        AppendListItem(CONTROL_SPECIES_LIST, AT_LIST_END,
                       SpeciesTable[static_cast<std::size_t>(species)][FIELD_SPECIES_NAME]);
    }
    ResetSpeciesChoice();
}

void ResetSpeciesChoice() {
    SelectListEntry(CONTROL_SPECIES_LIST, PROMPT_ENTRY);
}

bool IsSpeciesChosen(int species) {
    return GetSelectedListEntry(CONTROL_SPECIES_LIST) == species;
}
