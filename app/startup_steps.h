#pragma once

// The start-up steps that make what every screen stands on. The program takes them in its own
// order between its windows and notices; tests and benchmarks take them all at once.

// The content tables filled from the built-in texts, and the empty exam paper.
void LoadBuiltInContent();

// Opens the sound output and makes the sounds, then the screen fonts. False, with nothing made,
// when there is no sound output.
bool MakeSoundsAndFonts();

// Everything the first screen needs: content, pictures, sounds and fonts. False without a sound
// output.
bool PrepareScreens();
