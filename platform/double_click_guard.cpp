#include "platform/double_click_guard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <cmath>

bool DoubleClickGuard::isSecondPress(const QMouseEvent& press) const {
    const QStyleHints& hints = *QGuiApplication::styleHints();
    const QPointF moved = press.globalPosition() - pressPosition_;
    return press.button() == pressButton_ &&
           press.timestamp() - pressTime_ < static_cast<quint64>(hints.mouseDoubleClickInterval()) &&
           std::abs(moved.x()) <= hints.mouseDoubleClickDistance() &&
           std::abs(moved.y()) <= hints.mouseDoubleClickDistance();
}

bool DoubleClickGuard::holdsBack(QObject& receiver, const QEvent& event) {
    auto* window = qobject_cast<QWindow*>(&receiver);
    if (window == nullptr) {
        return false;
    }
    switch (event.type()) {
    case QEvent::MouseButtonPress: {
        const auto& press = static_cast<const QMouseEvent&>(event);
        if (!isSecondPress(press)) {
            pressWindow_ = window;
            pressButton_ = press.button();
            pressTime_ = press.timestamp();
            pressPosition_ = press.globalPosition();
            return false;
        }
        // A third press starts a new double-click.
        pressButton_ = Qt::NoButton;
        if (pressWindow_ == window) {
            return false;
        }
        heldBackWindow_ = window;
        heldBackButton_ = press.button();
        return true;
    }
    case QEvent::MouseButtonDblClick:
        return heldBackWindow_ == window &&
               static_cast<const QMouseEvent&>(event).button() == heldBackButton_;
    case QEvent::MouseButtonRelease:
        if (heldBackWindow_ == window && static_cast<const QMouseEvent&>(event).button() == heldBackButton_) {
            heldBackWindow_.clear();
            heldBackButton_ = Qt::NoButton;
            return true;
        }
        return false;
    default:
        return false;
    }
}
