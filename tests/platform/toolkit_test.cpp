/*
 * Drives the window toolkit through Qt and checks what it reports. Before each test the fixture
 * opens window SCREEN, makes it the parent for new controls and waits until it is active. Each
 * test creates numbered controls, feeds in mouse or key input, then drains the toolkit's event
 * queue with DrainEvents and compares event codes, control numbers and windows. The toolkit keeps
 * global state between calls: the parent window, the last event's window and control, and focus
 * and Tab order. TearDown closes both window numbers and drains the queue so none of that reaches
 * the next test.
 */
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/toolkit.h"
#include "platform/toolkit_testing.h"
#include "tests/support/control_inspection.h"
#include "tests/support/user_input.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QFrame>
#include <QImageWriter>
#include <QPointer>
#include <QSlider>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Window numbers as passed to OpenTopLevelWindow, GetWindowHandle and FindWindowWidget.
constexpr int BACKGROUND = 0;
constexpr int SCREEN = 1;
// Style bits are ORed: a title bar with a close box, and the window centred on the screen.
constexpr int TITLED_CENTRED = WINDOW_TITLE_AND_CLOSE | WINDOW_SCREEN_CENTRED;
// A font slot that the program's own fonts leave free.
constexpr int TEST_FONT_SLOT = 90;

// One result of WaitForEvent. control is -1 unless code is EVENT_CONTROL, so a stale control
// number never shows on other events.
struct Event {
    int code;
    int control;
    int window;
};

// Lets the window system deliver what is pending, then returns every queued event, one per wait.
std::vector<Event> DrainEvents() {
    // Input sent by QTest is only posted at first; processing it here puts the toolkit's events
    // into its queue before they are counted.
    QCoreApplication::processEvents();
    std::vector<Event> events;
    while (CountQueuedEvents() > 0) {
        const int code = WaitForEvent();
        events.push_back({code, code == EVENT_CONTROL ? GetLastEventControl() : -1, GetLastEventWindow()});
    }
    return events;
}

// Keeps only the control numbers of control events, in queue order, so tests can compare clicks
// while ignoring activation, key and other events.
std::vector<int> ControlEventsIn(const std::vector<Event>& events) {
    std::vector<int> controls;
    for (const Event& event : events) {
        if (event.code == EVENT_CONTROL) {
            controls.push_back(event.control);
        }
    }
    return controls;
}

// Encodes a plain one-colour image of the given size as JPEG bytes in memory, for
// DecodePictureFromMemory.
QByteArray JpegOf(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QImageWriter writer(&buffer, "JPEG");
    writer.write(image);
    return bytes;
}

class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A 400 by 300 inner size, which WindowHasExactInnerSizeTitleAndPlaceInTheMiddle checks
        // exactly.
        screen_ = OpenTopLevelWindow(SCREEN, 0, 0, 400, 300, TITLED_CENTRED, "Prüfung");
        ASSERT_NE(screen_, nullptr);
        // Every control created from here on goes on SCREEN until another SetControlParentWindow
        // call.
        SetControlParentWindow(screen_);
        // On an X server the window becomes active a little later; keys go to the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(FindWindowWidget(SCREEN)));
    }
    void TearDown() override {
        CloseTopLevelWindow(SCREEN);
        CloseTopLevelWindow(BACKGROUND);
        // Empties the queue so events from this test never show up in the next one.
        DrainEvents();
    }
    // Handle of SCREEN; BackgroundClickIsControlZeroAndTheScreenComesBack sets it again when it
    // reopens SCREEN.
    WindowHandle screen_ = nullptr;
};

TEST_F(ToolkitTest, FirstWaitReportsTheActivationOfTheNewWindow) {
    // The last event window already names SCREEN before any wait here, and the first drained event
    // is SCREEN's activation.
    EXPECT_EQ(GetLastEventWindow(), SCREEN);
    const std::vector<Event> events = DrainEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().code, EVENT_ACTIVATE);
    EXPECT_EQ(events.front().window, SCREEN);
}

