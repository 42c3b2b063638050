#pragma once

#include "content/content_layout.h"

#include <array>
#include <cstddef>
#include <string>

// The built-in block of content texts: each text in cp1252 followed by one zero byte, in
// CONTENT_SECTION_COUNT sections whose starts the build records.
struct ContentBlock {
    const unsigned char* bytes;
    std::size_t size;
    std::array<std::size_t, CONTENT_SECTION_COUNT> sectionStarts;
};

extern const ContentBlock ContentTexts;

// The position in the block of the next text to be read.
extern std::size_t ContentCursor;

// Puts the cursor on the first text of a section (1 to CONTENT_SECTION_COUNT).
void SeekContentSection(const ContentBlock& block, int section);
// Replaces `field` by the text at the cursor, decoded to UTF-8, and moves the cursor past its
// zero byte. Never reads beyond the block: a text cut off by the block's end ends there, and
// past the end every text is empty.
void FetchNextContentText(const ContentBlock& block, std::string& field);
