#include "app/options_screen.h"
#include "platform/toolkit.h"
#include "screen/screen_codes.h"
#include "screen/screen_state.h"
#include "tests/support/screen_fixture.h"

#include <functional>
#include <vector>

namespace {

class OptionsScreenTest : public ScreenTest {
protected:
    void SetUp() override { SetStartUpVolumes(); }
    static void SetStartUpVolumes() {
        BackgroundVolume = DEFAULT_BACKGROUND_VOLUME;
        SpeechVolume = DEFAULT_SPEECH_VOLUME;
    }
};

TEST_F(OptionsScreenTest, ShowsItsLabelsSlidersButtonsAndBannersInPlace) {
    struct Expected {
        int control;
        QRect geometry;
        const char* text; // null for controls without text
    };
    const Expected expected[] = {
        {3, {40, 40, 250, 20}, "Hintergrundlautstärke nur Windows Version"},
        {9, {40, 60, 250, 20}, nullptr},
        {13, {40, 100, 250, 20}, "Lautstärke der Sprachausgabe"},
        {19, {40, 120, 250, 20}, nullptr},
        {99, {240, 540, 200, 40}, "Zurück zum Hauptmenu"},
        {88, {300, 80, 140, 40}, "Lautstärketest"},
        {40, {40, 150, 400, 65}, nullptr},
        {41, {40, 225, 400, 65}, nullptr},
        {42, {40, 300, 400, 65}, nullptr},
        {43, {40, 375, 400, 65}, nullptr},
        {44, {40, 450, 400, 65}, nullptr},
    };
    const std::pair<int, int> bannerSlots[] = {{40, 23}, {41, 24}, {42, 30}, {43, 31}, {44, 32}};
    ScriptedUser user;
    user.Then([&] {
            EXPECT_EQ(FindWindowWidget(1)->windowTitle(), QStringLiteral("Optionen und Links"));
            EXPECT_EQ(FindWindowWidget(1)->size(), QSize(480, 600));
            for (const Expected& control : expected) {
                EXPECT_EQ(ControlGeometry(control.control), control.geometry)
                    << "control " << control.control;
                if (control.text != nullptr) {
                    EXPECT_EQ(ControlText(control.control), QString::fromUtf8(control.text));
                    EXPECT_TRUE(IsFont8(control.control)) << "control " << control.control;
                }
            }
            EXPECT_EQ(GetSliderPosition(9), 10);
            EXPECT_EQ(GetSliderPosition(19), 30);
            for (const auto& [button, slot] : bannerSlots) {
                EXPECT_EQ(GetPictureHandle(slot)->image.size(), QSize(400, 65)) << "slot " << slot;
                EXPECT_TRUE(ShowsPicture(button, slot)) << "button " << button;
            }
        })
        .Click(99);
    ShowOptionsScreen();
}

TEST_F(OptionsScreenTest, TabVisitsTheControlsInCreationOrderAndWraps) {
    const std::vector<int> expected{9, 19, 99, 88, 40, 41, 42, 43, 44, 9};
    std::vector<int> visited;
    ScriptedUser user;
    for (std::size_t step = 0; step < expected.size(); ++step) {
        user.PressKey(Qt::Key_Tab).Then([&visited] { visited.push_back(FocusedControl()); });
    }
    user.CloseWindow(1);
    ShowOptionsScreen();
    EXPECT_EQ(visited, expected);
}

TEST_F(OptionsScreenTest, KeyboardStepsSetTheVolumesWhichOutlastTheScreen) {
    const std::pair<const char*, std::function<void(ScriptedUser&)>> leaves[] = {
        {"back button", [](ScriptedUser& user) { user.Click(99); }},
        {"close box", [](ScriptedUser& user) { user.CloseWindow(1); }},
    };
    for (const auto& [how, leave] : leaves) {
        SCOPED_TRACE(how);
        SetStartUpVolumes();
        ScriptedUser user;
        user.PressKey(Qt::Key_Tab)
            .PressKey(Qt::Key_Right)
            .Then([] { EXPECT_EQ(BackgroundVolume, 11) << "taken from the slider before the next wait"; })
            .PressKey(Qt::Key_Right)
            .PressKey(Qt::Key_Tab)
            .PressKey(Qt::Key_Left)
            .Then([] { EXPECT_EQ(SpeechVolume, 29); });
        leave(user);
        ShowOptionsScreen();
        EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
        EXPECT_EQ(FindWindowWidget(1), nullptr);
        EXPECT_EQ(BackgroundVolume, 12);
        EXPECT_EQ(SpeechVolume, 29);

        ScriptedUser again;
        again
            .Then([] {
                EXPECT_EQ(GetSliderPosition(9), 12) << "a later visit shows the levels last chosen";
                EXPECT_EQ(GetSliderPosition(19), 29);
            })
            .Click(99);
        ShowOptionsScreen();
    }
}

TEST_F(OptionsScreenTest, VolumeTestPlaysTheRightAnswerClipAgainAndAgain) {
    ScriptedUser user;
    for (int press = 0; press < 2; ++press) {
        user.Then([] { SilenceClips(); }).Click(88).Then([] {
            EXPECT_TRUE(Playing(SOUND_RIGHT_ANSWER));
            EXPECT_FALSE(Playing(SOUND_WRONG_ANSWER));
        });
    }
    user.Click(99);
    ShowOptionsScreen();
    SilenceClips();
}

} // namespace
