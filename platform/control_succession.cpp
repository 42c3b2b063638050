#include "platform/control_succession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <algorithm>
#include <vector>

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

// A control brought up to date in place stands as a new one would: over the controls made before
// it in this pass and last in the Tab order. It is raised only when one of those stands above it,
// since raising repaints it.
void TreatAsCreatedNow(QWidget& control) {
    const ToolkitState& state = Toolkit();
    std::vector<const QObject*> madeThisPass;
    for (const auto& [number, entry] : state.controls) {
        if (entry.pass == state.pass && entry.widget != nullptr) {
            madeThisPass.push_back(entry.widget.data());
        }
    }
    QWidget* parent = control.parentWidget();
    const QObjectList& siblings = parent->children();
    const auto above = std::find(siblings.begin(), siblings.end(), &control) + 1;
    if (std::find_first_of(above, siblings.end(), madeThisPass.begin(), madeThisPass.end()) !=
        siblings.end()) {
        control.raise();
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
    entry.pass = state.pass;
    ++entry.generation;
    state.lastEventWindow = state.controlParent;
    return true;
}
