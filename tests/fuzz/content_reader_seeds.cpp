#include "content/content_texts.h"

#include <cstdint>
#include <vector>

std::vector<std::vector<std::uint8_t>> FuzzSeeds() {
    std::vector<std::uint8_t> seed;
    for (std::size_t start : ContentTexts.sectionStarts) {
        for (int byte = 0; byte < 4; ++byte) {
            seed.push_back(static_cast<std::uint8_t>(start >> (8 * byte)));
        }
    }
    seed.insert(seed.end(), ContentTexts.bytes, ContentTexts.bytes + ContentTexts.size);
    return {seed};
}
