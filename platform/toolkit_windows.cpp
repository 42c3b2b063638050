/*
 * Opens and closes the numbered top-level windows, and tracks the current window and the parent
 * given to new controls. Opening registers the window in Toolkit().windows, makes it current,
 * shows and activates it, and queues its EVENT_ACTIVATE at once. Closing unregisters the window
 * and drops its controls and queued events before deleting it. The remaining functions act on the
 * current window, and do nothing or return 0 when there is none.
 */
#include "platform/toolkit.h"
#include "platform/toolkit_state.h"
#include "platform/toolkit_widgets.h"
#include "platform/ui_text.h"

#include <QApplication>
#include <QScreen>
#include <algorithm>

namespace {

// A window larger than the display stands at its left or top edge.
int CentredPosition(int display, int outer) {
    // A display of 1920 and an outer size of 800 give 560; an outer size of 2000 gives max(0,
    // -40), so 0.
    return std::max(0, display / 2 - outer / 2);
}

void PlaceCentred(QWidget& window) {
    const QRect display = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = window.frameGeometry();
    window.move(display.x() + CentredPosition(display.width(), frame.width()),
                display.y() + CentredPosition(display.height(), frame.height()));
}

// Every queued event of that window is dropped, so none is returned after it closes.
void PurgeEventsOf(const PlatformWindow* window) {
    auto& queue = Toolkit().queue;
    queue.erase(std::remove_if(queue.begin(), queue.end(),
                               [window](const QueuedEvent& event) { return event.window == window; }),
                queue.end());
}

} // namespace

WindowHandle OpenTopLevelWindow(int number, int x, int y, int innerWidth, int innerHeight, int flags,
                                const std::string& title) {
    if (qApp == nullptr || innerWidth < 0 || innerHeight < 0) {
        return nullptr;
    }
    // An open window with the same number is closed first, together with its controls and events.
    CloseTopLevelWindow(number);
    auto* window = new PlatformWindow(number);
    Qt::WindowFlags windowFlags = Qt::Window;
    if (flags & WINDOW_BORDERLESS) {
        windowFlags |= Qt::FramelessWindowHint;
    } else {
        windowFlags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::MSWindowsFixedSizeDialogHint;
    }
    window->setWindowFlags(windowFlags);
    window->setWindowTitle(ToUiText(title));
    window->setFixedSize(innerWidth, innerHeight);
    // The window itself holds the keyboard focus until the user gives it to a control, so that
    // no control gains it (and reports it) by itself.
    window->setFocusPolicy(Qt::NoFocus);
    window->move(x, y);
    if (flags & WINDOW_SCREEN_CENTRED) {
        PlaceCentred(*window);
    }
    ToolkitState& state = Toolkit();
    state.windows[number] = window;
    state.currentWindow = window;
    // Until an event is returned, GetLastEventWindow names the new window.
    state.lastEventWindow = window;
    window->show();
    // The window is centred again once shown, because the frame the window system adds is only
    // known then.
    if (flags & WINDOW_SCREEN_CENTRED) {
        PlaceCentred(*window);
    }
    window->raise();
    window->activateWindow();
    window->setFocus(Qt::OtherFocusReason);
    // The flag is set before the event is queued, so the system's own activation is not queued a
    // second time.
    window->expectActivation();
    PushWindowEvent(EVENT_ACTIVATE, window);
    return window;
}

void CloseTopLevelWindow(int number) {
    ToolkitState& state = Toolkit();
    const auto found = state.windows.find(number);
    if (found == state.windows.end()) {
        return;
    }
    PlatformWindow* window = found->second;
    state.windows.erase(found);
    for (auto control = state.controls.begin(); control != state.controls.end();) {
        // Entries whose widget is already deleted are dropped as well.
        if (control->second.widget.isNull() || control->second.widget->window() == window) {
            control = state.controls.erase(control);
        } else {
            ++control;
        }
    }
    PurgeEventsOf(window);
    // The window is deleted last, after its entries are gone; Qt deletes its child widgets with
    // it.
    delete window;
}

WindowHandle GetWindowHandle(int number) {
    const auto found = Toolkit().windows.find(number);
    return found == Toolkit().windows.end() ? nullptr : found->second.data();
}

WindowHandle GetCurrentWindowHandle() {
    return Toolkit().currentWindow;
}

// Returns its argument. A null window makes later lists and sliders fail.
WindowHandle SetControlParentWindow(WindowHandle window) {
    Toolkit().controlParent = window;
    return window;
}

int GetCurrentWindowInnerWidth() {
    const PlatformWindow* window = Toolkit().currentWindow;
    return window == nullptr ? 0 : window->width();
}

int GetCurrentWindowInnerHeight() {
    const PlatformWindow* window = Toolkit().currentWindow;
    return window == nullptr ? 0 : window->height();
}

void ReactivateCurrentWindow() {
    PlatformWindow* window = Toolkit().currentWindow;
    if (window == nullptr) {
        return;
    }
    window->raise();
    // An already active window only comes to the front and queues nothing.
    if (!window->isActiveWindow()) {
        window->activateWindow();
        window->expectActivation();
        PushWindowEvent(EVENT_ACTIVATE, window);
    }
}

void DrawCurrentWindowNow() {
    PlatformWindow* window = Toolkit().currentWindow;
    if (window == nullptr) {
        return;
    }
    // Pending events other than user input are handled before and after the repaint, so the window
    // is drawn without taking input.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    window->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void RemoveAllWindowsAndControls() {
    ToolkitState& state = Toolkit();
    while (!state.windows.empty()) {
        // Closes the highest number first until none is left; any leftover controls and events are
        // cleared afterwards.
        CloseTopLevelWindow(state.windows.rbegin()->first);
    }
    state.controls.clear();
    state.queue.clear();
}
