// Any block of content texts, with any section starts, read into the tables: the reader never
// reads beyond the block. The input is the 23 section starts (4 bytes each, little-endian),
// then the block.
#include "content/content_tables.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t startsSize = CONTENT_SECTION_COUNT * 4;
    if (size < startsSize) {
        return 0;
    }
    ContentBlock block{data + startsSize, size - startsSize, {}};
    for (std::size_t section = 0; section < CONTENT_SECTION_COUNT; ++section) {
        const std::uint8_t* start = data + 4 * section;
        block.sectionStarts[section] = static_cast<std::size_t>(start[0] | start[1] << 8 | start[2] << 16) |
                                       static_cast<std::size_t>(start[3]) << 24;
    }
    MakeContentTables();
    LoadContentTextsFrom(block);
    return 0;
}
