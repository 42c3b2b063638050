/*
 * Creates the eight screen fonts in their slots; only the regular 8-point font, when it could be
 * made, becomes the default control font.
 */
#include "content/screen_fonts.h"

#include "platform/fonts.h"
#include "platform/toolkit.h"

void MakeScreenFonts() {
    if (FontHandle defaultFont = MakeFont(FONT_8, FONT_FACE, 8)) {
        SetDefaultControlFont(defaultFont);
    }
    MakeBoldFont(FONT_8_BOLD, FONT_FACE, 8);
    MakeFont(FONT_10, FONT_FACE, 10);
    MakeBoldFont(FONT_10_BOLD, FONT_FACE, 10);
    MakeFont(FONT_12, FONT_FACE, 12);
    MakeBoldFont(FONT_12_BOLD, FONT_FACE, 12);
    MakeFont(FONT_14, FONT_FACE, 14);
    MakeBoldFont(FONT_14_BOLD, FONT_FACE, 14);
}
