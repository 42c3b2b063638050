/*
 * Reports the size of a screen chosen by number: 0 is the primary screen, any other number an
 * index into Qt's screen list.
 */
#include "platform/display.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

const QScreen* ScreenOf(int display) {
    if (display == 0) {
        return QGuiApplication::primaryScreen();
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    // Negative or too large numbers find no screen, so both sizes read 0.
    return display > 0 && display < screens.size() ? screens.at(display) : nullptr;
}

} // namespace

int GetDisplayWidth(int display) {
    const QScreen* screen = ScreenOf(display);
    return screen == nullptr ? 0 : screen->geometry().width();
}

int GetDisplayHeight(int display) {
    const QScreen* screen = ScreenOf(display);
    return screen == nullptr ? 0 : screen->geometry().height();
}
