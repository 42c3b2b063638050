/*
 * Holds the toolkit's shared state and runs its event queue. Widget handlers and input filters
 * push events tagged with their window. WaitForEvent pumps the Qt event loop until an event is
 * queued, then returns its code and records its window and control. Events are pushed only for
 * windows still registered as open, and the last event's window is checked again when it is asked
 * for.
 */
#include "platform/toolkit.h"
#include "platform/toolkit_state.h"
#include "platform/toolkit_widgets.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

ToolkitState& Toolkit() {
    static ToolkitState state;
    return state;
}

namespace {

PlatformWindow* WindowOf(QWidget* widget) {
    return widget == nullptr ? nullptr : dynamic_cast<PlatformWindow*>(widget->window());
}

bool IsOpen(const PlatformWindow* window) {
    if (window == nullptr) {
        return false;
    }
    // The pointer must match as well as the number, so a window that is not the one registered
    // under its number counts as closed.
    const auto found = Toolkit().windows.find(window->number());
    return found != Toolkit().windows.end() && found->second == window;
}

bool IsRightButton(const QEvent& event) {
    return static_cast<const QMouseEvent&>(event).button() == Qt::RightButton;
}

// 0 marks input that is not reported, such as button releases and mouse moves.
int CodeOfInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
        return EVENT_KEY_DOWN;
    case QEvent::MouseButtonPress:
        return IsRightButton(event) ? EVENT_RIGHT_BUTTON_DOWN : EVENT_LEFT_BUTTON_DOWN;
    case QEvent::MouseButtonDblClick:
        return IsRightButton(event) ? EVENT_RIGHT_BUTTON_DOUBLE_CLICK : EVENT_LEFT_BUTTON_DOUBLE_CLICK;
    default:
        return 0;
    }
}

} // namespace

void PushWindowEvent(int code, PlatformWindow* window, int control) {
    Toolkit().queue.push_back(QueuedEvent{code, window, control});
}

void PushControlEvent(QWidget* control, int number) {
    PlatformWindow* window = WindowOf(control);
    if (IsOpen(window)) {
        PushWindowEvent(EVENT_CONTROL, window, number);
    }
}

void ReportUserInput(QObject& receiver, const QEvent& event) {
    const int code = CodeOfInput(event);
    if (code == 0 || !receiver.isWidgetType()) {
        return;
    }
    if (PlatformWindow* window = WindowOf(static_cast<QWidget*>(&receiver)); IsOpen(window)) {
        window->noteUserInput();
        PushWindowEvent(code, window);
    }
}

void CompleteCarriedPress(QObject& receiver, const QEvent& event) {
    QPointer<QAbstractButton>& carried = Toolkit().carriedPress;
    // Only a left-button release that is delivered to the QWindow of the carried button's
    // top-level window completes the press.
    if (carried.isNull() || event.type() != QEvent::MouseButtonRelease ||
        carried->window()->windowHandle() != &receiver) {
        return;
    }
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    if (mouse.button() != Qt::LeftButton) {
        return;
    }
    QAbstractButton* button = carried;
    // The press is cleared before the click, so it is completed at most once.
    carried.clear();
    button->setDown(false);
    // As with a normal click, the release must fall inside the button.
    if (button->rect().contains(button->mapFromGlobal(mouse.globalPosition().toPoint()))) {
        button->click();
    }
}

void WaitForUserInput() {
    ToolkitState& state = Toolkit();
    if (state.idleHandler) {
        state.idleHandler();
    } else {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

int WaitForEvent() {
    ToolkitState& state = Toolkit();
    while (state.queue.empty()) {
        // Objects scheduled for deletion are deleted before the other pending events are
        // processed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (state.queue.empty()) {
            WaitForUserInput();
        }
    }
    const QueuedEvent event = state.queue.front();
    state.queue.pop_front();
    ++state.pass;
    state.lastEventWindow = event.window;
    // Other events leave the last control as it was.
    if (event.code == EVENT_CONTROL) {
        state.lastEventControl = event.control;
    }
    return event.code;
}

int GetLastEventControl() {
    return Toolkit().lastEventControl;
}

int GetLastEventWindow() {
    const PlatformWindow* window = Toolkit().lastEventWindow;
    // Returns NO_WINDOW when that window has been closed since.
    return IsOpen(window) ? window->number() : NO_WINDOW;
}
