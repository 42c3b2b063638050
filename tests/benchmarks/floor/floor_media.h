#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>
#include <string>

// The program's fonts and decoded pictures, by slot, and its texts as Qt strings, for the floors.
// They are made once at start-up (by MakeScreenFonts and DecodeEmbeddedPictures), as in the program.
QFont FloorFont(int slot);
QPixmap FloorPicture(int slot);
QString FloorText(const std::string& text);
