#include "app/screen_dispatcher.h"
#include "screen/screen_codes.h"
#include "screen/screen_state.h"
#include "tackle/tackle_answer_key.h"
#include "tackle/tackle_browser.h"
#include "tests/support/screen_fixture.h"

#include <QFrame>
#include <QTextLayout>
#include <algorithm>

namespace {

class TackleBrowserTest : public ScreenTest {};

constexpr int TASK_LABEL = 11;
constexpr int PREVIOUS = 30;
constexpr int NEXT = 31;

int RowLabel(int slot) {
    return TASK_LABEL + slot;
}

std::string Shown(int control) {
    return ControlText(control).toStdString();
}

std::string TaskLabelText(int task) {
    return "Aufgabe: " + TackleTaskList[static_cast<std::size_t>(task)];
}

// Runs a check on every task page, from task 1 to task 10.
void OnEveryTask(const std::function<void(int task)>& check) {
    ScriptedUser user;
    for (int task = 1; task <= TACKLE_TASK_COUNT; ++task) {
        user.Then([task, &check] {
            ASSERT_EQ(CurrentItem, task);
            check(task);
        });
        user.Click(NEXT);
    }
    user.Click(99);
    ShowTackleBrowser();
}

TEST_F(TackleBrowserTest, OpensOnTaskOneWithItsLayout) {
    struct Placed {
        int control;
        QRect box;
    };
    const Placed layout[] = {
        {TASK_LABEL, {40, 40, 720, 70}},     {RowLabel(1), {40, 130, 300, 30}},
        {RowLabel(9), {40, 450, 300, 30}},   {33, {500, 130, 260, 300}},
        {RowLabel(10), {510, 170, 260, 30}}, {RowLabel(15), {510, 370, 260, 30}},
        {34, {510, 410, 260, 30}},           {PREVIOUS, {40, 520, 200, 40}},
        {NEXT, {340, 520, 200, 40}},         {99, {560, 520, 200, 40}},
    };
    ScriptedUser user;
    user.Then([&] {
            EXPECT_EQ(FindWindowWidget(1)->windowTitle().toStdString(), "Angelgeräte zusammenstellen");
            EXPECT_EQ(Shown(TASK_LABEL), "Aufgabe: Stellen Sie eine beringte leichte Angelrute zum Fang von "
                                         "Rotaugen, Rotfedern und Brassen und das weitere notwendige Zubehör "
                                         "waidgerecht zusammen.");
            EXPECT_EQ(ControlFont(TASK_LABEL).pixelSize(), 16);
            EXPECT_FALSE(ControlFont(TASK_LABEL).bold());
            EXPECT_TRUE(IsFont8(RowLabel(1)));
            EXPECT_EQ(Shown(34), "Reihenfolge beachten (sehr wichtig)");
            EXPECT_EQ(Shown(PREVIOUS), "<== Vorherige Angel");
            EXPECT_EQ(Shown(NEXT), "Nächste Angel ==>");
            EXPECT_EQ(Shown(99), "Zurück zum Hauptmenu");
            for (const Placed& placed : layout) {
                EXPECT_EQ(ControlGeometry(placed.control), placed.box) << "control " << placed.control;
            }
            for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
                const auto* row = dynamic_cast<QFrame*>(FindControlWidget(RowLabel(slot)));
                ASSERT_NE(row, nullptr) << "slot " << slot;
                const bool sunken = row->frameStyle() == (QFrame::Panel | QFrame::Sunken);
                EXPECT_EQ(sunken, slot <= 9)
                    << "only the rows of the tackle column are sunken; slot " << slot;
            }
            for (int control = 0; control <= 99; ++control) {
                EXPECT_FALSE(ControlText(control).contains(QString::fromUtf8("Notwendiges Zubehör")))
                    << "the panel's text is never shown; control " << control;
            }
        })
        .Click(99);
    ShowTackleBrowser();
    EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
}

// The prefixes with their blanks, written out, and the option that the trainer and the
// examination judge right in every slot of every task.
TEST_F(TackleBrowserTest, EveryRowShowsItsPrefixAndTheJudgedOption) {
    const char* const prefixes[TACKLE_SLOT_COUNT + 1] = {
        "",           "Rute: ",   "Rolle: ",        "Schnur: ",          "Bissanzeiger: ",   "Bebleiung: ",
        "Vorfach: ",  "Wirbel: ", "Haken: ",        "Köder: ",           "Landungshilfe:  ", "Messen:  ",
        "Betäuben: ", "Töten: ",  "Rachensperre: ", "Hakenentfernung: ",
    };
    OnEveryTask([&](int task) {
        EXPECT_EQ(Shown(TASK_LABEL), TaskLabelText(task));
        for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
            const auto& options = TackleOptionList[static_cast<std::size_t>(slot)];
            const std::string& judged = options[static_cast<std::size_t>(RightTackleOption(task, slot) + 1)];
            EXPECT_EQ(Shown(RowLabel(slot)), prefixes[slot] + judged) << "task " << task << ", slot " << slot;
        }
    });
}

