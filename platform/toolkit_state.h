#pragma once

// Internal to the toolkit: the tables of windows and controls and the event FIFO.
#include "platform/handles.h"

#include <QAbstractButton>
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <map>
#include <optional>

class PlatformWindow;

struct QueuedEvent {
    int code = 0;
    QPointer<PlatformWindow> window;
    int control = 0;
};

// A numbered control and how often a control was created under its number.
struct ControlEntry {
    QPointer<QWidget> widget;
    int generation = 0;
};

struct ToolkitState {
    std::map<int, QPointer<PlatformWindow>> windows;
    QPointer<PlatformWindow> currentWindow;
    QPointer<PlatformWindow> controlParent;
    std::map<int, ControlEntry> controls;
    // Counts the event waits that returned: the controls placed between two waits form a pass.
    int pass = 0;
    QPointer<QWidget> lastPlaced;
    int lastPlacedPass = 0;
    std::deque<QueuedEvent> queue;
    QPointer<PlatformWindow> lastEventWindow;
    int lastEventControl = 0;
    std::optional<QFont> defaultFont;
    // A button that took over a press held on the control it replaced; the release clicks it.
    QPointer<QAbstractButton> carriedPress;
    std::function<void()> idleHandler;
};

ToolkitState& Toolkit();

// Queues an event of a window (and, for a control event, the control's number).
void PushWindowEvent(int code, PlatformWindow* window, int control = 0);
void PushControlEvent(QWidget* control, int number);

// Runs the idle handler if one is installed, else blocks until the window system has events.
void WaitForUserInput();

// Turns user input on the program's windows into events. Called once per delivery: a parent that
// is handed the input its child ignored is not told again.
void ReportUserInput(QObject& receiver, const QEvent& event);
// The window system hands the release of a press to the widget that was pressed, and to nothing
// when that widget is gone: the release of a press carried over to a successor clicks it here.
void CompleteCarriedPress(QObject& receiver, const QEvent& event);
void RemoveAllWindowsAndControls();
