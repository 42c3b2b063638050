#include "jpeg_writer.h"

#include <algorithm>
#include <cstdio>
#include <jpeglib.h>

namespace {

struct ColourLayout {
    int components;
    J_COLOR_SPACE space;
};

ColourLayout LayoutOf(JpegColours colours) {
    switch (colours) {
    case JpegColours::Greyscale:
        return {1, JCS_GRAYSCALE};
    case JpegColours::Cmyk:
        return {4, JCS_CMYK};
    case JpegColours::Rgb:
        break;
    }
    return {3, JCS_RGB};
}

// One row of the image in the stream's colour space; CMYK as the plain complement, with no black.
void FillRow(const QImage& rgb, int y, JpegColours colours, std::vector<JSAMPLE>& row) {
    const uchar* source = rgb.constScanLine(y);
    for (int x = 0; x < rgb.width(); ++x) {
        const uchar* pixel = source + 3 * x;
        switch (colours) {
        case JpegColours::Rgb:
            std::copy_n(pixel, 3, row.begin() + 3 * x);
            break;
        case JpegColours::Greyscale:
            row[static_cast<std::size_t>(x)] = static_cast<JSAMPLE>(qGray(pixel[0], pixel[1], pixel[2]));
            break;
        case JpegColours::Cmyk:
            for (int channel = 0; channel < 3; ++channel) {
                row[static_cast<std::size_t>(4 * x + channel)] = static_cast<JSAMPLE>(255 - pixel[channel]);
            }
            row[static_cast<std::size_t>(4 * x + 3)] = 0;
            break;
        }
    }
}

} // namespace

std::vector<std::uint8_t> EncodeJpeg(const QImage& image, JpegKind kind, int quality, JpegCoding coding) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);

    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    const ColourLayout layout = LayoutOf(coding.colours);
    info.input_components = layout.components;
    info.in_color_space = layout.space;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.arith_code = coding.arithmetic ? TRUE : FALSE;
    if (kind == JpegKind::Progressive) {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(rgb.width() * info.input_components));
    while (info.next_scanline < info.image_height) {
        FillRow(rgb, static_cast<int>(info.next_scanline), coding.colours, row);
        JSAMPROW rowPointer = row.data();
        jpeg_write_scanlines(&info, &rowPointer, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}
