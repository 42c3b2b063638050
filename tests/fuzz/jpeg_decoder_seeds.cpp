#include "content/embedded_media.h"

#include <cstdint>
#include <vector>

std::vector<std::vector<std::uint8_t>> FuzzSeeds() {
    std::vector<std::vector<std::uint8_t>> seeds;
    for (const EmbeddedBlob* picture : {&EMBEDDED_RIGHT_ANSWER_ARROW, &EMBEDDED_BLANK, &EMBEDDED_FORUM_BANNER,
                                        &EMBEDDED_SPLASH_BANNER, &EMBEDDED_SPECIES_PICTURES[0]}) {
        seeds.emplace_back(picture->data, picture->data + picture->size);
    }
    return seeds;
}