TEST_F(ToolkitTest, WindowHasExactInnerSizeTitleAndPlaceInTheMiddle) {
    QWidget* window = FindWindowWidget(SCREEN);
    EXPECT_EQ(window->size(), QSize(400, 300));
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Prüfung"));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    const QRect display = QGuiApplication::primaryScreen()->geometry();
    // Only the horizontal centre is compared, and against the frame geometry, so the title bar and
    // borders count as part of the window.
    EXPECT_EQ(window->frameGeometry().center().x(), display.center().x());
    EXPECT_EQ(GetCurrentWindowInnerWidth(), 400);
    EXPECT_EQ(GetCurrentWindowInnerHeight(), 300);
}

TEST_F(ToolkitTest, ButtonClicksAreControlEventsOnePerWait) {
    CreatePushButton(5, 10, 10, 100, 30, "Weiter");
    CreateMultiLineButton(6, 10, 50, 100, 60, "Eine lange Antwort über mehrere Zeilen", BUTTON_MULTI_LINE);
    DrainEvents();
    ClickControl(5);
    ClickControl(6);
    ClickControl(5);
    const std::vector<Event> events = DrainEvents();
    // Three clicks give three control events in click order, one per WaitForEvent; the last one
    // drained leaves GetLastEventControl at 5.
    EXPECT_EQ(ControlEventsIn(events), (std::vector<int>{5, 6, 5}));
    for (const Event& event : events) {
        EXPECT_EQ(event.window, SCREEN);
        EXPECT_NE(event.code, EVENT_CLOSE);
    }
    EXPECT_EQ(GetLastEventControl(), 5);
}

// Selecting an entry, moving the slider and creating controls again under numbers already in use
// must queue no control event. Slider 7 is not created again, so it keeps 40.
TEST_F(ToolkitTest, ProgrammaticChangesRaiseNoControlEvent) {
    CreatePushButton(5, 10, 10, 100, 30, "A");
    CreateDropDownList(6, 10, 50, 150, 200);
    AppendListItem(6, AT_LIST_END, "Ihre Auswahl bitte !");
    AppendListItem(6, AT_LIST_END, "Aal");
    SelectListEntry(6, 1);
    CreateSlider(7, 10, 100, 150, 20, 0, 100);
    SetSliderPosition(7, 40);
    CreatePushButton(5, 10, 10, 100, 30, "B");
    CreateDropDownList(6, 10, 50, 150, 200);
    EXPECT_TRUE(ControlEventsIn(DrainEvents()).empty());
    EXPECT_EQ(GetSliderPosition(7), 40);
}

// Creating control 7 on BACKGROUND while 7 exists on SCREEN destroys the old widget at once, which
// the QPointer turning null shows, and the number then names the new label.
TEST_F(ToolkitTest, ANumberInUseIsReplacedOnWhateverWindowItIs) {
    CreatePushButton(7, 10, 10, 100, 30, "alt");
    QPointer<QWidget> old = FindControlWidget(7);
    ASSERT_NE(OpenTopLevelWindow(BACKGROUND, 0, 0, 200, 200, WINDOW_BORDERLESS, "Hintergrund"), nullptr);
    SetControlParentWindow(GetWindowHandle(BACKGROUND));
    CreateTextLabel(7, 0, 0, 100, 20, "neu");
    EXPECT_TRUE(old.isNull()) << "the old control must be destroyed at once";
    EXPECT_EQ(FindControlWidget(7)->window(), FindWindowWidget(BACKGROUND));
    EXPECT_EQ(ControlText(7), QStringLiteral("neu"));
}

TEST_F(ToolkitTest, ClosingAWindowDestroysItsControlsAndForgetsItsEvents) {
    CreatePushButton(5, 10, 10, 100, 30, "A");
    DrainEvents();
    ClickControl(5);
    QCoreApplication::processEvents();
    // The click is already queued when the window closes. Closing removes the window's controls,
    // its queued events and its handle.
    CloseTopLevelWindow(SCREEN);
    EXPECT_EQ(FindControlWidget(5), nullptr);
    EXPECT_EQ(CountQueuedEvents(), 0);
    EXPECT_EQ(GetWindowHandle(SCREEN), nullptr);
}

