#pragma once

#include <QEvent>
#include <QPointF>
#include <QPointer>
#include <QWindow>

// The second press of a double-click whose first press went to another window, or to one that has
// closed since, was meant for what stood there before: it reaches nothing, and neither does the
// double-click or the release that come with it.
class DoubleClickGuard {
public:
    // True when the event, on its way to a window, must reach nothing.
    bool holdsBack(QObject& receiver, const QEvent& event);

private:
    bool isSecondPress(const QMouseEvent& press) const;

    QPointer<QWindow> pressWindow_;
    Qt::MouseButton pressButton_ = Qt::NoButton;
    quint64 pressTime_ = 0;
    QPointF pressPosition_;
    QPointer<QWindow> heldBackWindow_;
    Qt::MouseButton heldBackButton_ = Qt::NoButton;
};
