#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

enum class JpegKind { Baseline, Progressive };

// Encodes an image as an 8-bit, three-component JFIF stream.
std::vector<std::uint8_t> EncodeJpeg(const QImage& image, JpegKind kind, int quality);