// A page pass creates the controls under the user's hand again: what the user was doing with one
// carries over to its successor.
TEST_F(ToolkitTest, TheFocusGoesOverToTheSuccessorButNeverToAList) {
    // focusAfter is the control expected to hold the focus after the re-creation, or -1 for none.
    struct Case {
        const char* what;
        std::function<void()> createAgain;
        int focusAfter;
    };
    const Case cases[] = {
        {"a button of the same kind", [] { CreatePushButton(3, 10, 10, 100, 30, "B"); }, 3},
        {"a button of another kind",
         [] { CreateMultiLineButton(3, 10, 10, 100, 30, "B", BUTTON_MULTI_LINE); }, 3},
        {"a label, which takes no focus", [] { CreateTextLabel(3, 10, 10, 100, 30, "B"); }, -1},
    };
    for (const Case& c : cases) {
        CreatePushButton(3, 10, 10, 100, 30, "A");
        CreateDropDownList(4, 10, 50, 150, 200);
        AppendListItem(4, AT_LIST_END, "eins");
        // Focus on the window itself, so the first Tab goes to control 3, the first control in Tab
        // order.
        FindWindowWidget(SCREEN)->setFocus();
        DrainEvents();
        PressKey(Qt::Key_Tab);
        ASSERT_TRUE(ControlHasFocus(3)) << c.what;
        DrainEvents();
        // Created again while it has the focus. The new control takes the focus only if it can
        // hold it; a label cannot, so no control is focused.
        c.createAgain();
        EXPECT_EQ(FocusedControl(), c.focusAfter) << c.what;
        EXPECT_TRUE(ControlEventsIn(DrainEvents()).empty()) << c.what << ": the list must not take the focus";
        if (c.focusAfter == 3) {
            // Tab goes on from the successor, which stands last in the Tab order now.
            PressKey(Qt::Key_Tab);
            EXPECT_EQ(FocusedControl(), 4) << c.what;
        }
    }
}

TEST_F(ToolkitTest, AButtonHeldWhileItIsCreatedAgainClicksOnceOnRelease) {
    struct Case {
        const char* what;
        std::function<void()> createAgain;
        std::vector<int> clicks;
    };
    const Case cases[] = {
        {"same kind, same place", [] { CreatePushButton(5, 10, 10, 100, 30, "Weiter"); }, {5}},
        {"other kind, same place",
         [] { CreateMultiLineButton(5, 10, 10, 100, 30, "Weiter", BUTTON_MULTI_LINE); },
         {5}},
        {"moved away from the mouse", [] { CreatePushButton(5, 200, 200, 100, 30, "Weiter"); }, {}},
    };
    // One mouse for every case. In each case the button is pressed, created again while the button
    // is held, and then released at the same point.
    TimedMouse mouse;
    for (const Case& c : cases) {
        CreatePushButton(5, 10, 10, 100, 30, "Weiter");
        DrainEvents();
        QWidget* button = FindControlWidget(5);
        const QPoint at = button->mapToGlobal(button->rect().center());
        mouse.Press(at, 2 * QTest::mouseDoubleClickInterval);
        EXPECT_TRUE(ControlEventsIn(DrainEvents()).empty()) << c.what << ": a press alone is no click";
        c.createAgain();
        mouse.Release(at, 100);
        // Same place: the release lands on the successor and counts as one click. Moved to
        // (200,200): the release point lies outside it, so there is no click.
        EXPECT_EQ(ControlEventsIn(DrainEvents()), c.clicks) << c.what;
    }
}

