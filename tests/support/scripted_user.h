#pragma once

#include "tests/support/user_input.h"

#include <QPoint>
#include <Qt>
#include <deque>
#include <functional>
#include <string>

// A user who acts from a script: whenever the program is about to block waiting for input, the
// next action is run (a click, a key, closing a window, answering a message box, or a check of
// what is on screen). Actions are real input, routed by Qt to whatever lies under the point.
class ScriptedUser {
public:
    ScriptedUser();
    ~ScriptedUser();
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    // A click of a mouse button at the centre of a control (or at a point inside it).
    ScriptedUser& Click(int control, Qt::MouseButton button = Qt::LeftButton);
    ScriptedUser& ClickAt(int control, QPoint point);
    ScriptedUser& DoubleClick(int control);
    // A double-click as fast hands make it, with the program acting on the first click before the
    // second comes: the first click on a control, then, at the program's next wait, the second
    // press a moment later at the same place, on whatever window is there by then.
    ScriptedUser& DoubleClickAcrossWaits(int control);
    // A click on a window's inner area at a point (empty area, label, frame ...).
    ScriptedUser& ClickWindow(int window, QPoint point);
    // A key pressed and released where the keyboard focus is.
    ScriptedUser& PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Drops a drop-down list down with a click on it.
    ScriptedUser& OpenList(int control);
    // Chooses entry k of the list that is dropped down, as with the arrow keys and Enter; the list
    // closes.
    ScriptedUser& ChooseListEntry(int entry);
    // Both, as a user picks from a list: each step reports its notifications to the program.
    ScriptedUser& PickListEntry(int control, int entry);
    // Closes the list that is dropped down without a choice, as Escape does.
    ScriptedUser& CloseListUnchanged();
    // The window's close box.
    ScriptedUser& CloseWindow(int window);
    // Presses the button of the open message box that returns this code.
    ScriptedUser& AnswerMessageBox(int code);
    // Runs a check of what is on screen at this point of the script.
    ScriptedUser& Then(std::function<void()> check);
    // For scripts that may outlast the screen or run out before it ends: once the script has run
    // out, closes whatever waits (message box or screen window) until the screen ends, and
    // actions left over are no failure.
    ScriptedUser& ThenLeave();

    int ActionsLeft() const { return static_cast<int>(actions_.size()); }

private:
    void RunNextAction();
    std::deque<std::function<void()>> actions_;
    TimedMouse mouse_;
    int idleCallsAfterScript_ = 0;
    bool leaveWhenDone_ = false;
};
