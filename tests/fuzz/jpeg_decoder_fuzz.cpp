// Any bytes given to the picture decoder: it decodes them or refuses them, never crashes or
// reads beyond them.
#include "platform/jpeg_decoder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DecodedJpeg picture;
    if (DecodeJpeg(data, size, picture)) {
        volatile std::uint8_t last = picture.rgb.back();
        (void)last;
    }
    return 0;
}
