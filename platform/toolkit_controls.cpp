#include "platform/qt_handles.h"
#include "platform/toolkit.h"
#include "platform/toolkit_state.h"
#include "platform/toolkit_widgets.h"
#include "platform/ui_text.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <typeinfo>
#include <vector>

namespace {

// Slider bounds are clamped to this range.
constexpr int SLIDER_LIMIT = 10000;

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
// with it. Its focus goes to its window first, never to another control: a list that gained it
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

void ApplyDefaultFont(QWidget& control) {
    control.setFont(Toolkit().defaultFont.value_or(QFont()));
}

// Registers a control made or brought up to date under its number. A new control takes over what
// the user was doing with the one it replaces.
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

template <typename Widget> Widget* ControlAs(int number) {
    const auto found = Toolkit().controls.find(number);
    return found == Toolkit().controls.end() ? nullptr : qobject_cast<Widget*>(found->second.widget.data());
}

void ReportClicks(QAbstractButton& button, int number) {
    QObject::connect(&button, &QAbstractButton::clicked, &button,
                     [&button, number] { PushControlEvent(&button, number); });
}

// Creates a text control of that kind under its number, or brings the one there up to date: make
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

} // namespace

bool CreatePushButton(int number, int x, int y, int width, int height, const std::string& text) {
    return CreateOrUpdate<QPushButton>(
        number, QRect(x, y, width, height),
        [number](QWidget* parent) {
            auto* button = new QPushButton(parent);
            button->setAutoDefault(false);
            button->setDefault(false);
            ReportClicks(*button, number);
            return button;
        },
        [&text](QPushButton& button) {
            button.setText(ToUiText(text));
            ApplyDefaultFont(button);
        });
}

bool CreateMultiLineButton(int number, int x, int y, int width, int height, const std::string& text, int) {
    return CreateOrUpdate<MultiLineButton>(
        number, QRect(x, y, width, height),
        [number](QWidget* parent) {
            auto* button = new MultiLineButton(parent);
            ReportClicks(*button, number);
            return button;
        },
        [&text](MultiLineButton& button) {
            button.setText(ToUiText(text));
            ApplyDefaultFont(button);
        });
}

bool CreatePictureButton(int number, int x, int y, int width, int height, PictureHandle picture) {
    return CreateOrUpdate<PictureButton>(
        number, QRect(x, y, width, height),
        [number](QWidget* parent) {
            auto* button = new PictureButton(parent);
            ReportClicks(*button, number);
            return button;
        },
        [picture](PictureButton& button) { button.setPicture(PixmapOf(picture)); });
}

bool CreateTextLabel(int number, int x, int y, int width, int height, const std::string& text) {
    return CreateStyledTextLabel(number, x, y, width, height, text, 0);
}

bool CreateStyledTextLabel(int number, int x, int y, int width, int height, const std::string& text,
                           int flags) {
    return CreateOrUpdate<TextLabel>(
        number, QRect(x, y, width, height), [](QWidget* parent) { return new TextLabel(parent); },
        [&text, flags](TextLabel& label) {
            label.setText(ToUiText(text), flags & LABEL_CENTRED, flags & LABEL_EDIT_LAYOUT);
            if (const int frame =
                    (flags & LABEL_SUNKEN) ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame | QFrame::Plain;
                label.frameStyle() != frame) {
                label.setFrameStyle(frame);
            }
            ApplyDefaultFont(label);
        });
}

bool CreateGroupFrame(int number, int x, int y, int width, int height, const std::string& title) {
    return CreateOrUpdate<GroupFrame>(
        number, QRect(x, y, width, height),
        [](QWidget* parent) {
            auto* frame = new GroupFrame(parent);
            frame->setFocusPolicy(Qt::NoFocus);
            return frame;
        },
        [&title](GroupFrame& frame) {
            frame.setTitle(ToUiText(title));
            ApplyDefaultFont(frame);
        });
}

