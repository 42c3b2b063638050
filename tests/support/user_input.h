#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

// Input as a user makes it: through the window system, to whatever lies under the point.
void ClickWidget(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, bool twice = false);
void ClickWidgetAt(QWidget* widget, QPoint inside, Qt::MouseButton button = Qt::LeftButton,
                   bool twice = false);
void ClickControl(int control, Qt::MouseButton button = Qt::LeftButton);
// Mouse input with the window system's clock, which decides what is a double-click: each press or
// release comes afterMs after the one before, at a point of the screen, to whatever window is
// there by then. A release where no window is any more reaches nothing.
class TimedMouse {
public:
    void Press(QPoint global, int afterMs, Qt::MouseButton button = Qt::LeftButton);
    void Release(QPoint global, int afterMs, Qt::MouseButton button = Qt::LeftButton);

private:
    void Send(QPoint global, int afterMs, Qt::MouseButton button, bool press);
    int time_ = 0;
    int handedOverTime_ = -1;
};

// A key where a real keyboard would send it: the focus widget, else the active window. Pressed
// and released at once, or each on its own.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void PressKeyDown(Qt::Key key, Qt::KeyboardModifiers modifiers);
void ReleaseKey(Qt::Key key, Qt::KeyboardModifiers modifiers);
