#include "tests/questions/x_server_mouse.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

// A button held this long, and released this long before it is pressed again.
constexpr unsigned long HOLD_MS = 80;
constexpr unsigned long PAUSE_MS = 100;

} // namespace

// A connection of its own: the X server holds back this connection's requests for the delays they
// ask for, while the program's connection goes on.
XServerMouse::XServerMouse() : display_(XOpenDisplay(nullptr)) {}

XServerMouse::~XServerMouse() {
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
}

void XServerMouse::doubleClick(QPoint global) {
    XTestFakeMotionEvent(display_, -1, global.x(), global.y(), CurrentTime);
    XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display_, Button1, False, HOLD_MS);
    XTestFakeButtonEvent(display_, Button1, True, PAUSE_MS);
    XTestFakeButtonEvent(display_, Button1, False, HOLD_MS);
    XFlush(display_);
}
