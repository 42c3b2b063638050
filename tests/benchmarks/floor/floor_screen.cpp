#include "tests/benchmarks/floor/floor_screen.h"

#include "content/screen_fonts.h"
#include "screen/bottom_row.h"
#include "screen/screen_frame.h"
#include "tests/benchmarks/floor/floor_media.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int PANEL_LINE_WIDTH = 2;
// The text of a wrapping button stays this far inside its edges.
constexpr int WRAPPED_TEXT_INSET_X = 6;
constexpr int WRAPPED_TEXT_INSET_Y = 2;

QRect BottomRowPlace(int x) {
    return {x, BOTTOM_ROW_Y, BOTTOM_ROW_BUTTON_WIDTH, BOTTOM_ROW_BUTTON_HEIGHT};
}

} // namespace

FloorScreen::FloorScreen(PagePass pass) : pass_(pass) {
    window_.setFixedSize(SCREEN_WINDOW_WIDTH, SCREEN_WINDOW_HEIGHT);
    // Every widget inherits the screens' default font from its window.
    window_.setFont(FloorFont(FONT_8));
}

void FloorScreen::Show() {
    ShowPage();
    const QRect display = QGuiApplication::primaryScreen()->geometry();
    window_.move(display.center() - window_.rect().center());
    window_.show();
}

QLabel& FloorScreen::AddLastingLabel(const QRect& place, const QString& text) {
    auto& label = AddLasting<QLabel>(place);
    label.setText(text);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setWordWrap(true);
    return label;
}

void FloorScreen::BeginPage() {
    if (pass_ == PagePass::MadeAnew) {
        page_.clear();
    }
    placed_ = 0;
}

QLabel& FloorScreen::PageLabel(const QRect& place, const QString& text, Qt::Alignment alignment,
                               Border border) {
    auto& label = PageWidget<QLabel>(place);
    label.setText(text);
    label.setAlignment(alignment | Qt::AlignTop);
    // A label draws itself again on each of these calls, even when nothing changes.
    if (!label.wordWrap()) {
        label.setWordWrap(true);
    }
    const int frame = border == Border::Sunken ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame;
    if (label.frameStyle() != frame) {
        label.setFrameStyle(frame);
    }
    return label;
}

void FloorScreen::SinkPanel(QFrame& panel) {
    // A frame draws itself again on each of these calls, even when nothing changes.
    if (panel.lineWidth() != PANEL_LINE_WIDTH) {
        panel.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel.setLineWidth(PANEL_LINE_WIDTH);
    }
}

void FloorScreen::PagePicture(QPoint topLeft, const QPixmap& picture) {
    auto& label = PageWidget<QLabel>(QRect(topLeft, picture.size()));
    if (label.pixmap().cacheKey() != picture.cacheKey()) {
        label.setPixmap(picture);
    }
}

void FloorScreen::AddBottomRow(const QString& previousText, const QString& nextText,
                               const QString& leaveText) {
    previousButton_ = &PageWidget<QPushButton>(BottomRowPlace(PREVIOUS_BUTTON_X));
    previousButton_->setText(previousText);
    nextButton_ = &PageWidget<QPushButton>(BottomRowPlace(NEXT_BUTTON_X));
    nextButton_->setText(nextText);
    PageWidget<QPushButton>(BottomRowPlace(LEAVE_BUTTON_X)).setText(leaveText);
}

void FloorScreen::Place(QWidget& widget, const QRect& place) {
    widget.setGeometry(place);
    widget.show();
}

void FloorScreen::ReportClicks(QWidget& widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        // A click still queued when its button is deleted goes with it.
        QObject::connect(
            button, &QAbstractButton::clicked, button, [this, button] { Clicked(*button); },
            Qt::QueuedConnection);
    }
}

PagingFloorScreen::PagingFloorScreen(PagePass pass, int first, int count, Ends ends)
    : FloorScreen(pass), item_(first), count_(count), ends_(ends) {}

void PagingFloorScreen::Clicked(QAbstractButton& button) {
    const int step = &button == &nextButton() ? 1 : &button == &previousButton() ? -1 : 0;
    if (step == 0) {
        return;
    }
    const int stepped = item_ + step;
    if (ends_ == Ends::Wrap) {
        item_ = (stepped + count_ - 1) % count_ + 1;
    } else if (stepped >= 1 && stepped <= count_) {
        item_ = stepped;
    }
    ShowPage();
}

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawText(rect().adjusted(WRAPPED_TEXT_INSET_X, WRAPPED_TEXT_INSET_Y, -WRAPPED_TEXT_INSET_X,
                                     -WRAPPED_TEXT_INSET_Y),
                     Qt::AlignCenter | Qt::TextWordWrap, text());
}
