#pragma once

#include <cstddef>
#include <string>

// Decodes cp1252 text to UTF-8; the five codes cp1252 leaves undefined become U+FFFD.
std::string DecodeCp1252(const unsigned char* text, std::size_t length);