TEST_F(ToolkitTest, ACreatedAgainControlShowsOnlyWhatItWasCreatedWith) {
    CreateStyledTextLabel(8, 10, 10, 200, 40, "alt", LABEL_SUNKEN | LABEL_CENTRED);
    // Any font given to a control is dropped when that control is created again; the checks below
    // expect the window's standard font.
    const FontHandle large = MakeBoldFont(TEST_FONT_SLOT, "Arial", 14);
    ApplyControlFont(8, large);
    CreatePushButton(9, 10, 60, 100, 30, "alt");
    ApplyControlFont(9, large);
    // The window's font, which any control shows when no ApplyControlFont call has changed it.
    const QFont standard = FindWindowWidget(SCREEN)->font();
    DrainEvents();
    CreateTextLabel(8, 20, 100, 150, 20, "neu");
    CreatePushButton(9, 20, 130, 80, 25, "neu");
    for (const int control : {8, 9}) {
        EXPECT_EQ(ControlText(control), QStringLiteral("neu")) << control;
        EXPECT_EQ(ControlFont(control), standard) << control;
    }
    EXPECT_EQ(ControlGeometry(8), QRect(20, 100, 150, 20));
    EXPECT_EQ(ControlGeometry(9), QRect(20, 130, 80, 25));
    // LABEL_SUNKEN gave the old label a frame; a plain label created again under number 8 must
    // show none.
    EXPECT_EQ(static_cast<QFrame*>(FindControlWidget(8))->frameShape(), QFrame::NoFrame);
}

TEST_F(ToolkitTest, AControlCreatedAgainStandsOverThoseCreatedBeforeItInThePass) {
    QWidget* window = FindWindowWidget(SCREEN);
    // Label 1 covers x 10 to 110 and label 2 covers x 60 to 160, both over y 10 to 40, so (80,20)
    // lies on both.
    const QPoint overlap(80, 20);
    CreateTextLabel(1, 10, 10, 100, 30, "eins");
    CreateTextLabel(2, 60, 10, 100, 30, "zwei");
    // Within one pass the later control lies on top, so label 2 is on top here.
    EXPECT_EQ(window->childAt(overlap), FindControlWidget(2));
    // Each pass ends at a wait.
    ClickWidgetAt(window, QPoint(350, 250));
    DrainEvents();
    CreateTextLabel(2, 60, 10, 100, 30, "zwei");
    // In this pass 2 is created first and 1 after it, so 1 now lies on top, although both controls
    // already existed.
    CreateTextLabel(1, 10, 10, 100, 30, "eins");
    EXPECT_EQ(window->childAt(overlap), FindControlWidget(1));
}

// Labels and pictures are skipped by Tab. Buttons, the list and the slider are Tab stops, in the
// order they were created.
TEST_F(ToolkitTest, TabMovesFocusInCreationOrderAndWraps) {
    CreatePushButton(1, 10, 10, 80, 30, "1");
    CreateTextLabel(20, 100, 10, 80, 30, "no tab stop");
    CreateMultiLineButton(2, 10, 50, 80, 30, "2", BUTTON_MULTI_LINE);
    CreateDropDownList(3, 10, 90, 80, 100);
    CreateSlider(4, 10, 130, 80, 20, 0, 100);
    CreatePictureControl(21, 200, 10, 10, 10, nullptr);
    CreatePushButton(5, 10, 160, 80, 30, "5");
    DrainEvents();
    // Creating controls gives none of them the focus.
    EXPECT_EQ(FocusedControl(), -1);
    std::vector<int> order;
    for (int step = 0; step < 6; ++step) {
        PressKey(Qt::Key_Tab);
        order.push_back(FocusedControl());
    }
    // The sixth Tab wraps from 5 back to 1, and Shift+Tab from 1 goes back to 5.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 1}));
    PressKey(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedControl(), 5);

    // A control created again moves to the end of the order.
    CreatePushButton(2, 10, 50, 80, 30, "2");
    order.clear();
    for (int step = 0; step < 6; ++step) {
        PressKey(Qt::Key_Tab);
        order.push_back(FocusedControl());
    }
    // Starting from focus on 5, the new order is 1, 3, 4, 5, 2. Tab from 5 reaches 2, then wraps
    // to 1, 3, 4, 5 and 2.
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3, 4, 5, 2}));

    // Also the first one; with no control focused, Tab then goes to the first of the new order.
    FindWindowWidget(SCREEN)->setFocus();
    CreatePushButton(1, 10, 10, 80, 30, "1");
    PressKey(Qt::Key_Tab);
    // Recreating 1 makes the order 3, 4, 5, 2, 1. With no control focused, Tab goes to the first
    // of these, 3.
    EXPECT_EQ(FocusedControl(), 3);
}

