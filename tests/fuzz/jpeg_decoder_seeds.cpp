#include "content/embedded_media.h"
#include "content/media_catalogue.h"
#include "tests/support/unusual_jpegs.h"

#include <cstdint>
#include <vector>

// Every built-in picture, and small streams of each kind the decoder takes or refuses besides.
std::vector<std::vector<std::uint8_t>> FuzzSeeds() {
    std::vector<std::vector<std::uint8_t>> seeds;
    for (const SlotPicture& entry : SLOT_PICTURES) {
        seeds.emplace_back(entry.picture.data, entry.picture.data + entry.picture.size);
    }
    for (const EmbeddedBlob& picture : EMBEDDED_SPECIES_PICTURES) {
        seeds.emplace_back(picture.data, picture.data + picture.size);
    }
    for (UnusualJpeg& unusual : UnusualJpegs()) {
        seeds.push_back(std::move(unusual.bytes));
    }
    return seeds;
}
