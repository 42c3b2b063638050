#pragma once

// Shows species after species from a random start, each by its picture and size, to be named
// from the species list; the verdict line says at once whether the name chosen is right.
// Leaves SCREEN_MAIN_MENU in ScreenCode.
void ShowSpeciesTrainer();

// One page pass of the trainer: the picture of species CurrentItem decoded again and the page's
// controls made again, with the verdict for the entry the list holds.
void CreateSpeciesTrainerPage();
