#include "tests/benchmarks/page_turn/x_server.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <poll.h>
#include <type_traits>

static_assert(std::is_same_v<XWindowId, Window>);

namespace {

bool Within(const WindowBox& inner, const WindowBox& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

timespec TimeUntil(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - Clock::now());
    const auto nanoseconds = std::max<long long>(0, left.count());
    return {static_cast<time_t>(nanoseconds / 1'000'000'000), static_cast<long>(nanoseconds % 1'000'000'000)};
}

} // namespace

XServer::~XServer() {
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
}

bool XServer::Connect() {
    display_ = XOpenDisplay(nullptr);
    if (display_ == nullptr) {
        std::fputs("cannot open the X display: is DISPLAY set?\n", stderr);
        return false;
    }
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
        std::fputs("the X server has no XTest extension\n", stderr);
        return false;
    }
    if (!XDamageQueryExtension(display_, &damageEventBase_, &error)) {
        std::fputs("the X server has no XDamage extension\n", stderr);
        return false;
    }
    return true;
}

void XServer::WatchDrawing(XWindowId window) {
    // Every drawing is reported with its box, so that none merges unseen into an earlier one.
    XDamageCreate(display_, window, XDamageReportRawRectangles);
    XSync(display_, False);
}

ScreenPoint XServer::ToScreen(XWindowId window, int x, int y) const {
    int screenX = 0;
    int screenY = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &screenX, &screenY, &child);
    return {screenX, screenY};
}

void XServer::BringToFront(XWindowId window) {
    XRaiseWindow(display_, window);
    XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
    XFlush(display_);
}

void XServer::MovePointer(ScreenPoint point) {
    XTestFakeMotionEvent(display_, -1, point.x, point.y, CurrentTime);
    XFlush(display_);
}

void XServer::PressButton(unsigned int button) {
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    XFlush(display_);
}

void XServer::ReleaseButton(unsigned int button) {
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    XFlush(display_);
}

void XServer::Settle(XWindowId window, Clock::duration quiet, Clock::time_point until) {
    Clock::time_point last = Clock::now();
    while (NextDamage(window, std::max(last + quiet, until))) {
        last = Clock::now();
    }
}

std::optional<Clock::time_point> XServer::AwaitPageDrawn(XWindowId window, const WindowBox& control,
                                                         Clock::duration quiet, Clock::duration timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    std::optional<WindowBox> damage;
    do {
        damage = NextDamage(window, deadline);
    } while (damage && Within(*damage, control));
    if (!damage) {
        return std::nullopt;
    }
    Clock::time_point last = Clock::now();
    while (NextDamage(window, last + quiet)) {
        last = Clock::now();
    }
    return last;
}

std::optional<WindowBox> XServer::NextDamage(XWindowId window, Clock::time_point deadline) {
    while (true) {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type != damageEventBase_ + XDamageNotify) {
                continue;
            }
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (damage.drawable == window) {
                return WindowBox{damage.area.x, damage.area.y, damage.area.width, damage.area.height};
            }
        }
        if (Clock::now() >= deadline) {
            return std::nullopt;
        }
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        const timespec wait = TimeUntil(deadline);
        ppoll(&connection, 1, &wait, nullptr);
    }
}
