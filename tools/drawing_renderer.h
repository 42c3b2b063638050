#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <string>

// Renders an SVG drawing on a plain ground, at `size` or, when that is invalid, at the drawing's
// own size. Gives a null image and says why in `problem`, naming the drawing, when it cannot.
QImage RenderDrawing(const QString& path, QSize size, const QColor& ground, std::string& problem);
