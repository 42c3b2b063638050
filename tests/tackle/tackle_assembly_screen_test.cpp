#include "content/content_tables.h"
#include "platform/fonts.h"
#include "platform/toolkit.h"
#include "tests/tackle/tackle_screen_fixture.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QStyle>

namespace {

constexpr int TRAINER_TASK = 7;

// Every control of one slot's row, written out from the layout.
struct Row {
    int slot;
    const char* label;
    QRect labelGeometry;
    QPoint list;
    int listWidth;
    int entries;
    QPoint marker;
};
const Row ROWS[] = {
    {1, "Rute:..............", {40, 135, 70, 30}, {105, 130}, 300, 10, {405, 130}},
    {2, "Rolle:.............", {40, 175, 70, 30}, {105, 170}, 300, 6, {405, 170}},
    {3, "Schnur:............", {40, 215, 70, 30}, {105, 210}, 300, 8, {405, 210}},
    {4, "Bissanzeiger:......", {40, 255, 70, 30}, {105, 250}, 300, 5, {405, 250}},
    {5, "Bebleiung:.........", {40, 295, 70, 30}, {105, 290}, 300, 7, {405, 290}},
    {6, "Vorfach:...........", {40, 335, 70, 30}, {105, 330}, 300, 6, {405, 330}},
    {7, "Wirbel:............", {40, 375, 70, 30}, {105, 370}, 300, 7, {405, 370}},
    {8, "Haken:.............", {40, 415, 70, 30}, {105, 410}, 300, 6, {405, 410}},
    {9, "Köder:.............", {40, 455, 70, 30}, {105, 450}, 300, 10, {405, 450}},
    {10, "Landungshilfe:...........", {480, 175, 90, 30}, {570, 170}, 170, 5, {740, 170}},
    {11, "Messen:..................", {480, 215, 90, 30}, {570, 210}, 170, 3, {740, 210}},
    {12, "Betäuben:................", {480, 255, 90, 30}, {570, 250}, 170, 3, {740, 250}},
    {13, "Töten:...................", {480, 295, 90, 30}, {570, 290}, 170, 3, {740, 290}},
    {14, "Rachensperre:............", {480, 335, 90, 30}, {570, 330}, 170, 3, {740, 330}},
    {15, "Hakenentfernung:.........", {480, 375, 90, 30}, {570, 370}, 170, 3, {740, 370}},
};

QStringList Entries(int slot) {
    auto* list = qobject_cast<QComboBox*>(FindControlWidget(SlotListControl(slot)));
    QStringList entries;
    for (int entry = 0; list != nullptr && entry < list->count(); ++entry) {
        entries << list->itemText(entry);
    }
    return entries;
}

class TackleAssemblyScreenTest : public TackleScreenTest {
protected:
    void SetUp() override { ASSERT_TRUE(BuildTackleAssemblyScreen("Angelgeräte zusammenstellen lernen")); }
    void TearDown() override {
        CloseTopLevelWindow(1);
        TackleScreenTest::TearDown();
    }
};

TEST_F(TackleAssemblyScreenTest, BuildsEveryRowWithItsEmptyEntryAndNoMarker) {
    for (const Row& row : ROWS) {
        const int label = SlotLabelControl(row.slot);
        EXPECT_EQ(ControlText(label).toStdString(), row.label);
        EXPECT_EQ(ControlText(label).size(), row.slot <= 9 ? 19 : 25);
        EXPECT_EQ(ControlGeometry(label), row.labelGeometry) << "label of slot " << row.slot;
        EXPECT_TRUE(IsFont8(label));
        const int list = SlotListControl(row.slot);
        EXPECT_EQ(ControlGeometry(list).topLeft(), row.list) << "list of slot " << row.slot;
        EXPECT_EQ(ControlGeometry(list).width(), row.listWidth) << "list of slot " << row.slot;
        EXPECT_TRUE(IsFont8(list));
        EXPECT_EQ(Entries(row.slot).size(), row.entries) << "list of slot " << row.slot;
        EXPECT_EQ(Entries(row.slot).front(), "") << "entry 0 of slot " << row.slot;
        for (int entry = 1; entry < Entries(row.slot).size(); ++entry) {
            EXPECT_EQ(Entries(row.slot)[entry].toStdString(), TackleOptionList[row.slot][entry + 1])
                << "slot " << row.slot << ", entry " << entry;
        }
        EXPECT_EQ(GetSelectedListEntry(list), OPTION_NONE);
        EXPECT_EQ(FindControlWidget(SlotMarkerControl(row.slot)), nullptr);
    }
    EXPECT_EQ(ControlText(CONTROL_ORDER_NOTE).toStdString(), "Reihenfolge beachten (sehr wichtig)");
    EXPECT_EQ(ControlGeometry(CONTROL_ORDER_NOTE), QRect(560, 410, 170, 30));
    EXPECT_EQ(FindControlWidget(CONTROL_TACKLE_TASK_LABEL), nullptr);
    for (int button : {30, 31, 99}) {
        EXPECT_EQ(FindControlWidget(button), nullptr) << "button " << button;
    }
}

TEST_F(TackleAssemblyScreenTest, ToolListsOfferEntfaelltTheHookRemovalListLeavesItOut) {
    EXPECT_EQ(Entries(15), QStringList({"", "Hakenlöser oder kleine Zange", "Hakenlösezange"}));
    for (int slot = 11; slot <= 14; ++slot) {
        EXPECT_TRUE(Entries(slot).contains("entfällt")) << "slot " << slot;
    }
}

TEST_F(TackleAssemblyScreenTest, PanelShowsItsSunkenBorderAndNeverItsText) {
    const auto* panel = qobject_cast<QFrame*>(FindControlWidget(CONTROL_ACCESSORY_PANEL));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(470, 130, 292, 340));
    EXPECT_EQ(panel->frameShadow(), QFrame::Sunken);
    const QImage window = FindWindowWidget(1)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = window.pixel(5, 5);
    EXPECT_NE(window.pixel(470, 300), background) << "the left border is drawn";
    // Between the panel's top border and its first row, where a title would stand.
    for (int y = 133; y < 168; ++y) {
        for (int x = 473; x < 759; ++x) {
            ASSERT_EQ(window.pixel(x, y), background) << "something is drawn at " << x << ", " << y;
        }
    }
}

