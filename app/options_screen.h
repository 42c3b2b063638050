#pragma once

// Sets the volume of the background music and of the spoken clips while the program runs, and
// offers five link banners. Leaves SCREEN_MAIN_MENU; the volumes stay as the user left them.
void ShowOptionsScreen();
