#include "platform/message_boxes.h"

#include "platform/toolkit_state.h"
#include "platform/toolkit_widgets.h"
#include "platform/ui_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

// The program speaks German whatever the desktop's language, so no translation decides these.
constexpr const char* OK_BUTTON_TEXT = "OK";
constexpr const char* YES_BUTTON_TEXT = "Ja";
constexpr const char* NO_BUTTON_TEXT = "Nein";
// Qt's own name for a message box's text label.
constexpr const char* TEXT_LABEL_NAME = "qt_msgbox_label";

// Qt's message box wraps its text at about 500 pixels, which breaks lines the text already breaks
// where it wants. This box grows until every stored line that the display can hold stands whole;
// a line longer than that (a paragraph) still wraps.
class ProgramMessageBox final : public QMessageBox {
public:
    ProgramMessageBox(const std::string& caption, const std::string& text, MessageBoxButtons buttons)
        : QMessageBox(QMessageBox::NoIcon, ToUiText(caption), ToUiText(text),
                      buttons == MessageBoxButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                          : QMessageBox::Ok),
          answerRequired_(buttons == MessageBoxButtons::YesNo) {}

protected:
    bool event(QEvent* event) override {
        const bool handled = QMessageBox::event(event);
        // Qt sizes the box again whenever its layout asks for it.
        if (event->type() == QEvent::LayoutRequest) {
            fitStoredLines();
        }
        return handled;
    }

    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (fitStoredLines()) {
            adjustPosition(parentWidget());
            setAttribute(Qt::WA_Moved, false);
        }
    }

    // A Yes/No box is answered by its buttons alone, as on the desktops the program was made for.
    void keyPressEvent(QKeyEvent* event) override {
        if (answerRequired_ && event->matches(QKeySequence::Cancel)) {
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override {
        if (answerRequired_ && clickedButton() == nullptr) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    // True when the box was widened.
    bool fitStoredLines() {
        auto* label = findChild<QLabel*>(QString::fromLatin1(TEXT_LABEL_NAME));
        if (!isVisible() || label == nullptr || screen() == nullptr) {
            return false;
        }
        const int textWidth = label->contentsRect().width();
        const int besideText = width() - textWidth;
        const int frame = frameGeometry().width() - width();
        const int room = screen()->availableGeometry().width() - frame - besideText;
        const QFontMetricsF metrics(label->font());
        int wanted = textWidth;
        for (const QString& line : label->text().split(QLatin1Char('\n'))) {
            const int lineWidth = static_cast<int>(std::ceil(metrics.horizontalAdvance(line)));
            if (lineWidth <= room) {
                wanted = std::max(wanted, lineWidth);
            }
        }
        if (wanted == textWidth) {
            return false;
        }
        const int boxWidth = wanted + besideText;
        setFixedSize(boxWidth, layout()->totalHeightForWidth(boxWidth));
        return true;
    }

    bool answerRequired_;
};

} // namespace

int ShowMessageBox(const std::string& caption, const std::string& text, MessageBoxButtons buttons) {
    ProgramMessageBox box(caption, text, buttons);
    box.setWindowModality(Qt::ApplicationModal);
    if (buttons == MessageBoxButtons::YesNo) {
        box.button(QMessageBox::Yes)->setText(QString::fromUtf8(YES_BUTTON_TEXT));
        box.button(QMessageBox::No)->setText(QString::fromUtf8(NO_BUTTON_TEXT));
        box.setDefaultButton(QMessageBox::No);
    } else {
        box.button(QMessageBox::Ok)->setText(QString::fromUtf8(OK_BUTTON_TEXT));
    }
    // Some desktops put pictures on dialog buttons; the program's boxes carry text only.
    for (QAbstractButton* button : box.buttons()) {
        button->setIcon(QIcon());
    }
    box.show();
    // The box runs its own wait, like the screens' waits, so that nothing else is handled meanwhile.
    while (box.isVisible()) {
        QCoreApplication::processEvents();
        if (box.isVisible()) {
            WaitForUserInput();
        }
    }
    // The program's window takes the keyboard back, as a desktop's own boxes hand it back to their
    // owner, also where no window manager does.
    if (PlatformWindow* owner = Toolkit().currentWindow;
        owner != nullptr && QApplication::activeWindow() == nullptr) {
        owner->activateWindow();
    }
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return MESSAGE_BOX_YES;
    case QMessageBox::No:
        return MESSAGE_BOX_NO;
    default:
        // A Yes/No box closed without an answer has not been agreed to.
        return buttons == MessageBoxButtons::YesNo ? MESSAGE_BOX_NO : MESSAGE_BOX_OK;
    }
}

int ShowMessageBoxOk(const std::string& caption, const std::string& text) {
    return ShowMessageBox(caption, text, MessageBoxButtons::Ok);
}
