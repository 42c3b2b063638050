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

namespace {

// Slider bounds are clamped to this range.
constexpr int SLIDER_LIMIT = 10000;

// Destroys the control of that number, on whatever window it is, and gives back the window that
// new controls belong to. A destroyed control that had the keyboard focus hands it to its window,
// never to another control.
QWidget* PrepareControl(int number) {
    ToolkitState& state = Toolkit();
    if (const auto found = state.controls.find(number); found != state.controls.end()) {
        if (QWidget* old = found->second) {
            if (old->hasFocus() || old->isAncestorOf(QApplication::focusWidget())) {
                old->window()->setFocus(Qt::OtherFocusReason);
            }
            delete old;
        }
        state.controls.erase(found);
    }
    return state.controlParent;
}

void ApplyDefaultFont(QWidget& control) {
    if (Toolkit().defaultFont) {
        control.setFont(*Toolkit().defaultFont);
    }
}

bool RegisterControl(int number, QWidget* control, int x, int y, int width, int height) {
    control->setGeometry(x, y, width, height);
    control->show();
    Toolkit().controls[number] = control;
    Toolkit().lastEventWindow = Toolkit().controlParent;
    return true;
}

template <typename Widget> Widget* ControlAs(int number) {
    const auto found = Toolkit().controls.find(number);
    return found == Toolkit().controls.end() ? nullptr : qobject_cast<Widget*>(found->second.data());
}

void ReportClicks(QAbstractButton& button, int number) {
    QObject::connect(&button, &QAbstractButton::clicked, &button,
                     [&button, number] { PushControlEvent(&button, number); });
}

} // namespace

bool CreatePushButton(int number, int x, int y, int width, int height, const std::string& text) {
    QWidget* parent = PrepareControl(number);
    if (parent == nullptr) {
        return false;
    }
    auto* button = new QPushButton(ToUiText(text), parent);
    button->setAutoDefault(false);
    button->setDefault(false);
    ApplyDefaultFont(*button);
    ReportClicks(*button, number);
    return RegisterControl(number, button, x, y, width, height);
}

bool CreateMultiLineButton(int number, int x, int y, int width, int height, const std::string& text, int) {
    QWidget* parent = PrepareControl(number);
    if (parent == nullptr) {
        return false;
    }
    auto* button = new MultiLineButton(parent);
    button->setText(ToUiText(text));
    ApplyDefaultFont(*button);
    ReportClicks(*button, number);
    return RegisterControl(number, button, x, y, width, height);
}

bool CreatePictureButton(int number, int x, int y, int width, int height, PictureHandle picture) {
    QWidget* parent = PrepareControl(number);
    if (parent == nullptr) {
        return false;
    }
    auto* button = new PictureButton(PixmapOf(picture), parent);
    ReportClicks(*button, number);
    return RegisterControl(number, button, x, y, width, height);
}

bool CreateTextLabel(int number, int x, int y, int width, int height, const std::string& text) {
    return CreateStyledTextLabel(number, x, y, width, height, text, 0);
}

bool CreateStyledTextLabel(int number, int x, int y, int width, int height, const std::string& text,
                           int flags) {
    QWidget* parent = PrepareControl(number);
    if (parent == nullptr) {
        return false;
    }
    auto* label = new TextLabel(ToUiText(text), flags & LABEL_CENTRED, flags & LABEL_EDIT_LAYOUT, parent);
    if (flags & LABEL_SUNKEN) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    }
    ApplyDefaultFont(*label);
    return RegisterControl(number, label, x, y, width, height);
}

bool CreateGroupFrame(int number, int x, int y, int width, int height, const std::string& title) {
    QWidget* parent = PrepareControl(number);
    if (parent == nullptr) {
        return false;
    }
    auto* frame = new GroupFrame(ToUiText(title), parent);
    frame->setFocusPolicy(Qt::NoFocus);
    ApplyDefaultFont(*frame);
    return RegisterControl(number, frame, x, y, width, height);
}

bool CreateSunkenFrame(int number, int x, int y, int width, int height, const std::string&, int) {
    QWidget* parent = PrepareControl(number);
    if (parent == nullptr) {
        return false;
    }
    // Only the border: the controls inside stay visible and take every click, whatever was
    // created first.
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(2);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    ApplyDefaultFont(*frame);
    return RegisterControl(number, frame, x, y, width, height);
}

bool CreateDropDownList(int number, int x, int y, int width, int listHeight) {
    QWidget* parent = PrepareControl(number);
    if (parent == nullptr) {
        return false;
    }
    auto* list = new DropDownList(number, parent);
    ApplyDefaultFont(*list);
    const int boxHeight = list->sizeHint().height();
    const int entryHeight = std::max(1, list->fontMetrics().height() + 2);
    list->setMaxVisibleItems(std::max(1, (listHeight - boxHeight) / entryHeight));
    return RegisterControl(number, list, x, y, width, boxHeight);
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
    QWidget* parent = PrepareControl(number);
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
    return RegisterControl(number, slider, x, y, width, height);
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
    QWidget* parent = PrepareControl(number);
    if (parent == nullptr) {
        return false;
    }
    auto* control = new PictureControl(number, parent);
    const QPixmap pixmap = PixmapOf(picture);
    control->setPixmap(pixmap);
    // The control takes its picture's size.
    if (!pixmap.isNull()) {
        width = pixmap.width();
        height = pixmap.height();
    }
    return RegisterControl(number, control, x, y, width, height);
}

void ApplyControlFont(int number, FontHandle font) {
    const auto found = Toolkit().controls.find(number);
    if (found != Toolkit().controls.end() && found->second != nullptr && font != nullptr) {
        found->second->setFont(QtFontOf(font));
        found->second->update();
    }
}

void SetDefaultControlFont(FontHandle font) {
    if (font != nullptr) {
        Toolkit().defaultFont = QtFontOf(font);
    }
}