TEST_F(TackleAssemblyScreenTest, TaskLabelShowsTheTaskCentredAndSunkenInTwelvePoint) {
    for (int task = 1; task <= TACKLE_TASK_COUNT; ++task) {
        ShowTackleTaskLabel(task);
        EXPECT_EQ(TaskLabelText(), "Aufgabe: " + TackleTaskList[static_cast<std::size_t>(task)]);
    }
    ShowTackleTaskLabel(TRAINER_TASK);
    auto* label = qobject_cast<QFrame*>(FindControlWidget(CONTROL_TACKLE_TASK_LABEL));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), QRect(40, 40, 720, 60));
    EXPECT_EQ(label->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(ControlFont(CONTROL_TACKLE_TASK_LABEL).pixelSize(), 16);
    EXPECT_FALSE(ControlFont(CONTROL_TACKLE_TASK_LABEL).bold());
    // Centred: as much room left and right of the widest line.
    const QImage picture = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb face = picture.pixel(2, label->height() / 2);
    int left = label->width();
    int right = 0;
    for (int y = 2; y < label->height() - 2; ++y) {
        for (int x = 2; x < label->width() - 2; ++x) {
            if (picture.pixel(x, y) != face) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_LT(left, right) << "no text drawn";
    EXPECT_NEAR(left, label->width() - 1 - right, 3);
    EXPECT_GT(left, 20) << "the text is not left-aligned";
}

TEST_F(TackleAssemblyScreenTest, JudgingMarksEverySlotAndRecreatesTheMarkers) {
    const SlotResults none = JudgeTackleSlots(TRAINER_TASK);
    EXPECT_EQ(none, RightIn({}));
    ExpectMarkers(RightIn({}));
    for (const Row& row : ROWS) {
        EXPECT_EQ(ControlGeometry(SlotMarkerControl(row.slot)), QRect(row.marker, QSize(20, 20)));
    }
    const int controls = CountControls();
    for (int slot : {1, 9, 10, 15}) {
        SelectListEntry(SlotListControl(slot), RightTackleOption(TRAINER_TASK, slot));
        EXPECT_EQ(JudgeTackleSlots(TRAINER_TASK), RightIn({slot})) << "slot " << slot;
        ExpectMarkers(RightIn({slot}));
        ResetSlotChoiceLists();
        ExpectEveryListEmpty();
        ExpectMarkers(RightIn({slot}));
        JudgeTackleSlots(TRAINER_TASK);
        ExpectMarkers(RightIn({}));
    }
    EXPECT_EQ(CountControls(), controls) << "every judging replaces the markers";
}

TEST(TackleTaskTexts, FitTheirLabelInTwelvePoint) {
    MakeScreenFonts();
    MakeContentTables();
    LoadContentTexts();
    const QFontMetrics metrics(QtFontOf(GetFontHandle(FONT_12)));
    // The label's face inside its one-pixel sunken border.
    const QRect face(0, 0, 718, 58);
    for (int task = 1; task <= TACKLE_TASK_COUNT; ++task) {
        const QString text =
            QString::fromStdString("Aufgabe: " + TackleTaskList[static_cast<std::size_t>(task)]);
        const QRect laidOut = metrics.boundingRect(face, Qt::AlignHCenter | Qt::TextWordWrap, text);
        EXPECT_LE(laidOut.height(), face.height()) << "task " << task;
        EXPECT_LE(laidOut.width(), face.width()) << "task " << task;
    }
}

} // namespace
