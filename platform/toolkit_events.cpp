#include "platform/toolkit.h"
#include "platform/toolkit_state.h"
#include "platform/toolkit_widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>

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
    const auto found = Toolkit().windows.find(window->number());
    return found != Toolkit().windows.end() && found->second == window;
}

bool IsRightButton(const QEvent& event) {
    return static_cast<const QMouseEvent&>(event).button() == Qt::RightButton;
}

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

struct InputIdentity {
    QEvent::Type type = QEvent::None;
    quint64 timestamp = 0;
    qint64 value = 0;
    bool operator==(const InputIdentity&) const = default;
};

qint64 IdentifyingValue(const QEvent& event) {
    if (event.type() == QEvent::KeyPress) {
        return static_cast<const QKeyEvent&>(event).key();
    }
    const QPointF global = static_cast<const QMouseEvent&>(event).globalPosition();
    return (static_cast<qint64>(global.x()) << 32) ^ static_cast<qint64>(global.y());
}

// Reports key presses and mouse presses on the program's windows as events of their own. An
// input event travels up from a child to its parents; it is reported once, at its first stop.
class InputEventFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const int code = CodeOfInput(*event);
        if (code == 0 || !watched->isWidgetType()) {
            return false;
        }
        // A parent is handed a copy of the event the child ignored, so the copy is told apart
        // by what it says, not by where it lives.
        const auto* input = static_cast<const QInputEvent*>(event);
        const InputIdentity identity{event->type(), input->timestamp(), IdentifyingValue(*event)};
        if (identity == lastInput_) {
            return false;
        }
        lastInput_ = identity;
        if (PlatformWindow* window = WindowOf(static_cast<QWidget*>(watched)); IsOpen(window)) {
            window->noteUserInput();
            PushWindowEvent(code, window);
        }
        return false;
    }

private:
    InputIdentity lastInput_;
};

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

void InstallInputEventFilter() {
    qApp->installEventFilter(new InputEventFilter(qApp));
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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (state.queue.empty()) {
            WaitForUserInput();
        }
    }
    const QueuedEvent event = state.queue.front();
    state.queue.pop_front();
    state.lastEventWindow = event.window;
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
    return IsOpen(window) ? window->number() : NO_WINDOW;
}
