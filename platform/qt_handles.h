#pragma once

// Internal to the platform: what the opaque font and picture handles stand for.
#include "platform/handles.h"

#include <QFont>
#include <QImage>
#include <QPixmap>

class PlatformFont {
public:
    explicit PlatformFont(const QFont& font) : font(font) {}
    QFont font;
};

class PlatformPicture {
public:
    explicit PlatformPicture(QImage image) : image(std::move(image)) {}
    QImage image;
};

QFont QtFontOf(FontHandle font);
QPixmap PixmapOf(PictureHandle picture);
