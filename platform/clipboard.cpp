/*
 * Replaces the clipboard contents with text converted by ToUiText, or with a picture's image.
 */
#include "platform/clipboard.h"

#include "platform/qt_handles.h"
#include "platform/ui_text.h"

#include <QClipboard>
#include <QGuiApplication>

void PutTextOnClipboard(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(ToUiText(text));
}

void PutPictureOnClipboard(PictureHandle picture) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // A null picture leaves the clipboard just emptied.
    if (picture != nullptr) {
        clipboard->setImage(picture->image);
    }
}
