#include "tests/support/control_inspection.h"

#include "platform/toolkit_testing.h"
#include "platform/toolkit_widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

QString ControlText(int control) {
    QWidget* widget = FindControlWidget(control);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->text();
    }
    if (auto* label = dynamic_cast<TextLabel*>(widget)) {
        return label->text();
    }
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        return frame->title();
    }
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        return list->currentText();
    }
    return {};
}

QFont ControlFont(int control) {
    QWidget* widget = FindControlWidget(control);
    return widget == nullptr ? QFont() : widget->font();
}

QRect ControlGeometry(int control) {
    QWidget* widget = FindControlWidget(control);
    return widget == nullptr ? QRect() : widget->geometry();
}

QImage ControlPicture(int control) {
    QWidget* widget = FindControlWidget(control);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->pixmap().toImage();
    }
    if (auto* button = dynamic_cast<PictureButton*>(widget)) {
        return button->picture().toImage();
    }
    return {};
}

bool ControlHasFocus(int control) {
    QWidget* widget = FindControlWidget(control);
    return widget != nullptr && widget == QApplication::focusWidget();
}

int FocusedControl() {
    for (int number = 0; number < 256; ++number) {
        if (ControlHasFocus(number)) {
            return number;
        }
    }
    return -1;
}
