#pragma once

// The drop-down list of the 44 species names that the trainer and the examination ask with.
// Entry 0 is the prompt; entry i is species i, so the entry number is the species number.
constexpr int CONTROL_SPECIES_LIST = 42;
constexpr const char* SPECIES_PROMPT = "Ihre Auswahl bitte !";

// Makes and fills the list, with the prompt selected. Once per screen: redrawing a page leaves it
// alone, so it keeps the user's choice.
void CreateSpeciesChoiceList();
// Selects the prompt again, for a new species.
void ResetSpeciesChoice();
// Whether the entry selected is that species. The prompt never is.
bool IsSpeciesChosen(int species);
