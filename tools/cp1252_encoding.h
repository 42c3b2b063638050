#pragma once

#include <string>

// Converts UTF-8 to cp1252, accepting only the characters the built-in texts may hold: printable
// ASCII and ä ö ü Ä Ö Ü ß °. On failure `problem` names the first character refused.
bool EncodeCp1252(const std::string& utf8, std::string& cp1252, std::string& problem);
