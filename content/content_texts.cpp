/*
 * Reads the content block text by text through one shared cursor: SeekContentSection puts it on a
 * section's first text, and each FetchNextContentText then decodes one zero-terminated text and
 * steps past it. A run of fetches must follow a seek, because the cursor carries over from
 * whatever read last.
 */
#include "content/content_texts.h"

#include "content/cp1252_text.h"

#include <algorithm>
#include <cstring>

std::size_t ContentCursor = 0;

void SeekContentSection(const ContentBlock& block, int section) {
    if (section < 1 || section > CONTENT_SECTION_COUNT) {
        return;
    }
    ContentCursor = std::min(block.sectionStarts[static_cast<std::size_t>(section - 1)], block.size);
}

void FetchNextContentText(const ContentBlock& block, std::string& field) {
    if (ContentCursor >= block.size) {
        field.clear();
        return;
    }
    const unsigned char* start = block.bytes + ContentCursor;
    const std::size_t left = block.size - ContentCursor;
    const auto* zero = static_cast<const unsigned char*>(std::memchr(start, 0, left));
    const std::size_t length = zero == nullptr ? left : static_cast<std::size_t>(zero - start);
    field = DecodeCp1252(start, length);
    // Without a zero byte the text runs to the block's end and the extra 1 would overshoot; e.g.
    // size 10, cursor 7, no zero: length 3, cursor becomes 10, not 11.
    ContentCursor = std::min(block.size, ContentCursor + length + 1);
}
