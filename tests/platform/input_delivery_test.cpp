// Input reaches the window it was meant for, once per press.
#include "platform/toolkit.h"
#include "platform/toolkit_testing.h"
#include "tests/support/control_inspection.h"
#include "tests/support/user_input.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int FIRST_SCREEN = 1;
constexpr int NEXT_SCREEN = 2;
constexpr int BACK_BUTTON = 10;
constexpr int QUIT_BUTTON = 11;
constexpr int TITLED_CENTRED = WINDOW_TITLE_AND_CLOSE | WINDOW_SCREEN_CENTRED;
// A user's second press of a double-click follows the first this long after.
constexpr int DOUBLE_CLICK_GAP_MS = 120;
// Long enough for any press to pair with nothing before it.
constexpr int PAUSE_MS = 10 * QTest::mouseDoubleClickInterval;

std::vector<int> DrainEventCodes() {
    QCoreApplication::processEvents();
    std::vector<int> codes;
    while (CountQueuedEvents() > 0) {
        codes.push_back(WaitForEvent());
    }
    return codes;
}

void OpenScreenWithButton(int window, int button, const char* text) {
    SetControlParentWindow(OpenTopLevelWindow(window, 0, 0, 300, 200, TITLED_CENTRED, "Fenster"));
    CreatePushButton(button, 100, 80, 100, 30, text);
    ASSERT_TRUE(QTest::qWaitForWindowActive(FindWindowWidget(window)));
    DrainEventCodes();
}

// Mouse input with the window system's clock, which decides what is a double-click.
class Mouse {
public:
    void press(QWindow* window, QPoint at, int afterMs) {
        send(window, at, afterMs, QEvent::MouseButtonPress);
    }
    void release(QWindow* window, QPoint at, int afterMs) {
        send(window, at, afterMs, QEvent::MouseButtonRelease);
    }

private:
    void send(QWindow* window, QPoint at, int afterMs, QEvent::Type type) {
        time_ += afterMs;
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        qt_handleMouseEvent(window, at, window->mapToGlobal(at), held, Qt::LeftButton, type, Qt::NoModifier,
                            time_);
        QCoreApplication::processEvents();
    }
    int time_ = QTest::lastMouseTimestamp;
};

TEST(InputDelivery, ASecondPressMeantForAClosedWindowReachesNothing) {
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    struct Case {
        const char* what;
        int gapMs;
        bool nextButtonPressed;
    };
    const Case cases[] = {
        {"double-click", DOUBLE_CLICK_GAP_MS, false},
        {"two clicks further apart than a double-click", interval + DOUBLE_CLICK_GAP_MS, true},
    };
    Mouse mouse;
    for (const Case& c : cases) {
        OpenScreenWithButton(FIRST_SCREEN, BACK_BUTTON, "Zurück");
        QWidget* back = FindControlWidget(BACK_BUTTON);
        const QPoint at = back->mapTo(back->window(), back->rect().center());
        mouse.press(back->window()->windowHandle(), at, PAUSE_MS);
        mouse.release(back->window()->windowHandle(), at, DOUBLE_CLICK_GAP_MS / 2);
        QCoreApplication::processEvents();
        ASSERT_EQ(CountQueuedEvents(), 2) << c.what << ": the first click is a press and a control event";
        WaitForEvent();
        ASSERT_EQ(WaitForEvent(), EVENT_CONTROL) << c.what;

        // The program answers the click by closing the screen and opening the next one, whose
        // button stands where the first one stood.
        CloseTopLevelWindow(FIRST_SCREEN);
        OpenScreenWithButton(NEXT_SCREEN, QUIT_BUTTON, "Beenden");
        QWindow* next = FindWindowWidget(NEXT_SCREEN)->windowHandle();
        mouse.press(next, at, c.gapMs - DOUBLE_CLICK_GAP_MS / 2);
        mouse.release(next, at, DOUBLE_CLICK_GAP_MS / 2);
        const std::vector<int> codes = DrainEventCodes();
        if (c.nextButtonPressed) {
            EXPECT_EQ(codes, (std::vector<int>{EVENT_LEFT_BUTTON_DOWN, EVENT_CONTROL})) << c.what;
        } else {
            EXPECT_TRUE(codes.empty()) << c.what;
        }
        CloseTopLevelWindow(NEXT_SCREEN);
        DrainEventCodes();
    }
}