TEST_F(ToolkitTest, ShiftTabWithNoFocusGoesToTheLastControl) {
    CreatePushButton(1, 10, 10, 80, 30, "1");
    CreatePushButton(2, 10, 50, 80, 30, "2");
    DrainEvents();
    PressKey(Qt::Key_Tab, Qt::ShiftModifier);
    // With no control focused, Shift+Tab goes to the end of the order, 2.
    EXPECT_EQ(FocusedControl(), 2);
}

TEST_F(ToolkitTest, SpacePressesAFocusedButtonEnterAndEscapeDoNothing) {
    CreatePushButton(1, 10, 10, 80, 30, "1");
    DrainEvents();
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Enter);
    PressKey(Qt::Key_Escape);
    // Return, Enter and Escape on a focused button must queue no control event.
    EXPECT_TRUE(ControlEventsIn(DrainEvents()).empty());
    PressKey(Qt::Key_Space);
    const std::vector<Event> events = DrainEvents();
    EXPECT_EQ(ControlEventsIn(events), std::vector<int>{1});
    for (const Event& event : events) {
        // Space gives exactly one control event, for button 1. Any other event it queues must be a
        // key-down.
        EXPECT_TRUE(event.code == EVENT_CONTROL || event.code == EVENT_KEY_DOWN) << event.code;
    }
}

TEST_F(ToolkitTest, DropDownListReportsEveryNotificationWithOrWithoutAChange) {
    CreateDropDownList(8, 10, 10, 150, 200);
    AppendListItem(8, AT_LIST_END, "Ihre Auswahl bitte !");
    AppendListItem(8, AT_LIST_END, "Aal");
    AppendListItem(8, AT_LIST_END, "Barbe");
    SelectListEntry(8, 0);
    DrainEvents();
    auto* list = qobject_cast<QComboBox*>(FindControlWidget(8));
    ASSERT_NE(list, nullptr);

    // Dropped down and closed again without a choice.
    ClickControl(8);
    // The popup opens asynchronously; QTRY_VERIFY keeps processing events until the view shows or
    // the timeout ends.
    QTRY_VERIFY(list->view()->isVisible());
    list->hidePopup();
    const std::vector<int> withoutChoice = ControlEventsIn(DrainEvents());
    // Opening and closing the popup gives at least two control events, although the selection
    // stays at entry 0.
    EXPECT_GE(withoutChoice.size(), 2U);
    EXPECT_EQ(GetSelectedListEntry(8), 0);

    // A choice made with the keyboard, once the list has the focus.
    PressKey(Qt::Key_Tab);
    ASSERT_TRUE(ControlHasFocus(8));
    DrainEvents();
    PressKey(Qt::Key_Down);
    // Down moves the selection from 0 to 1. Every control event this queues must name list 8.
    const std::vector<int> withChoice = ControlEventsIn(DrainEvents());
    EXPECT_FALSE(withChoice.empty());
    for (int control : withChoice) {
        EXPECT_EQ(control, 8);
    }
    EXPECT_EQ(GetSelectedListEntry(8), 1);
    EXPECT_EQ(ControlText(8), QStringLiteral("Aal"));
}

TEST_F(ToolkitTest, DroppedListShowsEntriesWiderThanItsBoxWhole) {
    CreateDropDownList(8, 10, 10, 80, 200);
    const QString wide = QStringLiteral("Zwergstichling (Neunstachliger Stichling)  ");
    // Thirty entries are enough for a scroll bar; only entry 12 is the wide text.
    for (int entry = 0; entry < 30; ++entry) {
        AppendListItem(8, AT_LIST_END, entry == 12 ? wide.toStdString() : "Aal");
    }
    auto* list = qobject_cast<QComboBox*>(FindControlWidget(8));
    ASSERT_NE(list, nullptr);
    ClickControl(8);
    QTRY_VERIFY(list->view()->isVisible());
    // The open popup is wider than the wide entry's text, while the closed box keeps the 80 it was
    // created with.
    EXPECT_GT(list->view()->viewport()->width(), list->view()->fontMetrics().horizontalAdvance(wide))
        << "beside the scroll bar";
    EXPECT_EQ(list->width(), 80) << "the closed box keeps its width";
    list->hidePopup();
}

