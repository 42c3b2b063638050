#pragma once

#include "tests/support/user_input.h"

#include <QElapsedTimer>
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

    // A click of a mouse button at the centre of a control (or at a point inside it), as a hand
    // makes it: the press, then the release a moment later, at the program's next wait, so that
    // whatever the press sets off is done before the button comes up.
    ScriptedUser& Click(int control, Qt::MouseButton button = Qt::LeftButton);
    ScriptedUser& ClickAt(int control, QPoint point);
    // A double-click as fast hands make it: the first click on a control, then, a moment later,
    // the second at the same place, on whatever window is there by then; each press and release
    // at a wait of its own.
    ScriptedUser& DoubleClick(int control);
    // A click on a window's inner area at a point (empty area, label, frame ...).
    ScriptedUser& ClickWindow(int window, QPoint point);
    // A key pressed where the keyboard focus is, and released there at the next wait.
    ScriptedUser& PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Tab, pressed as often as it takes (each at a wait of its own) to give a control the focus.
    ScriptedUser& TabTo(int control);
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
    // Presses at a point of the screen, or a key; the release follows at the next wait.
    void PressAt(QPoint global, Qt::MouseButton button, int afterMs);
    void Hold(std::function<void()> release);
    void ReleaseWhatIsHeld();
    void TabOnceTowards(int control, int tabsLeft);
    std::deque<std::function<void()>> actions_;
    TimedMouse mouse_;
    std::function<void()> release_;
    QElapsedTimer heldSince_;
    int idleCallsAfterScript_ = 0;
    bool leaveWhenDone_ = false;
};
