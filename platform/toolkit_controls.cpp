/*
 * Creates, updates and reads the numbered controls kept in Toolkit().controls, and turns their
 * user actions into control events. Buttons, labels, frames and picture controls go through
 * CreateOrUpdate with a rectangle, a lambda that builds the widget on a parent and wires its
 * signals, and a lambda that sets its text, picture or font. Drop-down lists and sliders are
 * instead destroyed and built again under Toolkit().controlParent on every call. The list and
 * slider accessors find a control by number and type, and block signals so that changes made by
 * the program queue no events.
 */
#include "platform/control_succession.h"
#include "platform/qt_handles.h"
#include "platform/toolkit.h"
#include "platform/toolkit_state.h"
#include "platform/toolkit_widgets.h"
#include "platform/ui_text.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

namespace {

// Slider bounds are clamped to this range.
constexpr int SLIDER_LIMIT = 10000;

// With no default font set, a default-constructed QFont is applied, which brings the control back
// to the application font. Each call replaces a font set earlier through ApplyControlFont.
void ApplyDefaultFont(QWidget& control) {
    control.setFont(Toolkit().defaultFont.value_or(QFont()));
}

// Gives nullptr for an unknown number, for an entry whose widget is already deleted, and for a
// widget of another type. A slider's number asked for as a QComboBox yields nullptr, so the list
// functions leave it alone.
template <typename Widget> Widget* ControlAs(int number) {
    const auto found = Toolkit().controls.find(number);
    return found == Toolkit().controls.end() ? nullptr : qobject_cast<Widget*>(found->second.widget.data());
}

// The button is also the connection's context, so the connection ends with the button and the
// captured reference is not used after it is gone.
void ReportClicks(QAbstractButton& button, int number) {
    QObject::connect(&button, &QAbstractButton::clicked, &button,
                     [&button, number] { PushControlEvent(&button, number); });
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

// The last argument is not used.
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

// The picture passes through ShownPicture, so giving the same picture again causes no repaint.
bool CreatePictureButton(int number, int x, int y, int width, int height, PictureHandle picture) {
    return CreateOrUpdate<PictureButton>(
        number, QRect(x, y, width, height),
        [number](QWidget* parent) {
            auto* button = new PictureButton(parent);
            ReportClicks(*button, number);
            return button;
        },
        [picture](PictureButton& button) { button.showPicture(picture); });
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
            // Only LABEL_SUNKEN chooses the frame; the other flag bits only reach setText.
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

// The title string and the last argument are not used: this frame draws no text.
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
    // With no control parent set, this fails after the old control under the number has already
    // been destroyed.
    QWidget* parent = Toolkit().controlParent;
    if (parent == nullptr) {
        return false;
    }
    auto* list = new DropDownList(number, listHeight, parent);
    ApplyDefaultFont(*list);
    // The height asked is not used for the closed box, which takes its own preferred height;
    // listHeight is only the height of the dropped list.
    return PlaceControl(number, list, false, UserHold{}, QRect(x, y, width, list->sizeHint().height()));
}

void AppendListItem(int number, int position, const std::string& text) {
    if (auto* list = ControlAs<QComboBox>(number)) {
        const QSignalBlocker quiet(list);
        // A position below zero or past the end appends. With three entries, -1 and 5 both insert
        // at 3, while 1 inserts before the second entry.
        const int at = position < 0 || position > list->count() ? list->count() : position;
        list->insertItem(at, ToUiText(text));
        // A closed list with entries but no choice shows nothing, as a new list does.
        if (list->count() == 1) {
            // Inserting into an empty non-editable QComboBox makes that entry current. This undoes
            // that, and the blocker keeps both changes from being reported.
            list->setCurrentIndex(-1);
        }
    }
}

void SelectListEntry(int number, int entry) {
    if (auto* list = ControlAs<QComboBox>(number)) {
        const QSignalBlocker quiet(list);
        // An entry out of range clears the choice: with three entries, 3 and -1 both set index -1.
        list->setCurrentIndex(entry >= 0 && entry < list->count() ? entry : -1);
    }
}

int GetSelectedListEntry(int number) {
    const auto* list = ControlAs<QComboBox>(number);
    // -1 stands both for no choice and for a missing list.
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
    // Both bounds are clamped into 0..10000: minimum -5 and maximum 20000 give the range 0..10000.
    slider->setRange(std::clamp(minimum, 0, SLIDER_LIMIT), std::clamp(maximum, 0, SLIDER_LIMIT));
    {
        const QSignalBlocker quiet(slider);
        slider->setValue(slider->minimum());
    }
    // Each step of a drag queues an event through valueChanged, and the release queues one more.
    QObject::connect(slider, &QSlider::valueChanged, slider,
                     [slider, number] { PushControlEvent(slider, number); });
    QObject::connect(slider, &QSlider::sliderReleased, slider,
                     [slider, number] { PushControlEvent(slider, number); });
    return PlaceControl(number, slider, false, UserHold{}, QRect(x, y, width, height));
}

void SetSliderPosition(int number, int value) {
    if (auto* slider = ControlAs<QSlider>(number)) {
        const QSignalBlocker quiet(slider);
        // QSlider keeps the value inside its range, so 20000 on a 0..100 slider sets 100, and no
        // event is queued.
        slider->setValue(value);
    }
}

int GetSliderPosition(int number) {
    const auto* slider = ControlAs<QSlider>(number);
    return slider == nullptr ? 0 : slider->value();
}

// A picture's own size overrides width and height: a 100x50 picture asked at 20x20 makes a 100x50
// control. Without a picture, the size asked is used.
bool CreatePictureControl(int number, int x, int y, int width, int height, PictureHandle picture) {
    // The control takes its picture's size.
    const QSize size = picture == nullptr ? QSize(width, height) : picture->image.size();
    return CreateOrUpdate<PictureControl>(
        number, QRect(QPoint(x, y), size),
        [number](QWidget* parent) { return new PictureControl(number, parent); },
        [picture](PictureControl& control) { control.showPicture(picture); });
}

void ApplyControlFont(int number, FontHandle font) {
    const auto found = Toolkit().controls.find(number);
    // A null font, or a missing or deleted control, changes nothing. The font is not stored, so a
    // later update that applies the default font replaces it.
    if (found != Toolkit().controls.end() && found->second.widget != nullptr && font != nullptr) {
        found->second.widget->setFont(QtFontOf(font));
    }
}

void SetDefaultControlFont(FontHandle font) {
    // A null font is ignored, so once a default is set it cannot be cleared here.
    if (font != nullptr) {
        Toolkit().defaultFont = QtFontOf(font);
    }
}