TEST_F(ToolkitTest, DroppedListIsAsTallAsAskedWhenItsEntriesNeedIt) {
    struct Case {
        int entries;
        bool fillsTheHeight;
    };
    // The fifth argument of CreateDropDownList, 300, is the height asked for the open list. 45
    // entries need all of it; 4 entries need less, and then the popup shrinks but still shows its
    // last entry.
    for (const Case c : {Case{45, true}, Case{4, false}}) {
        CreateDropDownList(8, 10, 10, 150, 300);
        for (int entry = 0; entry < c.entries; ++entry) {
            AppendListItem(8, AT_LIST_END, "Bachforelle");
        }
        auto* list = qobject_cast<QComboBox*>(FindControlWidget(8));
        ASSERT_NE(list, nullptr);
        ClickControl(8);
        QTRY_VERIFY(list->view()->isVisible());
        // Measured on the popup's own top-level window, which holds the view.
        const int dropped = list->view()->window()->height();
        if (c.fillsTheHeight) {
            EXPECT_EQ(dropped, 300) << c.entries << " entries";
        } else {
            EXPECT_LT(dropped, 300) << c.entries << " entries";
            EXPECT_TRUE(list->view()->viewport()->rect().contains(
                list->view()->visualRect(list->model()->index(c.entries - 1, 0))))
                << "every entry shows";
        }
        list->hidePopup();
    }
}

TEST_F(ToolkitTest, ListStartsWithoutChoiceAndKeepsEntriesInOrder) {
    CreateDropDownList(8, 10, 10, 150, 200);
    // A new list has no selection (-1), and appending entries selects none of them.
    EXPECT_EQ(GetSelectedListEntry(8), -1);
    AppendListItem(8, AT_LIST_END, "a");
    AppendListItem(8, AT_LIST_END, "b");
    EXPECT_EQ(GetSelectedListEntry(8), -1);
    SelectListEntry(8, 1);
    EXPECT_EQ(ControlText(8), QStringLiteral("b"));
}

TEST_F(ToolkitTest, SliderReportsEveryStepAndTheRelease) {
    CreateSlider(9, 10, 10, 200, 24, -50, 20000);
    auto* slider = qobject_cast<QSlider*>(FindControlWidget(9));
    ASSERT_NE(slider, nullptr);
    // The range asked for, -50 to 20000, is stored as 0 to 10000.
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 10000);
    CreateSlider(9, 10, 10, 200, 24, 0, 100);
    slider = qobject_cast<QSlider*>(FindControlWidget(9));
    DrainEvents();
    slider->setFocus();
    DrainEvents();
    PressKey(Qt::Key_Right);
    PressKey(Qt::Key_Right);
    // After re-creation with range 0 to 100, each Right key moves one step from 0, so two presses
    // give 2, with at least one event per step.
    EXPECT_EQ(GetSliderPosition(9), 2);
    EXPECT_GE(ControlEventsIn(DrainEvents()).size(), 2U);

    // Dragging the thumb from the left end: events while it moves and one more at its release.
    SetSliderPosition(9, 0);
    QWindow* window = slider->window()->windowHandle();
    // QTest works in window coordinates here. Six pixels from the slider's left edge, at half its
    // height, lies on the thumb at position 0.
    const QPoint start = slider->mapTo(slider->window(), QPoint(6, slider->height() / 2));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(window, start + QPoint(60, 0));
    QTest::mouseMove(window, start + QPoint(120, 0));
    // Drains the events from the drag, so that exactly one control event is left for the release.
    DrainEvents();
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, start + QPoint(120, 0));
    EXPECT_EQ(ControlEventsIn(DrainEvents()), std::vector<int>{9});
    EXPECT_GT(GetSliderPosition(9), 20);
}

