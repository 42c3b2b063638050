#pragma once

#include "platform/handles.h"

#include <string>

// Numbered font slots. A font made into a slot replaces the one it held.
FontHandle MakeFont(int slot, const std::string& face, int points);
FontHandle MakeBoldFont(int slot, const std::string& face, int points);
FontHandle GetFontHandle(int slot);
void ReleaseFonts();
