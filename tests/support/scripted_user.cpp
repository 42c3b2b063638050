#include "tests/support/scripted_user.h"

#include "platform/toolkit_testing.h"
#include "tests/support/user_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// When the script has run out while the program still waits, the user closes its windows so
// that the screen under test can end; a program that never ends is given up.
constexpr int CLOSE_ATTEMPTS_AFTER_SCRIPT = 20;
constexpr int SCREEN_WINDOW = 1;

int CodeOf(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Yes:
        return 6;
    case QMessageBox::No:
        return 7;
    default:
        return 1;
    }
}

} // namespace

ScriptedUser::ScriptedUser() {
    SetIdleHandlerForTesting([this] { RunNextAction(); });
}

ScriptedUser::~ScriptedUser() {
    SetIdleHandlerForTesting(nullptr);
    if (!leaveWhenDone_) {
        EXPECT_EQ(ActionsLeft(), 0) << "the program stopped waiting before the script was done";
    }
}

void ScriptedUser::RunNextAction() {
    if (!actions_.empty()) {
        const std::function<void()> action = std::move(actions_.front());
        actions_.pop_front();
        action();
        return;
    }
    if (idleCallsAfterScript_++ == 0 && !leaveWhenDone_) {
        ADD_FAILURE() << "the program waits for input after the script has run out";
    }
    if (idleCallsAfterScript_ > CLOSE_ATTEMPTS_AFTER_SCRIPT) {
        std::fputs("the program does not end although its windows were closed\n", stderr);
        std::abort();
    }
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        box->done(0);
        box->hide();
    } else if (QWidget* window = FindWindowWidget(SCREEN_WINDOW)) {
        window->close();
    }
}

ScriptedUser& ScriptedUser::Click(int control, Qt::MouseButton button) {
    actions_.push_back([control, button] { ClickWidget(FindControlWidget(control), button); });
    return *this;
}

ScriptedUser& ScriptedUser::ClickAt(int control, QPoint point) {
    actions_.push_back([control, point] { ClickWidgetAt(FindControlWidget(control), point); });
    return *this;
}

ScriptedUser& ScriptedUser::DoubleClick(int control) {
    actions_.push_back([control] { ClickWidget(FindControlWidget(control), Qt::LeftButton, true); });
    return *this;
}

ScriptedUser& ScriptedUser::ClickWindow(int window, QPoint point) {
    actions_.push_back([window, point] { ClickWidgetAt(FindWindowWidget(window), point); });
    return *this;
}

ScriptedUser& ScriptedUser::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    actions_.push_back([key, modifiers] { ::PressKey(key, modifiers); });
    return *this;
}

ScriptedUser& ScriptedUser::CloseWindow(int window) {
    actions_.push_back([window] {
        QWidget* widget = FindWindowWidget(window);
        ASSERT_NE(widget, nullptr) << "window " << window << " is not open";
        widget->close();
    });
    return *this;
}

ScriptedUser& ScriptedUser::AnswerMessageBox(int code) {
    actions_.push_back([code] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no message box is open";
        for (QAbstractButton* button : box->buttons()) {
            if (CodeOf(box->standardButton(button)) == code) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "the message box has no button for code " << code;
    });
    return *this;
}

ScriptedUser& ScriptedUser::Then(std::function<void()> check) {
    actions_.push_back(std::move(check));
    return *this;
}

ScriptedUser& ScriptedUser::ThenLeave() {
    leaveWhenDone_ = true;
    return *this;
}