// Written out, independent of key and content; task 3's reel and weights and task 6's line must
// show the options judged right, not look-alikes that are marked wrong.
TEST_F(TackleBrowserTest, ShowsTheseRowsWordForWord) {
    struct Row {
        int task;
        TackleSlot slot;
        const char* text;
    };
    const Row rows[] = {
        {1, TackleSlot::Rod, "Rute: Beringte Rute, Wurfgew. bis 20 g, Länge 4-7 m"},
        {1, TackleSlot::HookRemoval, "Hakenentfernung: Hakenlöser oder kleine Zange"},
        {3, TackleSlot::Reel, "Rolle: mittlere Stationärrolle"},
        {3, TackleSlot::Weights,
         "Bebleiung: auf der Hauptschnur nach der Pose ein Laufblei und dann wieder Schrotblei"},
        {5, TackleSlot::MouthGag, "Rachensperre: Rachensperre"},
        {6, TackleSlot::Line, "Schnur: Tragkraft 5-6 kg"},
        {10, TackleSlot::LandingAid, "Landungshilfe:  entfällt"},
    };
    OnEveryTask([&](int task) {
        for (const Row& row : rows) {
            if (row.task == task) {
                EXPECT_EQ(Shown(RowLabel(static_cast<int>(row.slot))), row.text) << "task " << task;
            }
        }
    });
}

// The height and widest line of a label's text, wrapped at word boundaries inside its border as
// the label lays it out.
QSizeF LaidOutText(int control) {
    const auto* label = dynamic_cast<QFrame*>(FindControlWidget(control));
    QTextLayout layout(ControlText(control), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QSizeF size;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        size.setWidth(std::max(size.width(), line.naturalTextWidth()));
        size.rheight() += line.height();
    }
    layout.endLayout();
    return size;
}

TEST_F(TackleBrowserTest, EveryTextStandsWholeInItsLabel) {
    OnEveryTask([](int task) {
        for (int control = TASK_LABEL; control <= RowLabel(TACKLE_SLOT_COUNT); ++control) {
            const QRect inside = dynamic_cast<QFrame*>(FindControlWidget(control))->contentsRect();
            const QSizeF text = LaidOutText(control);
            EXPECT_LE(text.width(), inside.width()) << "task " << task << ": " << Shown(control);
            EXPECT_LE(text.height(), inside.height()) << "task " << task << ": " << Shown(control);
        }
    });
}

TEST_F(TackleBrowserTest, PagingStopsAtBothEndsAndRedraws) {
    ScriptedUser user;
    int drawn = 0;
    qsizetype widgetsOnAPage = 0;
    user.Then([&] {
            drawn = CountCreations(TASK_LABEL);
            widgetsOnAPage = FindWindowWidget(1)->findChildren<QWidget*>().size();
        })
        .Click(PREVIOUS)
        .Then([&] {
            EXPECT_EQ(CurrentItem, 1);
            EXPECT_EQ(Shown(TASK_LABEL), TaskLabelText(1));
            EXPECT_GT(CountCreations(TASK_LABEL), drawn) << "the page is drawn again";
        });
    for (int task = 1; task < TACKLE_TASK_COUNT; ++task) {
        user.Click(NEXT);
    }
    user.Then([&] {
            EXPECT_EQ(Shown(TASK_LABEL), TaskLabelText(10));
            drawn = CountCreations(TASK_LABEL);
        })
        .Click(NEXT)
        .Then([&] {
            EXPECT_EQ(CurrentItem, 10);
            EXPECT_EQ(Shown(TASK_LABEL), TaskLabelText(10));
            EXPECT_GT(CountCreations(TASK_LABEL), drawn) << "the page is drawn again";
            EXPECT_EQ(FindWindowWidget(1)->findChildren<QWidget*>().size(), widgetsOnAPage)
                << "the controls of earlier pages are gone";
        })
        .Click(PREVIOUS)
        .Then([&] { EXPECT_EQ(Shown(TASK_LABEL), TaskLabelText(9)); })
        .Click(99);
    ShowTackleBrowser();
}

// Code 18 leads here; both ways out lead back to the main menu, and every visit starts at task 1.
TEST_F(TackleBrowserTest, LeavesToTheMainMenuByBackButtonOrCloseBox) {
    const std::function<void(ScriptedUser&)> leaves[] = {
        [](ScriptedUser& user) { user.Click(99); },
        [](ScriptedUser& user) { user.CloseWindow(1); },
    };
    for (const auto& leave : leaves) {
        ScriptedUser user;
        user.Then([] {
                EXPECT_EQ(Shown(TASK_LABEL), TaskLabelText(1));
                EXPECT_EQ(ItemCount, TACKLE_TASK_COUNT);
            })
            .Click(NEXT)
            .Click(NEXT);
        leave(user);
        ScreenCode = SCREEN_TACKLE_BROWSER;
        RunScreen(SelectScreen(ScreenCode));
        EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
        EXPECT_EQ(FindWindowWidget(1), nullptr);
    }
}

} // namespace
