#include "tests/support/unusual_jpegs.h"

#include "platform/jpeg_decoder.h"
#include "tools/jpeg_writer.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int QUALITY = 90;
// The byte after a start-of-frame marker's length, then height and width, two bytes each.
constexpr std::size_t SOF_PRECISION_AT = 4;
constexpr std::size_t SOF_HEIGHT_AT = 5;

QImage Picture(unsigned width, unsigned height) {
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    image.fill(QColor(40, 160, 90));
    QPainter painter(&image);
    painter.fillRect(0, 0, image.width() / 3, image.height(), QColor(200, 30, 60));
    return image;
}

// Changes a field of the first start-of-frame segment (baseline or progressive Huffman).
std::vector<std::uint8_t> WithFrameField(std::vector<std::uint8_t> jpeg, std::size_t offset,
                                         std::initializer_list<std::uint8_t> value) {
    for (std::size_t at = 0; at + offset + value.size() <= jpeg.size(); ++at) {
        if (jpeg[at] == 0xFF && (jpeg[at + 1] == 0xC0 || jpeg[at + 1] == 0xC2)) {
            std::copy(value.begin(), value.end(), jpeg.begin() + static_cast<long>(at + offset));
            break;
        }
    }
    return jpeg;
}

} // namespace

std::vector<UnusualJpeg> UnusualJpegs() {
    const std::vector<std::uint8_t> baseline = EncodeJpeg(Picture(24, 16), JpegKind::Baseline, QUALITY);
    const std::vector<std::uint8_t> progressive = EncodeJpeg(Picture(48, 32), JpegKind::Progressive, QUALITY);
    return {
        {"Greyscale", EncodeJpeg(Picture(24, 16), JpegKind::Progressive, QUALITY, {JpegColours::Greyscale}),
         true},
        {"ArithmeticCoded",
         EncodeJpeg(Picture(24, 16), JpegKind::Baseline, QUALITY, {JpegColours::Rgb, true}), true},
        {"ArithmeticCodedProgressive",
         EncodeJpeg(Picture(24, 16), JpegKind::Progressive, QUALITY, {JpegColours::Rgb, true}), true},
        {"Cmyk", EncodeJpeg(Picture(24, 16), JpegKind::Baseline, QUALITY, {JpegColours::Cmyk}), false},
        // libjpeg as Debian builds it reads 8-bit samples only.
        {"TwelveBit", WithFrameField(baseline, SOF_PRECISION_AT, {12}), false},
        {"NoRows", WithFrameField(baseline, SOF_HEIGHT_AT, {0, 0}), false},
        {"WiderThanAnyBuiltIn", EncodeJpeg(Picture(MAX_JPEG_SIDE + 1, 1), JpegKind::Baseline, QUALITY),
         false},
        {"TallerThanAnyBuiltIn", EncodeJpeg(Picture(1, MAX_JPEG_SIDE + 1), JpegKind::Progressive, QUALITY),
         false},
        {"Truncated",
         std::vector<std::uint8_t>(progressive.begin(),
                                   progressive.begin() + static_cast<long>(progressive.size() / 3)),
         false},
    };
}
