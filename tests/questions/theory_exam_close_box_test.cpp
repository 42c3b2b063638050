// The theory examination under a real window manager on an X server, where the close box is the
// window manager's and only real input reaches it.
#include "questions/theory_exam.h"
#include "screen/screen_codes.h"
#include "screen/screen_state.h"
#include "tests/questions/x_server_mouse.h"
#include "tests/support/screen_fixture.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>

namespace {

constexpr int SCREEN_WINDOW = 1;
// A window manager frames a new window in its own time.
constexpr int FRAME_WAIT_MS = 5000;
// Longer than the double-click and whatever it leads to take.
constexpr int SETTLE_MS = 1500;
constexpr int POLL_MS = 20;

// The close box stands at the right end of the title bar and is about as wide as the bar is high.
QPoint CloseBoxOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const int titleBar = window.geometry().top() - frame.top();
    return {frame.right() - titleBar / 2, frame.top() + titleBar / 2};
}

class TheoryExamCloseBoxTest : public ScreenTest {};

TEST_F(TheoryExamCloseBoxTest, QuickDoubleClickOnTheCloseBoxHandsInAndLeavesTheResultShown) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "runs on an X server only";
    XServerMouse mouse;
    ASSERT_TRUE(mouse.isConnected());
    enum class Step { DoubleClick, Watch, Leave };
    Step step = Step::DoubleClick;
    QElapsedTimer sinceDoubleClick;
    std::string shownAfterDoubleClick;
    SetIdleHandlerForTesting([&] {
        switch (step) {
        case Step::DoubleClick: {
            step = Step::Watch;
            QWidget* exam = FindWindowWidget(SCREEN_WINDOW);
            const bool framed =
                QTest::qWaitFor([exam] { return exam->frameGeometry() != exam->geometry(); }, FRAME_WAIT_MS);
            EXPECT_TRUE(framed) << "no window manager framed the examination";
            if (framed) {
                mouse.doubleClick(CloseBoxOf(*exam));
            }
            sinceDoubleClick.start();
            return;
        }
        case Step::Watch:
            if (sinceDoubleClick.elapsed() < SETTLE_MS) {
                QTest::qWait(POLL_MS);
                return;
            }
            shownAfterDoubleClick = FindWindowWidget(SCREEN_WINDOW)->windowTitle().toStdString();
            step = Step::Leave;
            [[fallthrough]];
        case Step::Leave:
            QTest::qWait(QTest::mouseDoubleClickInterval);
            FindWindowWidget(SCREEN_WINDOW)->close();
            return;
        }
    });
    RunTheoryExam();
    SetIdleHandlerForTesting(nullptr);
    EXPECT_EQ(shownAfterDoubleClick, "Theoretische Prüfung - Prüfungsergebnis")
        << "the first click hands the paper in; the second must not close the result";
    EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
}

} // namespace
