#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// No built-in picture is larger on either side: a header that declares more is damage, refused
// before the rows are set aside. The picture renderer holds the built-in pictures to it.
constexpr int MAX_JPEG_SIDE = 4096;

struct DecodedJpeg {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb; // width * height * 3 bytes, row after row
};

// Decodes a baseline or progressive JPEG image of 8-bit greyscale or colour samples from memory.
// Corrupt, truncated or unsupported data, and a side above MAX_JPEG_SIDE, give false and leave
// `picture` as it was.
bool DecodeJpeg(const std::uint8_t* data, std::size_t size, DecodedJpeg& picture);
