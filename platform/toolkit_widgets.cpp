#include "platform/toolkit_widgets.h"

#include "platform/toolkit.h"
#include "platform/toolkit_state.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>

namespace {

// Text and pictures stay this far inside a button's edge.
constexpr int BUTTON_FACE_INSET = 2;
constexpr int BUTTON_TEXT_MARGIN = 4;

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
    setAttribute(Qt::WA_DeleteOnClose, false);
}

bool PlatformWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Close:
        event->ignore();
        PushWindowEvent(EVENT_CLOSE, this);
        return true;
    case QEvent::WindowActivate:
        if (activationReported_) {
            activationReported_ = false;
        } else {
            PushWindowEvent(EVENT_ACTIVATE, this);
        }
        break;
    case QEvent::Move:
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
    QRect area = rect().adjusted(inset, BUTTON_FACE_INSET, -inset, -BUTTON_FACE_INSET);
    if (isDown()) {
        area.translate(1, 1);
    }
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text());
}

PictureButton::PictureButton(const QPixmap& picture, QWidget* parent)
    : QAbstractButton(parent), picture_(picture) {}

void PictureButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    DrawButtonBevel(*this, painter);
    const QRect face =
        rect().adjusted(BUTTON_FACE_INSET, BUTTON_FACE_INSET, -BUTTON_FACE_INSET, -BUTTON_FACE_INSET);
    painter.setClipRect(face);
    const QPoint origin((width() - picture_.width()) / 2, (height() - picture_.height()) / 2);
    painter.drawPixmap(origin, picture_);
}

TextLabel::TextLabel(const QString& text, bool centred, bool editLayout, QWidget* parent)
    : QFrame(parent), text_(text), centred_(centred), editLayout_(editLayout) {}

void TextLabel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    const QRect area = contentsRect();
    QString laidOut = text_;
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
        if (editLayout_ && line.y() + line.height() > area.height()) {
            break;
        }
        line.draw(&painter, area.topLeft());
    }
}

PictureControl::PictureControl(int number, QWidget* parent) : QLabel(parent), number_(number) {}

void PictureControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        PushControlEvent(this, number_);
    }
}

void PictureControl::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

DropDownList::DropDownList(int number, QWidget* parent) : QComboBox(parent), number_(number) {
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { PushControlEvent(this, number_); });
    connect(this, &QComboBox::activated, this, [this] { PushControlEvent(this, number_); });
}

void DropDownList::showPopup() {
    PushControlEvent(this, number_);
    // Entries wider than the closed box are shown whole: the dropped list grows, the box does not.
    QAbstractItemView* entries = view();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, entries);
    entries->setMinimumWidth(entries->sizeHintForColumn(0) + scrollBar + 2 * entries->frameWidth());
    QComboBox::showPopup();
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
