#include "platform/control_succession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>

namespace {

// A successor of another kind takes over the focus, unless it is a list (see DestroyControl), and
// a press held on a button, so that its release still clicks.
void HandOver(const UserHold& hold, QWidget& successor) {
    if (hold.focused && (successor.focusPolicy() & Qt::TabFocus) &&
        qobject_cast<QComboBox*>(&successor) == nullptr) {
        successor.setFocus(Qt::OtherFocusReason);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&successor); button != nullptr && hold.pressed) {
        button->setDown(true);
        if (hold.byMouse) {
            Toolkit().carriedPress = button;
        }
    }
}

void MoveToEndOfTabOrder(QWidget& control) {
    if (!(control.focusPolicy() & Qt::TabFocus)) {
        return;
    }
    QWidget& window = *control.window();
    QWidget* last = window.previousInFocusChain();
    if (last == &control) {
        return;
    }
    // Qt leaves a control where it is when only the window, which takes no focus, stands between
    // it and the last one; for this one move the window counts, so the control goes last.
    const Qt::FocusPolicy policy = window.focusPolicy();
    window.setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(last, &control);
    window.setFocusPolicy(policy);
}

// A control brought up to date in place stands as a new one would: over the controls placed before
// it in this pass and last in the Tab order. The controls of a pass stand in the order they were
// placed, so only the one placed just before can stand above it; it is raised only then, since
// raising repaints it.
void TreatAsCreatedNow(QWidget& control) {
    const ToolkitState& state = Toolkit();
    const QWidget* previous = state.lastPlaced;
    if (previous != nullptr && state.lastPlacedPass == state.pass &&
        previous->parentWidget() == control.parentWidget()) {
        const QObjectList& siblings = control.parentWidget()->children();
        if (siblings.indexOf(previous) > siblings.indexOf(&control)) {
            control.raise();
        }
    }
    MoveToEndOfTabOrder(control);
}

} // namespace

// Its focus goes to its window first, never to another control: a list that gained it
// would report that, and a screen that redraws on every event of its list would redraw forever.
UserHold DestroyControl(int number) {
    UserHold hold;
    ToolkitState& state = Toolkit();
    const auto found = state.controls.find(number);
    if (found == state.controls.end()) {
        return hold;
    }
    if (QWidget* old = found->second.widget) {
        hold.focused = old->hasFocus();
        const auto* button = qobject_cast<QAbstractButton*>(old);
        hold.pressed = button != nullptr && button->isDown();
        hold.byMouse = hold.pressed && (QGuiApplication::mouseButtons() & Qt::LeftButton);
        if (old->hasFocus() || old->isAncestorOf(QApplication::focusWidget())) {
            old->window()->setFocus(Qt::OtherFocusReason);
        }
        delete old;
    }
    state.controls.erase(found);
    return hold;
}

bool PlaceControl(int number, QWidget* control, bool reused, const UserHold& hold, QRect geometry) {
    ToolkitState& state = Toolkit();
    ControlEntry& entry = state.controls[number];
    control->setGeometry(geometry);
    if (reused) {
        TreatAsCreatedNow(*control);
    } else {
        control->show();
        HandOver(hold, *control);
    }
    entry.widget = control;
    ++entry.generation;
    state.lastPlaced = control;
    state.lastPlacedPass = state.pass;
    state.lastEventWindow = state.controlParent;
    return true;
}
