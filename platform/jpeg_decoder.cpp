#include "platform/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {

struct ErrorManager {
    jpeg_error_mgr standard;
    std::jmp_buf abandon;
};

[[noreturn]] void AbandonPicture(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->abandon, 1);
}

// Corrupt data only earns libjpeg a warning; here it abandons the picture like any error.
void TreatWarningsAsErrors(j_common_ptr info, int level) {
    if (level < 0) {
        AbandonPicture(info);
    }
}

// Called between the header and the scanlines, outside the function that holds the jump buffer,
// so that the allocation below is released normally when the picture is abandoned.
std::uint8_t* PrepareRows(std::vector<std::uint8_t>& rows, unsigned width, unsigned height) {
    rows.resize(static_cast<std::size_t>(width) * height * 3);
    return rows.data();
}

// Holds no object with a destructor: a longjmp out of libjpeg may leave it at any point.
bool DecodeRows(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& rows, int& width,
                int& height) {
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.standard);
    errors.standard.error_exit = AbandonPicture;
    errors.standard.emit_message = TreatWarningsAsErrors;
    if (setjmp(errors.abandon) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Refused before the rows are set aside.
    if (info.data_precision != 8 || (info.num_components != 3 && info.num_components != 1) ||
        info.image_width == 0 || info.image_height == 0 || info.image_width > unsigned{MAX_JPEG_SIDE} ||
        info.image_height > unsigned{MAX_JPEG_SIDE}) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    std::uint8_t* row = PrepareRows(rows, info.output_width, info.output_height);
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 3;
    while (info.output_scanline < info.output_height) {
        JSAMPROW target = row + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &target, 1);
    }
    jpeg_finish_decompress(&info);
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

bool DecodeJpeg(const std::uint8_t* data, std::size_t size, DecodedJpeg& picture) {
    if (data == nullptr || size == 0) {
        return false;
    }
    std::vector<std::uint8_t> rows;
    int width = 0;
    int height = 0;
    if (!DecodeRows(data, size, rows, width, height)) {
        return false;
    }
    picture.width = width;
    picture.height = height;
    picture.rgb = std::move(rows);
    return true;
}
