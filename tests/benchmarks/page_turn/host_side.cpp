#include "tests/benchmarks/page_turn/host_side.h"

#include "tests/benchmarks/page_turn/ready_line.h"

#include <cstdio>

namespace {

WindowBox BoxIn(const QWidget& window, const QWidget& control) {
    const QPoint topLeft = control.mapTo(&window, QPoint(0, 0));
    return {topLeft.x(), topLeft.y(), control.width(), control.height()};
}

} // namespace

const PageTurn* PageTurnOfArguments(int argc, char** argv) {
    const PageTurn* turn = argc == 2 ? FindPageTurn(argv[1]) : nullptr;
    if (turn == nullptr) {
        std::fprintf(stderr, "usage: %s <page turn>, one of %s\n", argc > 0 ? argv[0] : "host",
                     PageTurnNames().c_str());
    }
    return turn;
}

void ReportReady(const QWidget& window, const QWidget& forward, const QWidget& back) {
    const ReadyLine ready{window.winId(), BoxIn(window, forward), BoxIn(window, back)};
    std::fputs(FormatReadyLine(ready).c_str(), stdout);
    std::fflush(stdout);
}
