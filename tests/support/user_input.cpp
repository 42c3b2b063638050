#include "tests/support/user_input.h"

#include "platform/toolkit_testing.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr int KEYBOARD_WAIT_MS = 3000;

} // namespace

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

void TimedMouse::Press(QPoint global, int afterMs, Qt::MouseButton button) {
    ASSERT_NE(QApplication::topLevelAt(global), nullptr) << "no window lies under the mouse";
    Send(global, afterMs, button, true);
}

void TimedMouse::Release(QPoint global, int afterMs, Qt::MouseButton button) {
    Send(global, afterMs, button, false);
}

void TimedMouse::Send(QPoint global, int afterMs, Qt::MouseButton button, bool press) {
    QWidget* window = QApplication::topLevelAt(global);
    if (window == nullptr) {
        return;
    }
    // Qt Test keeps a clock of its own: a press made after one of its clicks must not pair with
    // that click, and its next click must not pair with ours.
    if (QTest::lastMouseTimestamp != handedOverTime_) {
        time_ = std::max(time_, QTest::lastMouseTimestamp + QTest::mouseDoubleClickInterval);
    }
    time_ += afterMs;
    const QPoint local = window->windowHandle()->mapFromGlobal(global);
    qt_handleMouseEvent(window->windowHandle(), local, global,
                        press ? Qt::MouseButtons(button) : Qt::NoButton, button,
                        press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, Qt::NoModifier,
                        static_cast<ulong>(time_));
    handedOverTime_ = QTest::lastMouseTimestamp = time_ + QTest::mouseDoubleClickInterval;
    QCoreApplication::processEvents();
}

void ClickControl(int control, Qt::MouseButton button) {
    ClickWidget(FindControlWidget(control), button);
}

namespace {

QWidget* KeyboardTarget() {
    QWidget* target = QApplication::focusWidget();
    return target != nullptr ? target : QApplication::activeWindow();
}

} // namespace

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    PressKeyDown(key, modifiers);
    ReleaseKey(key, modifiers);
}

void PressKeyDown(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // A window system activates a new window in its own time; the user types once it is active.
    static_cast<void>(QTest::qWaitFor([] { return KeyboardTarget() != nullptr; }, KEYBOARD_WAIT_MS));
    QWidget* target = KeyboardTarget();
    ASSERT_NE(target, nullptr) << "no window takes the key";
    QTest::keyPress(target, key, modifiers);
}

void ReleaseKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // The release goes wherever the focus is by then; with every window closed, nowhere.
    if (QWidget* target = KeyboardTarget()) {
        QTest::keyRelease(target, key, modifiers);
    }
}
