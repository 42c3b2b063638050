#include "platform/pictures.h"

#include "platform/jpeg_decoder.h"
#include "platform/qt_handles.h"

#include <map>
#include <memory>

namespace {

std::map<int, std::unique_ptr<PlatformPicture>>& PictureSlots() {
    static std::map<int, std::unique_ptr<PlatformPicture>> table;
    return table;
}

PlatformPicture* PictureIn(int slot) {
    const auto found = PictureSlots().find(slot);
    return found == PictureSlots().end() ? nullptr : found->second.get();
}

} // namespace

bool DecodePictureFromMemory(int slot, const unsigned char* data, std::size_t size) {
    DecodedJpeg decoded;
    if (!DecodeJpeg(data, size, decoded)) {
        return false;
    }
    QImage image(decoded.width, decoded.height, QImage::Format_RGB888);
    const std::size_t stride = static_cast<std::size_t>(decoded.width) * 3;
    for (int y = 0; y < decoded.height; ++y) {
        std::copy_n(decoded.rgb.data() + stride * static_cast<std::size_t>(y), stride, image.scanLine(y));
    }
    PictureSlots()[slot] = std::make_unique<PlatformPicture>(std::move(image));
    return true;
}

void ScalePicture(int slot, int width, int height) {
    PlatformPicture* picture = PictureIn(slot);
    if (picture == nullptr || width <= 0 || height <= 0 || picture->image.size() == QSize(width, height)) {
        return;
    }
    picture->image = picture->image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

PictureHandle GetPictureHandle(int slot) {
    return PictureIn(slot);
}

int GetPictureWidth(PictureHandle picture) {
    return picture == nullptr ? 0 : picture->image.width();
}

int GetPictureHeight(PictureHandle picture) {
    return picture == nullptr ? 0 : picture->image.height();
}

void ReleasePictures() {
    PictureSlots().clear();
}

QPixmap PixmapOf(PictureHandle picture) {
    return picture == nullptr ? QPixmap() : QPixmap::fromImage(picture->image);
}
