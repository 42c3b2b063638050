#include "tests/support/scripted_user.h"

#include "platform/toolkit_testing.h"
#include "tests/support/user_input.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

// When the script has run out while the program still waits, the user closes its windows so
// that the screen under test can end; a program that never ends is given up.
constexpr int CLOSE_ATTEMPTS_AFTER_SCRIPT = 20;
constexpr int SCREEN_WINDOW = 1;
// Half the time between the two presses of a quick double-click.
constexpr int DOUBLE_CLICK_HALF_GAP_MS = 60;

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

ScriptedUser& ScriptedUser::DoubleClickAcrossWaits(int control) {
    auto at = std::make_shared<QPoint>();
    actions_.push_back([this, control, at] {
        QWidget* widget = FindControlWidget(control);
        ASSERT_NE(widget, nullptr) << "control " << control << " does not exist";
        *at = widget->mapToGlobal(widget->rect().center());
        mouse_.Press(*at, 0);
        mouse_.Release(*at, DOUBLE_CLICK_HALF_GAP_MS);
    });
    actions_.push_back([this, at] {
        mouse_.Press(*at, DOUBLE_CLICK_HALF_GAP_MS);
        mouse_.Release(*at, DOUBLE_CLICK_HALF_GAP_MS);
    });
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

ScriptedUser& ScriptedUser::OpenList(int control) {
    actions_.push_back([control] {
        auto* list = qobject_cast<QComboBox*>(FindControlWidget(control));
        ASSERT_NE(list, nullptr) << "control " << control << " is no list";
        ClickWidget(list);
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->view()->isVisible(); }))
            << "list " << control << " did not drop down";
    });
    return *this;
}

ScriptedUser& ScriptedUser::ChooseListEntry(int entry) {
    actions_.push_back([entry] {
        auto* view = qobject_cast<QAbstractItemView*>(QApplication::focusWidget());
        ASSERT_NE(view, nullptr) << "no list is dropped down";
        ASSERT_TRUE(view->model()->index(entry, 0).isValid()) << "the list has no entry " << entry;
        // With the keys: a dropped list ignores a mouse release within the double-click interval
        // after it opened, which a script would have to wait out.
        QTest::keyClick(view, Qt::Key_Home);
        for (int step = 0; step < entry; ++step) {
            QTest::keyClick(view, Qt::Key_Down);
        }
        QTest::keyClick(view, Qt::Key_Return);
    });
    return *this;
}

ScriptedUser& ScriptedUser::PickListEntry(int control, int entry) {
    return OpenList(control).ChooseListEntry(entry);
}

ScriptedUser& ScriptedUser::CloseListUnchanged() {
    actions_.push_back([] {
        QWidget* view = QApplication::focusWidget();
        ASSERT_NE(qobject_cast<QAbstractItemView*>(view), nullptr) << "no list is dropped down";
        QTest::keyClick(view, Qt::Key_Escape);
    });
    return *this;
}

ScriptedUser& ScriptedUser::CloseWindow(int window) {
    actions_.push_back([window] {
        // A hand reaches a close box longer than a double-click after its click before; sooner,
        // the program takes it for the second click of a double-click and holds it back.
        QTest::qWait(QTest::mouseDoubleClickInterval);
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
