#pragma once

#include "tests/benchmarks/page_turn/ready_line.h"

#include <chrono>
#include <optional>

// The X server as the benchmark drives it: input injected through XTest, as if from the pointing
// device, and the drawing into windows seen through XDamage.

using Clock = std::chrono::steady_clock;
using XWindowId = unsigned long;

struct ScreenPoint {
    int x;
    int y;
};

class XServer {
public:
    XServer() = default;
    // Also frees what the server holds for the connection, the watches of drawing among it.
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Connects to the display that DISPLAY names; false, with the reason on standard error,
    // without it or without its XTest and XDamage extensions.
    bool Connect();

    // Drawing is seen only in watched windows; a watch ends with its window.
    void WatchDrawing(XWindowId window);
    ScreenPoint ToScreen(XWindowId window, int x, int y) const;
    // Raises the window over all others and gives it the keyboard focus, as a user who turns to it.
    void BringToFront(XWindowId window);

    void MovePointer(ScreenPoint point);
    void PressButton(unsigned int button);
    void ReleaseButton(unsigned int button);

    // Reads the window's drawing until it has drawn nothing for `quiet`, and at least until `until`.
    void Settle(XWindowId window, Clock::duration quiet, Clock::time_point until);
    // When the page was drawn after an input on a control: the window's last drawing before it has
    // drawn nothing for `quiet`, once it has drawn beyond the control (within `timeout`, else
    // nothing). The control's own drawing alone, as of a button let go, turns no page.
    std::optional<Clock::time_point> AwaitPageDrawn(XWindowId window, const WindowBox& control,
                                                    Clock::duration quiet, Clock::duration timeout);

private:
    // The next damaged box of the window, or nothing once the deadline has passed.
    std::optional<WindowBox> NextDamage(XWindowId window, Clock::time_point deadline);

    struct _XDisplay* display_ = nullptr;
    int damageEventBase_ = 0;
};
