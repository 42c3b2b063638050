#pragma once

#include "screen/bottom_row.h"

// The browser's page: the picture at the top left, the lines of the species' name, size and
// protection rules under it, and the buttons back and on.
constexpr int SPECIES_BROWSER_X = 30;
constexpr int SPECIES_BROWSER_PICTURE_Y = 30;
constexpr int SPECIES_NAME_LINE_Y = 335;
constexpr int SPECIES_SIZE_LINE_Y = 365;
constexpr int SPECIES_PROTECTION_LINE_Y = 395;
constexpr const char* PROTECTION_LINE_PREFIX = "Schutzbestimmungen: ";
constexpr BottomRowButton PREVIOUS_PICTURE_BUTTON{15, "<== Vorheriges Bild"};
constexpr BottomRowButton NEXT_PICTURE_BUTTON{16, "Nächstes Bild ==>"};

// Pages through the 44 species from species 1, each with its picture, name, size and protection
// rules; previous and next go round at both ends. Leaves SCREEN_MAIN_MENU in ScreenCode.
void ShowSpeciesBrowser();

// One page pass of the browser: the picture of species CurrentItem decoded again and the page's
// controls made again.
void CreateSpeciesBrowserPage();