bool CreateSunkenFrame(int number, int x, int y, int width, int height, const std::string&, int) {
    return CreateOrUpdate<QFrame>(
        number, QRect(x, y, width, height),
        [](QWidget* parent) {
            // Only the border: the controls inside stay visible and take every click, whatever was
            // created first.
            auto* frame = new QFrame(parent);
            frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            frame->setLineWidth(2);
            frame->setAttribute(Qt::WA_TransparentForMouseEvents);
            return frame;
        },
        [](QFrame& frame) { ApplyDefaultFont(frame); });
}

bool CreateDropDownList(int number, int x, int y, int width, int listHeight) {
    // A list starts empty and without a choice, so it is always made anew.
    static_cast<void>(DestroyControl(number));
    QWidget* parent = Toolkit().controlParent;
    if (parent == nullptr) {
        return false;
    }
    auto* list = new DropDownList(number, listHeight, parent);
    ApplyDefaultFont(*list);
    return PlaceControl(number, list, false, UserHold{}, QRect(x, y, width, list->sizeHint().height()));
}

void AppendListItem(int number, int position, const std::string& text) {
    if (auto* list = ControlAs<QComboBox>(number)) {
        const QSignalBlocker quiet(list);
        const int at = position < 0 || position > list->count() ? list->count() : position;
        list->insertItem(at, ToUiText(text));
        // A closed list with entries but no choice shows nothing, as a new list does.
        if (list->count() == 1) {
            list->setCurrentIndex(-1);
        }
    }
}

void SelectListEntry(int number, int entry) {
    if (auto* list = ControlAs<QComboBox>(number)) {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(entry >= 0 && entry < list->count() ? entry : -1);
    }
}

int GetSelectedListEntry(int number) {
    const auto* list = ControlAs<QComboBox>(number);
    return list == nullptr ? -1 : list->currentIndex();
}

bool CreateSlider(int number, int x, int y, int width, int height, int minimum, int maximum) {
    // A slider starts at its minimum, so it is always made anew.
    static_cast<void>(DestroyControl(number));
    QWidget* parent = Toolkit().controlParent;
    if (parent == nullptr) {
        return false;
    }
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(std::clamp(minimum, 0, SLIDER_LIMIT), std::clamp(maximum, 0, SLIDER_LIMIT));
    {
        const QSignalBlocker quiet(slider);
        slider->setValue(slider->minimum());
    }
    QObject::connect(slider, &QSlider::valueChanged, slider,
                     [slider, number] { PushControlEvent(slider, number); });
    QObject::connect(slider, &QSlider::sliderReleased, slider,
                     [slider, number] { PushControlEvent(slider, number); });
    return PlaceControl(number, slider, false, UserHold{}, QRect(x, y, width, height));
}

void SetSliderPosition(int number, int value) {
    if (auto* slider = ControlAs<QSlider>(number)) {
        const QSignalBlocker quiet(slider);
        slider->setValue(value);
    }
}

int GetSliderPosition(int number) {
    const auto* slider = ControlAs<QSlider>(number);
    return slider == nullptr ? 0 : slider->value();
}

bool CreatePictureControl(int number, int x, int y, int width, int height, PictureHandle picture) {
    const QPixmap pixmap = PixmapOf(picture);
    // The control takes its picture's size.
    const QSize size = pixmap.isNull() ? QSize(width, height) : pixmap.size();
    return CreateOrUpdate<PictureControl>(
        number, QRect(QPoint(x, y), size),
        [number](QWidget* parent) { return new PictureControl(number, parent); },
        [&pixmap](PictureControl& control) { control.setPixmap(pixmap); });
}

void ApplyControlFont(int number, FontHandle font) {
    const auto found = Toolkit().controls.find(number);
    if (found != Toolkit().controls.end() && found->second.widget != nullptr && font != nullptr) {
        found->second.widget->setFont(QtFontOf(font));
    }
}

void SetDefaultControlFont(FontHandle font) {
    if (font != nullptr) {
        Toolkit().defaultFont = QtFontOf(font);
    }
}
