#pragma once

// The eight font slots the screens use: Arial 8, 10, 12 and 14 points, even slots regular,
// odd slots bold.
constexpr int FONT_8 = 8;
constexpr int FONT_8_BOLD = 9;
constexpr int FONT_10 = 10;
constexpr int FONT_10_BOLD = 11;
constexpr int FONT_12 = 12;
constexpr int FONT_12_BOLD = 13;
constexpr int FONT_14 = 14;
constexpr int FONT_14_BOLD = 15;
constexpr const char* FONT_FACE = "Arial";

// Makes the eight fonts in ascending slot order; Font8 becomes the default font of every
// control created afterwards, if it could be made.
void MakeScreenFonts();
