#include "tools/drawing_renderer.h"

#include <QByteArrayView>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

namespace {

// Qt Svg only warns about what it cannot draw (a missing linked image, a broken element) and
// draws the rest: for a built-in picture that is an error.
class SvgWarningCatcher {
public:
    SvgWarningCatcher() : previous_(qInstallMessageHandler(Catch)) { active_ = this; }
    ~SvgWarningCatcher() {
        qInstallMessageHandler(previous_);
        active_ = nullptr;
    }
    SvgWarningCatcher(const SvgWarningCatcher&) = delete;
    SvgWarningCatcher& operator=(const SvgWarningCatcher&) = delete;

    const QString& firstWarning() const { return firstWarning_; }

private:
    static void Catch(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        const bool fromSvg =
            context.category != nullptr && QByteArrayView(context.category).startsWith("qt.svg");
        if (fromSvg && type != QtDebugMsg && type != QtInfoMsg) {
            if (active_->firstWarning_.isEmpty()) {
                active_->firstWarning_ = message;
            }
        } else if (active_->previous_ != nullptr) {
            active_->previous_(type, context, message);
        }
    }

    static inline SvgWarningCatcher* active_ = nullptr;
    QtMessageHandler previous_;
    QString firstWarning_;
};

bool IsAllGround(const QImage& image, const QColor& ground) {
    const QRgb plain = ground.rgb();
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(row, row + image.width(), [plain](QRgb pixel) { return pixel != plain; })) {
            return false;
        }
    }
    return true;
}

} // namespace

QImage RenderDrawing(const QString& path, QSize size, const QColor& ground, std::string& problem) {
    const std::string named = path.toStdString() + ": ";
    const SvgWarningCatcher warnings;
    QSvgRenderer renderer(path);
    if (!size.isValid()) {
        size = renderer.defaultSize();
    }
    QImage image;
    if (renderer.isValid() && !size.isEmpty()) {
        image = QImage(size, QImage::Format_RGB32);
        image.fill(ground);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
    }
    if (!warnings.firstWarning().isEmpty()) {
        problem = named + "Qt Svg reports \"" + warnings.firstWarning().toStdString() + "\"";
    } else if (image.isNull()) {
        problem = named + "Qt Svg cannot read it";
    } else if (IsAllGround(image, ground)) {
        // Plain squares of one colour are built-in marks; only the bare ground is a drawing lost.
        problem = named + "draws nothing on its ground";
    } else {
        return image;
    }
    return {};
}
