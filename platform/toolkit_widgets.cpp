/*
 * Implements the widgets behind the toolkit's windows and controls. PlatformWindow turns close
 * requests, activations and window-system moves into queued window events. PictureControl and
 * DropDownList queue control events under their own numbers. The two button types share one bevel
 * drawing and paint their own face, while TextLabel and GroupFrame draw their own text and border.
 * ShownPicture remembers the cache key of the picture shown, so that showing it again costs no
 * repaint.
 */
#include "platform/toolkit_widgets.h"

#include "platform/qt_handles.h"
#include "platform/toolkit.h"
#include "platform/toolkit_state.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>
#include <algorithm>
#include <qdrawutil.h>

namespace {

// Text and pictures stay this far inside a button's edge.
constexpr int BUTTON_FACE_INSET = 2;
constexpr int BUTTON_TEXT_MARGIN = 4;
// A group frame's title stands this far from its left edge, with this gap in the line either side.
constexpr int GROUP_TITLE_INDENT = 6;
constexpr int GROUP_TITLE_GAP = 2;

// The bevel is drawn sunken while the button is held down; the focus rectangle sits 3 pixels
// inside the edge.
void DrawButtonBevel(QAbstractButton& button, QStylePainter& painter) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.state |= button.isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    if (button.hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(&button);
        focus.rect = button.rect().adjusted(3, 3, -3, -3);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace

PlatformWindow::PlatformWindow(int number) : number_(number) {
    // The window is not deleted when it closes; CloseTopLevelWindow deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

bool PlatformWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Close:
        // The close event is ignored so the window stays open; only an EVENT_CLOSE is queued.
        event->ignore();
        PushWindowEvent(EVENT_CLOSE, this);
        return true;
    case QEvent::WindowActivate:
        // OpenTopLevelWindow queues EVENT_ACTIVATE and sets the flag. The system's WindowActivate
        // then clears the flag and queues nothing, and the activation after that is queued again.
        if (activationReported_) {
            activationReported_ = false;
        } else {
            PushWindowEvent(EVENT_ACTIVATE, this);
        }
        break;
    case QEvent::Move:
        // A move is reported only when the window system sends it for a shown window.
        if (event->spontaneous() && isVisible()) {
            PushWindowEvent(EVENT_MOVE, this);
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void MultiLineButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    DrawButtonBevel(*this, painter);
    const int inset = BUTTON_FACE_INSET + BUTTON_TEXT_MARGIN;
    // A 100x30 button gives a text area of 88x26 at (6, 2), shifted one pixel right and down while
    // pressed.
    QRect area = rect().adjusted(inset, BUTTON_FACE_INSET, -inset, -BUTTON_FACE_INSET);
    if (isDown()) {
        area.translate(1, 1);
    }
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text());
}

bool ShownPicture::changesTo(PictureHandle picture) {
    // A null picture has key 0. Because key_ starts empty, the first call returns true even for
    // null. Copies of one image share a cache key and count as the same picture.
    const qint64 key = picture == nullptr ? 0 : picture->image.cacheKey();
    if (key_ == key) {
        return false;
    }
    key_ = key;
    return true;
}

void PictureButton::showPicture(PictureHandle picture) {
    if (shown_.changesTo(picture)) {
        picture_ = PixmapOf(picture);
        update();
    }
}

void PictureButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    DrawButtonBevel(*this, painter);
    const QRect face =
        rect().adjusted(BUTTON_FACE_INSET, BUTTON_FACE_INSET, -BUTTON_FACE_INSET, -BUTTON_FACE_INSET);
    painter.setClipRect(face);
    // A picture larger than the button gets a negative origin and is cut to the face by the clip.
    const QPoint origin((width() - picture_.width()) / 2, (height() - picture_.height()) / 2);
    painter.drawPixmap(origin, picture_);
}

void TextLabel::setText(const QString& text, bool centred, bool editLayout) {
    if (text == text_ && centred == centred_ && editLayout == editLayout_) {
        return;
    }
    text_ = text;
    centred_ = centred;
    editLayout_ = editLayout;
    update();
}

void TextLabel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    const QRect area = contentsRect();
    QString laidOut = text_;
    // QTextLayout breaks lines at QChar::LineSeparator, not at '\n'.
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laidOut, font());
    QTextOption option(centred_ ? Qt::AlignHCenter : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    QPainter painter(this);
    painter.setClipRect(area);
    painter.setPen(palette().color(QPalette::WindowText));
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // In edit layout, drawing stops at the first line whose bottom passes the contents height.
        // Otherwise that line and the rest are drawn and clipped.
        if (editLayout_ && line.y() + line.height() > area.height()) {
            break;
        }
        line.draw(&painter, area.topLeft());
    }
}

void GroupFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The title area starts 6 pixels in and is 4 pixels wider than the title text, one font height
    // tall.
    const QRect titleArea(GROUP_TITLE_INDENT, 0, metrics.horizontalAdvance(title()) + 2 * GROUP_TITLE_GAP,
                          metrics.height());
    if (!title().isEmpty()) {
        // Clipping out the title area breaks the border line behind the title; an empty title
        // leaves the line whole.
        painter.setClipRegion(QRegion(rect()).subtracted(titleArea));
    }
    // The border starts half a font height down, so its top line runs through the middle of the
    // title.
    qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true);
    painter.setClipping(false);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(titleArea, Qt::AlignCenter, title());
}

PictureControl::PictureControl(int number, QWidget* parent) : QLabel(parent), number_(number) {}

void PictureControl::showPicture(PictureHandle picture) {
    if (shown_.changesTo(picture)) {
        setPixmap(PixmapOf(picture));
    }
}

void PictureControl::mousePressEvent(QMouseEvent* event) {
    // Middle-button presses are ignored, and QLabel's own press handling is never called.
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        PushControlEvent(this, number_);
    }
}

void PictureControl::mouseDoubleClickEvent(QMouseEvent* event) {
    // The press before a double click is reported too, so a double click queues two events.
    mousePressEvent(event);
}

DropDownList::DropDownList(int number, int droppedHeight, QWidget* parent)
    : QComboBox(parent), number_(number), droppedHeight_(droppedHeight) {
    setEditable(false);
    // A choice changed by the user can queue two events, one for each signal.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { PushControlEvent(this, number_); });
    connect(this, &QComboBox::activated, this, [this] { PushControlEvent(this, number_); });
}

void DropDownList::showPopup() {
    PushControlEvent(this, number_);
    QAbstractItemView& entries = *view();
    // Enough rows of the real row height to fill the height asked; the list is cut to it below.
    const int rowHeight = std::max(1, entries.sizeHintForRow(0));
    // With droppedHeight_ 100 and rows of 18, (100 + 17) / 18 gives 6 rows; a height of 0 still
    // shows one row.
    setMaxVisibleItems(std::max(1, (droppedHeight_ + rowHeight - 1) / rowHeight));
    // The dropped list grows wide enough for its widest entry; the closed box keeps its width.
    const int scrollBar = count() > maxVisibleItems() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    entries.setMinimumWidth(entries.sizeHintForColumn(0) + 2 * entries.frameWidth() + scrollBar);
    QComboBox::showPopup();
    QWidget* popup = entries.window();
    // Six rows of 18 make a popup of 108, which is cut to 100; a popup no taller than asked is
    // left alone.
    if (popup != window() && popup->height() > droppedHeight_) {
        // A list dropped upwards keeps its lower edge at the box.
        const bool droppedUp = popup->geometry().top() < mapToGlobal(QPoint(0, 0)).y();
        QRect cut = popup->geometry();
        if (droppedUp) {
            // Keeps the bottom edge: for a height of 100, the top moves to bottom - 100 + 1.
            cut.setTop(cut.bottom() - droppedHeight_ + 1);
        } else {
            cut.setHeight(droppedHeight_);
        }
        popup->setGeometry(cut);
    }
}

void DropDownList::hidePopup() {
    QComboBox::hidePopup();
    PushControlEvent(this, number_);
}

void DropDownList::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    PushControlEvent(this, number_);
}

void DropDownList::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    PushControlEvent(this, number_);
}
