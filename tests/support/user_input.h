#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

// Input as a user makes it: through the window system, to whatever lies under the point.
void ClickWidget(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, bool twice = false);
void ClickWidgetAt(QWidget* widget, QPoint inside, Qt::MouseButton button = Qt::LeftButton,
                   bool twice = false);
void ClickControl(int control, Qt::MouseButton button = Qt::LeftButton);
// A key where a real keyboard would send it: the focus widget, else the active window.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