TEST_F(ToolkitTest, PictureControlTakesItsPictureSizeAndReportsEveryClick) {
    const QByteArray jpeg = JpegOf(80, 60);
    ASSERT_TRUE(DecodePictureFromMemory(40, reinterpret_cast<const unsigned char*>(jpeg.data()),
                                        static_cast<std::size_t>(jpeg.size())));
    // The 10 by 10 size passed in is overridden by the picture's own 80 by 60.
    CreatePictureControl(22, 30, 40, 10, 10, GetPictureHandle(40));
    EXPECT_EQ(ControlGeometry(22), QRect(30, 40, 80, 60));
    DrainEvents();
    ClickControl(22);
    ClickControl(22, Qt::RightButton);
    ClickWidget(FindControlWidget(22), Qt::LeftButton, true);
    // A left click, a right click and a double-click together must give at least four control
    // events, at least one per click and two for the double-click.
    EXPECT_GE(ControlEventsIn(DrainEvents()).size(), 4U);
}

TEST_F(ToolkitTest, SunkenFrameDrawsNoTextAndLetsClicksThrough) {
    CreatePushButton(2, 20, 20, 100, 40, "darunter");
    CreateSunkenFrame(3, 0, 0, 300, 200, "nie gezeigt", FRAME_SUNKEN);
    DrainEvents();
    // (70,40) lies inside button 2 (x 20 to 120, y 20 to 60) and also inside the frame; the click
    // must reach the button.
    ClickWidgetAt(FindWindowWidget(SCREEN), QPoint(70, 40));
    EXPECT_EQ(ControlEventsIn(DrainEvents()), std::vector<int>{2});
    // The frame keeps no text, although "nie gezeigt" was passed when it was created.
    EXPECT_EQ(ControlText(3), QString());
}

TEST_F(ToolkitTest, ClicksOnLabelsFramesAndEmptyAreaAreOtherEvents) {
    CreateTextLabel(2, 10, 10, 100, 30, "Frage");
    CreateStyledTextLabel(3, 10, 50, 100, 30, "Antwort", LABEL_CENTRED | LABEL_SUNKEN);
    CreateGroupFrame(4, 150, 10, 100, 100, "Gruppe");
    DrainEvents();
    ClickControl(2);
    ClickControl(3);
    ClickControl(4);
    ClickWidgetAt(FindWindowWidget(SCREEN), QPoint(350, 250));
    const std::vector<Event> events = DrainEvents();
    // Four clicks on a label, a styled label, a group frame and the empty area give four events,
    // none a control or close event.
    EXPECT_EQ(events.size(), 4U);
    for (const Event& event : events) {
        EXPECT_NE(event.code, EVENT_CONTROL);
        EXPECT_NE(event.code, EVENT_CLOSE);
    }
}

TEST_F(ToolkitTest, GroupFrameIsAnEtchedLineWithItsTitleOnTheTopLine) {
    CreateGroupFrame(4, 20, 20, 200, 150, "Gruppe");
    QWidget* window = FindWindowWidget(SCREEN);
    const QImage shot = window->grab().toImage();
    const QRgb background = window->palette().color(QPalette::Window).rgb();
    // The top line runs at the vertical middle of the title's font height, measured from the
    // frame's top, y 20.
    const int topLine = 20 + QFontMetrics(FindControlWidget(4)->font()).height() / 2;
    // (120,100) lies in the frame's inside, which must show the window background.
    EXPECT_EQ(shot.pixel(120, 100), background) << "nothing is filled in";
    EXPECT_NE(shot.pixel(200, topLine), background) << "the top line runs right of the title";
    EXPECT_NE(shot.pixel(20, 100), background) << "the left line";
    EXPECT_EQ(ControlGeometry(4), QRect(20, 20, 200, 150));
    EXPECT_EQ(ControlText(4), QStringLiteral("Gruppe"));
}