// What the window system asks of a window when its close box is clicked.
void RequestClose(int window) {
    FindWindowWidget(window)->windowHandle()->close();
    QCoreApplication::processEvents();
}

TEST(InputDelivery, ACloseRequestMeantForAClosedWindowReachesNothing) {
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    enum class FirstClick { CloseBox, Button };
    struct Case {
        const char* what;
        FirstClick first;
        // The program answers the first click by closing its window and opening the next one.
        bool windowReplaced;
        int gapMs;
        bool closeReported;
    };
    const Case cases[] = {
        {"double-click on the close box", FirstClick::CloseBox, true, 0, false},
        {"the close box twice, further apart than a double-click", FirstClick::CloseBox, true,
         interval + DOUBLE_CLICK_GAP_MS, true},
        {"double-click from a button to the next window's close box", FirstClick::Button, true, 0, false},
        {"a button, then the next window's close box after a double-click", FirstClick::Button, true,
         interval + DOUBLE_CLICK_GAP_MS, true},
        {"double-click on the close box of a window that stays open", FirstClick::CloseBox, false, 0, true},
    };
    for (const Case& c : cases) {
        // The first click pairs with nothing before it.
        QTest::qWait(interval);
        OpenScreenWithButton(FIRST_SCREEN, BACK_BUTTON, "Zurück");
        if (c.first == FirstClick::CloseBox) {
            RequestClose(FIRST_SCREEN);
            ASSERT_EQ(DrainEventCodes(), std::vector<int>{EVENT_CLOSE}) << c.what;
        } else {
            ClickControl(BACK_BUTTON);
            ASSERT_EQ(DrainEventCodes(), (std::vector<int>{EVENT_LEFT_BUTTON_DOWN, EVENT_CONTROL})) << c.what;
        }
        int second = FIRST_SCREEN;
        if (c.windowReplaced) {
            CloseTopLevelWindow(FIRST_SCREEN);
            OpenScreenWithButton(NEXT_SCREEN, QUIT_BUTTON, "Beenden");
            second = NEXT_SCREEN;
        }
        QTest::qWait(c.gapMs);
        RequestClose(second);
        const std::vector<int> codes = DrainEventCodes();
        if (c.closeReported) {
            EXPECT_EQ(codes, std::vector<int>{EVENT_CLOSE}) << c.what;
        } else {
            EXPECT_TRUE(codes.empty()) << c.what;
        }
        EXPECT_TRUE(FindWindowWidget(second)->isVisible()) << c.what << ": only the program closes it";
        CloseTopLevelWindow(second);
        DrainEventCodes();
    }
}

TEST(InputDelivery, EveryKeyPressIsReportedEvenWithTheSameTimestamp) {
    SetControlParentWindow(OpenTopLevelWindow(FIRST_SCREEN, 0, 0, 300, 200, TITLED_CENTRED, "Fenster"));
    for (int control = 1; control <= 4; ++control) {
        CreatePushButton(control, 10, 40 * control, 100, 30, "Knopf");
    }
    ASSERT_TRUE(QTest::qWaitForWindowActive(FindWindowWidget(FIRST_SCREEN)));
    DrainEventCodes();
    QWidget* target = FindWindowWidget(FIRST_SCREEN);
    for (int press = 0; press < 3; ++press) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        tab.setTimestamp(1);
        QApplication::sendEvent(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : target,
                                &tab);
    }
    EXPECT_EQ(DrainEventCodes(), (std::vector<int>{EVENT_KEY_DOWN, EVENT_KEY_DOWN, EVENT_KEY_DOWN}));
    EXPECT_EQ(FocusedControl(), 3);
    CloseTopLevelWindow(FIRST_SCREEN);
    DrainEventCodes();
}

} // namespace
