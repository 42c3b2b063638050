#include "tests/support/scripted_user.h"

#include "platform/toolkit_testing.h"
#include "tests/support/control_inspection.h"
#include "tests/support/user_input.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

// When the script has run out while the program still waits, the user closes its windows so
// that the screen under test can end; a program that never ends is given up.
constexpr int CLOSE_ATTEMPTS_AFTER_SCRIPT = 20;
constexpr int SCREEN_WINDOW = 1;
// More than any window has tab stops.
constexpr int MAX_TABS = 100;
// How long a hand holds a mouse button down, and the gap between the two clicks of a quick
// double-click, on the window system's clock.
constexpr int CLICK_HOLD_MS = 100;
constexpr int DOUBLE_CLICK_GAP_MS = 60;
// Clicks of their own come further apart than any double-click.
const int SEPARATE_CLICK_GAP_MS = 2 * QTest::mouseDoubleClickInterval;
// How long a click is held in real time as well, so that a window system has its say meanwhile
// (the X-server run sets it); the offscreen platform needs none.
constexpr const char* REAL_HOLD_VARIABLE = "KELLVARN_TEST_CLICK_HOLD_MS";

QPoint CentreOf(QWidget* widget, QPoint inside) {
    return widget->mapToGlobal(inside);
}

int RealHoldMs() {
    static const int hold = qEnvironmentVariableIntValue(REAL_HOLD_VARIABLE);
    return hold;
}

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

void ScriptedUser::Hold(std::function<void()> release) {
    release_ = std::move(release);
    heldSince_.start();
}

void ScriptedUser::PressAt(QPoint global, Qt::MouseButton button, int afterMs) {
    mouse_.Press(global, afterMs, button);
    Hold([this, global, button] { mouse_.Release(global, CLICK_HOLD_MS, button); });
}

void ScriptedUser::ReleaseWhatIsHeld() {
    if (const qint64 waited = heldSince_.elapsed(); waited < RealHoldMs()) {
        QThread::msleep(static_cast<unsigned long>(RealHoldMs() - waited));
    }
    const std::function<void()> release = std::move(release_);
    release_ = nullptr;
    release();
}

void ScriptedUser::RunNextAction() {
    if (release_) {
        ReleaseWhatIsHeld();
        return;
    }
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
    actions_.push_back([this, control, button] {
        QWidget* widget = FindControlWidget(control);
        ASSERT_NE(widget, nullptr) << "control " << control << " does not exist";
        PressAt(CentreOf(widget, widget->rect().center()), button, SEPARATE_CLICK_GAP_MS);
    });
    return *this;
}

ScriptedUser& ScriptedUser::ClickAt(int control, QPoint point) {
    actions_.push_back([this, control, point] {
        QWidget* widget = FindControlWidget(control);
        ASSERT_NE(widget, nullptr) << "control " << control << " does not exist";
        PressAt(CentreOf(widget, point), Qt::LeftButton, SEPARATE_CLICK_GAP_MS);
    });
    return *this;
}

ScriptedUser& ScriptedUser::DoubleClick(int control) {
    auto at = std::make_shared<QPoint>();
    actions_.push_back([this, control, at] {
        QWidget* widget = FindControlWidget(control);
        ASSERT_NE(widget, nullptr) << "control " << control << " does not exist";
        *at = CentreOf(widget, widget->rect().center());
        PressAt(*at, Qt::LeftButton, SEPARATE_CLICK_GAP_MS);
    });
    actions_.push_back([this, at] { PressAt(*at, Qt::LeftButton, DOUBLE_CLICK_GAP_MS); });
    return *this;
}

ScriptedUser& ScriptedUser::ClickWindow(int window, QPoint point) {
    actions_.push_back([this, window, point] {
        QWidget* widget = FindWindowWidget(window);
        ASSERT_NE(widget, nullptr) << "window " << window << " is not open";
        PressAt(CentreOf(widget, point), Qt::LeftButton, SEPARATE_CLICK_GAP_MS);
    });
    return *this;
}

ScriptedUser& ScriptedUser::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    actions_.push_back([this, key, modifiers] {
        PressKeyDown(key, modifiers);
        Hold([key, modifiers] { ReleaseKey(key, modifiers); });
    });
    return *this;
}

ScriptedUser& ScriptedUser::TabTo(int control) {
    actions_.push_back([this, control] { TabOnceTowards(control, MAX_TABS); });
    return *this;
}

void ScriptedUser::TabOnceTowards(int control, int tabsLeft) {
    ASSERT_GT(tabsLeft, 0) << "Tab never gives control " << control << " the focus";
    PressKeyDown(Qt::Key_Tab, Qt::NoModifier);
    Hold([this, control, tabsLeft] {
        ReleaseKey(Qt::Key_Tab, Qt::NoModifier);
        if (FocusedControl() != control) {
            actions_.push_front([this, control, tabsLeft] { TabOnceTowards(control, tabsLeft - 1); });
        }
    });
}

ScriptedUser& ScriptedUser::OpenList(int control) {
    actions_.push_back([this, control] {
        auto* list = qobject_cast<QComboBox*>(FindControlWidget(control));
        ASSERT_NE(list, nullptr) << "control " << control << " is no list";
        // The list drops down on the press; the release, a moment later, lands on the dropped list,
        // which takes no choice from a release so soon after it opened.
        PressAt(CentreOf(list, list->rect().center()), Qt::LeftButton, SEPARATE_CLICK_GAP_MS);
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
