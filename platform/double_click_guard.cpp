#include "platform/double_click_guard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <cmath>

DoubleClickGuard::DoubleClickGuard() {
    clock_.start();
}

bool DoubleClickGuard::isSecondPress(const QMouseEvent& press) const {
    const QStyleHints& hints = *QGuiApplication::styleHints();
    const QPointF moved = press.globalPosition() - pressPosition_;
    return press.button() == pressButton_ &&
           press.timestamp() - pressTime_ < static_cast<quint64>(hints.mouseDoubleClickInterval()) &&
           std::abs(moved.x()) <= hints.mouseDoubleClickDistance() &&
           std::abs(moved.y()) <= hints.mouseDoubleClickDistance();
}

bool DoubleClickGuard::holdsBackCloseRequest(QObject& receiver, QEvent& request) {
    // Taken where the request reaches the window's widget: a window that the program destroys closes
    // on the window system's side too, but its widget is not asked. A message box closes itself
    // through the same request once it is answered; only the program's own windows count.
    if (!receiver.isWidgetType() || static_cast<QWidget&>(receiver).windowType() != Qt::Window) {
        return false;
    }
    QWindow* window = static_cast<QWidget&>(receiver).windowHandle();
    if (window == nullptr) {
        return false;
    }
    if (arrivalTime_.has_value() && arrivalWindow_.isNull() &&
        clock_.elapsed() - *arrivalTime_ < QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
        // A third click starts a new double-click.
        arrivalTime_.reset();
        // Refused, so that the window stays open.
        request.ignore();
        return true;
    }
    noteArrival(*window);
    return false;
}

void DoubleClickGuard::noteArrival(QWindow& window) {
    arrivalWindow_ = &window;
    arrivalTime_ = clock_.elapsed();
}

bool DoubleClickGuard::holdsBack(QObject& receiver, QEvent& event) {
    if (event.type() == QEvent::Close) {
        return holdsBackCloseRequest(receiver, event);
    }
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
            noteArrival(*window);
            return false;
        }
        // A third press starts a new double-click.
        pressButton_ = Qt::NoButton;
        if (pressWindow_ == window) {
            noteArrival(*window);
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
