// Long use costs nothing: windows of buttons opened, painted and closed again and again leave the
// heap where the first round left it.
#include "platform/toolkit.h"
#include "platform/toolkit_testing.h"
#include "tests/support/heap_usage.h"

#include <QCoreApplication>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

constexpr int SCREEN = 1;
constexpr int ROUNDS = 2000;
constexpr int BUTTON_ROWS = 5;
constexpr int BUTTON_COLUMNS = 5;
constexpr std::size_t HEAP_ALLOWANCE_BYTES = 1024 * 1024;

void OpenPaintAndCloseAWindowOfButtons() {
    SetControlParentWindow(OpenTopLevelWindow(SCREEN, 0, 0, 600, 400,
                                              WINDOW_TITLE_AND_CLOSE | WINDOW_SCREEN_CENTRED, "Hauptmenü"));
    for (int row = 0; row < BUTTON_ROWS; ++row) {
        for (int column = 0; column < BUTTON_COLUMNS; ++column) {
            CreatePushButton(row * BUTTON_COLUMNS + column, 10 + 110 * column, 10 + 60 * row, 100, 40,
                             "Knopf");
        }
    }
    static_cast<void>(FindWindowWidget(SCREEN)->grab());
    CloseTopLevelWindow(SCREEN);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

TEST(MemorySoak, WindowsOfButtonsLeaveTheHeapFlat) {
    if (!HeapInUse()) {
        GTEST_SKIP() << UNMEASURED_HEAP;
    }
    OpenPaintAndCloseAWindowOfButtons();
    const std::size_t afterFirstRound = HeapInUse().value();
    for (int round = 1; round < ROUNDS; ++round) {
        OpenPaintAndCloseAWindowOfButtons();
    }
    EXPECT_LE(HeapInUse().value(), afterFirstRound + HEAP_ALLOWANCE_BYTES);
}

} // namespace
