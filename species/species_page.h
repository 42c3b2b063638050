#pragma once

#include <string>

// Controls and texts of the pages that ask for a species' name, trainer and examination alike.
constexpr int CONTROL_SPECIES_PICTURE = 11;
constexpr int CONTROL_SIZE_LINE = 12;
constexpr int CONTROL_NEXT_FISH = 31;
constexpr const char* NEXT_FISH_TEXT = "Nächster Fisch ==>";

// Every line under a species picture is a label of this size.
constexpr int SPECIES_LINE_WIDTH = 500;
constexpr int SPECIES_LINE_HEIGHT = 20;

// "Länge: " and the species' size text.
std::string SizeLineOf(int species);

// Decodes the species' picture into its slot, anew on every call.
void LoadPictureOfSpecies(int species);

// The picture last loaded and the size line of the species, where the asking pages show them.
void CreateAskedSpeciesPicture();
void CreateAskedSizeLine(int species);
