// Any bytes given as a picture, the way the program handles one: decoded into a picture slot,
// then stretched over the display. They are decoded or refused, never crash or read beyond them.
#include "platform/pictures.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr int FUZZED_SLOT = 1;
constexpr int DISPLAY_WIDTH = 1024;
constexpr int DISPLAY_HEIGHT = 768;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (DecodePictureFromMemory(FUZZED_SLOT, data, size)) {
        ScalePicture(FUZZED_SLOT, DISPLAY_WIDTH, DISPLAY_HEIGHT);
    }
    ReleasePictures();
    return 0;
}
