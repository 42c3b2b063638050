#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QPointF>
#include <QPointer>
#include <QWindow>
#include <optional>

// The second click of a double-click whose first click went to another window, or to one that has
// closed since, was meant for what stood there before. As a press it reaches nothing, and neither
// does the double-click or the release that come with it; as a request to close a window (its
// close box) it reaches nothing when the first click, a press or a close request, went to a window
// that has closed since.
class DoubleClickGuard {
public:
    DoubleClickGuard();
    // True when the event, on its way to a window, must reach nothing.
    bool holdsBack(QObject& receiver, QEvent& event);

private:
    bool isSecondPress(const QMouseEvent& press) const;
    bool holdsBackCloseRequest(QObject& receiver, QEvent& request);
    void noteArrival(QWindow& window);

    QPointer<QWindow> pressWindow_;
    Qt::MouseButton pressButton_ = Qt::NoButton;
    quint64 pressTime_ = 0;
    QPointF pressPosition_;
    QPointer<QWindow> heldBackWindow_;
    Qt::MouseButton heldBackButton_ = Qt::NoButton;
    // A close request carries no timestamp, so it cannot be paired by the window system's clock as
    // presses are. Close requests and the presses before them are timed instead by one monotonic
    // clock as they arrive: the user clicks while the program waits, so a click arrives within
    // moments. A program still busy with the first click delays the second, which can only widen
    // their gap: two separate clicks are never taken for one double-click.
    QElapsedTimer clock_;
    QPointer<QWindow> arrivalWindow_;
    std::optional<qint64> arrivalTime_;
};
