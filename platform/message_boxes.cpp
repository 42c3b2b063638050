#include "platform/message_boxes.h"

#include "platform/toolkit_state.h"
#include "platform/toolkit_widgets.h"
#include "platform/ui_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The program speaks German whatever the desktop's language, so no translation decides these.
constexpr const char* OK_BUTTON_TEXT = "OK";
constexpr const char* YES_BUTTON_TEXT = "Ja";
constexpr const char* NO_BUTTON_TEXT = "Nein";

} // namespace

int ShowMessageBox(const std::string& caption, const std::string& text, MessageBoxButtons buttons) {
    QMessageBox box(QMessageBox::NoIcon, ToUiText(caption), ToUiText(text),
                    buttons == MessageBoxButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                        : QMessageBox::Ok);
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
