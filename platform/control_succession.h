#pragma once

// Internal to the toolkit: what becomes of the control of a number when a control is created
// under it again. One of the same kind on the same window is brought up to date in place, so that
// a press or the focus on it simply carries on; any other is destroyed, and its successor takes
// over what the user was doing with it.
#include "platform/toolkit_state.h"
#include "platform/toolkit_widgets.h"

#include <QRect>
#include <QWidget>
#include <typeinfo>

// What the user was doing with a control that had to be destroyed to make room for its successor.
struct UserHold {
    bool focused = false;
    bool pressed = false;
    bool byMouse = false;
};

// The control of that number when it is a Widget on the window that new controls belong to: it
// is brought up to date in place, so that a press or the focus on it simply carries on.
template <typename Widget> Widget* ReusableControl(int number) {
    const ToolkitState& state = Toolkit();
    const auto found = state.controls.find(number);
    if (found == state.controls.end() || found->second.widget.isNull()) {
        return nullptr;
    }
    QWidget* control = found->second.widget;
    if (typeid(*control) != typeid(Widget) || control->parentWidget() != state.controlParent.data()) {
        return nullptr;
    }
    return static_cast<Widget*>(control);
}

// Destroys the control of that number, on whatever window it is, and says what the user was doing
// with it.
UserHold DestroyControl(int number);

// Registers a control made (with what the user did with its predecessor) or brought up to date
// under its number, at its place.
bool PlaceControl(int number, QWidget* control, bool reused, const UserHold& hold, QRect geometry);

// Creates a control of that kind under its number, or brings the one there up to date: make
// builds a new one on the parent window, update gives either its texts and state.
template <typename Widget, typename Make, typename Update>
bool CreateOrUpdate(int number, QRect geometry, Make make, Update update) {
    Widget* control = ReusableControl<Widget>(number);
    const bool reused = control != nullptr;
    UserHold hold;
    if (!reused) {
        hold = DestroyControl(number);
        if (Toolkit().controlParent == nullptr) {
            return false;
        }
        control = make(Toolkit().controlParent.data());
    }
    update(*control);
    return PlaceControl(number, control, reused, hold, geometry);
}
