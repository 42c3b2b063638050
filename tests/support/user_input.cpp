#include "tests/support/user_input.h"

#include "platform/toolkit_testing.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

void ClickWidgetAt(QWidget* widget, QPoint inside, Qt::MouseButton button, bool twice) {
    ASSERT_NE(widget, nullptr) << "the widget to be clicked does not exist";
    QWindow* window = widget->window()->windowHandle();
    ASSERT_NE(window, nullptr) << "the widget is not on a shown window";
    const QPoint point = widget->mapTo(widget->window(), inside);
    if (twice) {
        QTest::mouseDClick(window, button, Qt::NoModifier, point);
    } else {
        QTest::mouseClick(window, button, Qt::NoModifier, point);
    }
}

void ClickWidget(QWidget* widget, Qt::MouseButton button, bool twice) {
    ClickWidgetAt(widget, widget == nullptr ? QPoint() : widget->rect().center(), button, twice);
}

void ClickControl(int control, Qt::MouseButton button) {
    ClickWidget(FindControlWidget(control), button);
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) {
        target = QApplication::activeWindow();
    }
    ASSERT_NE(target, nullptr) << "no window takes the key";
    QTest::keyClick(target, key, modifiers);
}
