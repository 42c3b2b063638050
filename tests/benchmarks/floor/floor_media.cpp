#include "tests/benchmarks/floor/floor_media.h"

#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/qt_handles.h"

QFont FloorFont(int slot) {
    return QtFontOf(GetFontHandle(slot));
}

QPixmap FloorPicture(int slot) {
    return PixmapOf(GetPictureHandle(slot));
}

QString FloorText(const std::string& text) {
    return QString::fromStdString(text);
}
