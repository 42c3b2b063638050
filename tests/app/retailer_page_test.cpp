#include "app/retailer_page.h"
#include "screen/screen_codes.h"
#include "screen/screen_state.h"
#include "tests/support/screen_fixture.h"

#include <functional>
#include <vector>

namespace {

using RetailerPageTest = ScreenTest;

TEST_F(RetailerPageTest, ShowsTheBannersTopToBottomAndTheBackButton) {
    struct Banner {
        int control;
        int slot;
        QRect geometry;
    };
    // News page, home page, outlet shop from the top.
    const Banner banners[] = {
        {40, 20, {40, 15, 720, 155}},
        {42, 22, {40, 183, 720, 155}},
        {41, 21, {40, 350, 720, 155}},
    };
    ScriptedUser user;
    user.Then([&] {
            EXPECT_EQ(FindWindowWidget(1)->windowTitle(),
                      QString::fromUtf8("www.halvorin.example - Auf den entsprechenden Button Drücken um "
                                        "direkt zur Homepage zu gelangen."));
            EXPECT_EQ(FindWindowWidget(1)->size(), QSize(800, 600));
            EXPECT_EQ(ControlGeometry(99), QRect(560, 520, 200, 40));
            EXPECT_EQ(ControlText(99), QString::fromUtf8("Zurück zum Hauptmenu"));
            EXPECT_TRUE(IsFont8(99));
            for (const Banner& banner : banners) {
                EXPECT_EQ(ControlGeometry(banner.control), banner.geometry) << "button " << banner.control;
                EXPECT_EQ(GetPictureHandle(banner.slot)->image.size(), QSize(720, 155))
                    << "slot " << banner.slot;
                EXPECT_TRUE(ShowsPicture(banner.control, banner.slot)) << "button " << banner.control;
            }
        })
        .Click(99);
    ShowRetailerPage();
}

TEST_F(RetailerPageTest, TabVisitsTheBackButtonThenTheBannersTopToBottomAndWraps) {
    const std::vector<int> expected{99, 40, 42, 41, 99};
    std::vector<int> visited;
    ScriptedUser user;
    for (std::size_t step = 0; step < expected.size(); ++step) {
        user.PressKey(Qt::Key_Tab).Then([&visited] { visited.push_back(FocusedControl()); });
    }
    user.CloseWindow(1);
    ShowRetailerPage();
    EXPECT_EQ(visited, expected);
}

TEST_F(RetailerPageTest, BackButtonAndCloseBoxReturnToTheMainMenu) {
    const std::pair<const char*, std::function<void(ScriptedUser&)>> leaves[] = {
        {"back button", [](ScriptedUser& user) { user.Click(99); }},
        {"back button from the keyboard",
         [](ScriptedUser& user) { user.PressKey(Qt::Key_Tab).PressKey(Qt::Key_Space); }},
        {"close box", [](ScriptedUser& user) { user.CloseWindow(1); }},
    };
    for (const auto& [how, leave] : leaves) {
        SCOPED_TRACE(how);
        ScriptedUser user;
        leave(user);
        ShowRetailerPage();
        EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
        EXPECT_EQ(FindWindowWidget(1), nullptr);
    }
}

} // namespace