TEST_F(ToolkitTest, CloseBoxOnlyReportsAndTheWindowStaysOpen) {
    CreatePushButton(5, 10, 10, 100, 30, "A");
    DrainEvents();
    // Longer after the clicks before than a double-click, which would hold the close back.
    QTest::qWait(QTest::mouseDoubleClickInterval);
    // The close request must give exactly one EVENT_CLOSE. The window stays shown and its button
    // still gives control events afterwards.
    FindWindowWidget(SCREEN)->close();
    const std::vector<Event> events = DrainEvents();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].code, EVENT_CLOSE);
    EXPECT_TRUE(FindWindowWidget(SCREEN)->isVisible());
    ClickControl(5);
    EXPECT_EQ(ControlEventsIn(DrainEvents()), std::vector<int>{5});
}

TEST_F(ToolkitTest, BackgroundClickIsControlZeroAndTheScreenComesBack) {
    const QByteArray jpeg = JpegOf(200, 200);
    DecodePictureFromMemory(41, reinterpret_cast<const unsigned char*>(jpeg.data()),
                            static_cast<std::size_t>(jpeg.size()));
    OpenTopLevelWindow(BACKGROUND, 0, 0, 200, 200, WINDOW_BORDERLESS, "Hintergrund");
    SetControlParentWindow(GetWindowHandle(BACKGROUND));
    // Picture control number 0 covers the whole borderless background window.
    CreatePictureControl(0, 0, 0, 200, 200, GetPictureHandle(41));
    // Opening SCREEN again replaces the fixture's window, so SCREEN opens after BACKGROUND and
    // appears above it.
    screen_ = OpenTopLevelWindow(SCREEN, 0, 0, 400, 300, TITLED_CENTRED, "Prüfung");
    DrainEvents();

    // The user's click on the background brings the background in front.
    FindWindowWidget(BACKGROUND)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FindWindowWidget(BACKGROUND)));
    ClickControl(0);
    const std::vector<Event> events = DrainEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(ControlEventsIn(events), std::vector<int>{0});
    // The click is control 0, and it names BACKGROUND as its window.
    EXPECT_EQ(GetLastEventWindow(), BACKGROUND);

    // After this call SCREEN is the active window again, and the first event afterwards is
    // SCREEN's activation.
    ReactivateCurrentWindow();
    QTRY_COMPARE(QApplication::activeWindow(), FindWindowWidget(SCREEN));
    const std::vector<Event> after = DrainEvents();
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front().code, EVENT_ACTIVATE);
    EXPECT_EQ(after.front().window, SCREEN);
}

TEST_F(ToolkitTest, LastEventWindowOfAClosedWindowIsNone) {
    DrainEvents();
    EXPECT_EQ(GetLastEventWindow(), SCREEN);
    CloseTopLevelWindow(SCREEN);
    // Once the window of the last event is closed, GetLastEventWindow gives NO_WINDOW.
    EXPECT_EQ(GetLastEventWindow(), NO_WINDOW);
}

TEST_F(ToolkitTest, OpeningAWindowNumberInUseReplacesTheWindow) {
    CreatePushButton(5, 10, 10, 100, 30, "A");
    QPointer<QWidget> first = FindWindowWidget(SCREEN);
    // Opening a window under a number in use destroys the old window and the controls on it, then
    // makes a new window.
    OpenTopLevelWindow(SCREEN, 0, 0, 300, 200, TITLED_CENTRED, "Zweites");
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(FindControlWidget(5), nullptr);
    EXPECT_EQ(FindWindowWidget(SCREEN)->windowTitle(), QStringLiteral("Zweites"));
}

TEST_F(ToolkitTest, ControlsNeedAParentWindow) {
    SetControlParentWindow(nullptr);
    // Without a parent window the creation call fails and no widget is made.
    EXPECT_FALSE(CreatePushButton(5, 10, 10, 100, 30, "A"));
    EXPECT_EQ(FindControlWidget(5), nullptr);
}

TEST_F(ToolkitTest, CarriageReturnsBreakLines) {
    // A carriage return in control text becomes a line break.
    CreateTextLabel(2, 10, 10, 200, 60, "eins\rzwei");
    EXPECT_EQ(ControlText(2), QStringLiteral("eins\nzwei"));
}

} // namespace
