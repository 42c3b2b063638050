#pragma once

// Internal to the toolkit: the tables of windows and controls and the event FIFO.
#include "platform/handles.h"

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

struct ToolkitState {
    std::map<int, QPointer<PlatformWindow>> windows;
    QPointer<PlatformWindow> currentWindow;
    QPointer<PlatformWindow> controlParent;
    std::map<int, QPointer<QWidget>> controls;
    std::deque<QueuedEvent> queue;
    QPointer<PlatformWindow> lastEventWindow;
    int lastEventControl = 0;
    std::optional<QFont> defaultFont;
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
void RemoveAllWindowsAndControls();
