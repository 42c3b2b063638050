#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

enum class JpegKind { Baseline, Progressive };

// The built-in pictures are all three-component colour with Huffman coding; the tests also make
// the other colour spaces and the arithmetic coding that libjpeg reads.
enum class JpegColours { Rgb, Greyscale, Cmyk };
struct JpegCoding {
    JpegColours colours = JpegColours::Rgb;
    bool arithmetic = false;
};

// Encodes an image as an 8-bit JPEG stream.
std::vector<std::uint8_t> EncodeJpeg(const QImage& image, JpegKind kind, int quality, JpegCoding coding = {});
