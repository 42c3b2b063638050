#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

// What a user sees of a numbered control.
QString ControlText(int control);
QFont ControlFont(int control);
QRect ControlGeometry(int control);
// The picture a picture control or picture button shows (null when none).
QImage ControlPicture(int control);
bool ControlHasFocus(int control);
// The control number of the focused control, -1 when no control has the focus.
int FocusedControl();
