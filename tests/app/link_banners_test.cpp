#include "app/link_targets.h"
#include "app/options_screen.h"
#include "app/retailer_page.h"
#include "screen/screen_codes.h"
#include "screen/screen_state.h"
#include "tests/support/link_catcher.h"
#include "tests/support/screen_fixture.h"

#include <QApplication>
#include <QUrl>
#include <string>
#include <vector>

namespace {

struct BannerLink {
    int control;
    LinkTarget target;
};

struct ScreenWithBanners {
    const char* name;
    void (*show)();
    std::vector<BannerLink> banners;
};

const std::vector<ScreenWithBanners> SCREENS{
    {"options screen",
     ShowOptionsScreen,
     {{40, LINK_SETTINGS.anglingForum},
      {41, LINK_SETTINGS.waterTipsForum},
      {42, LINK_SETTINGS.fishingHoliday},
      {43, LINK_SETTINGS.ferryLine},
      {44, LINK_SETTINGS.natureGuiding}}},
    {"retailer page",
     ShowRetailerPage,
     {{40, LINK_SETTINGS.retailerNews},
      {42, LINK_SETTINGS.retailerHome},
      {41, LINK_SETTINGS.retailerOutlet}}},
};

std::vector<LinkTarget> AllTargets() {
    std::vector<LinkTarget> targets;
    for (const ScreenWithBanners& screen : SCREENS) {
        for (const BannerLink& banner : screen.banners) {
            targets.push_back(banner.target);
        }
    }
    return targets;
}

TEST(LinkTargets, AreEightDistinctSecureAddressesUnderTheReservedDomain) {
    const std::vector<LinkTarget> targets = AllTargets();
    ASSERT_EQ(targets.size(), 8U);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const QUrl url(QString::fromUtf8(targets[i]), QUrl::StrictMode);
        EXPECT_TRUE(url.isValid()) << targets[i];
        EXPECT_EQ(url.scheme(), QStringLiteral("https")) << targets[i];
        EXPECT_TRUE(url.host().endsWith(QStringLiteral(".example"))) << targets[i];
        for (std::size_t j = i + 1; j < targets.size(); ++j) {
            EXPECT_STRNE(targets[i], targets[j]);
        }
    }
}

TEST(LinkTargets, TheRetailerHostNameIsTheHomePagesHostAndServesItsOtherPages) {
    const QString host = QString::fromUtf8(LINK_SETTINGS.retailerHostName);
    EXPECT_EQ(QUrl(QString::fromUtf8(LINK_SETTINGS.retailerHome)).host(), host);
    EXPECT_EQ(QUrl(QString::fromUtf8(LINK_SETTINGS.retailerNews)).host(), host);
    EXPECT_EQ(QUrl(QString::fromUtf8(LINK_SETTINGS.retailerOutlet)).host(), host);
}

using LinkBannerTest = ScreenTest;

TEST_F(LinkBannerTest, EachBannerOpensItsOwnTargetAtEveryClickAndTheScreenStays) {
    for (const ScreenWithBanners& screen : SCREENS) {
        SCOPED_TRACE(screen.name);
        LinkCatcher browser;
        std::vector<std::string> expected;
        ScriptedUser user;
        for (const BannerLink& banner : screen.banners) {
            user.Click(banner.control);
            expected.emplace_back(banner.target);
        }
        // Again and again; clicks beside the banners open nothing more.
        const BannerLink& again = screen.banners.back();
        user.Click(again.control)
            .ClickWindow(1, QPoint(20, 20))
            .Click(again.control)
            .ClickWindow(1, QPoint(470, 590))
            .Then([&browser, &expected, &again] {
                expected.insert(expected.end(), 2, again.target);
                EXPECT_EQ(browser.Opened(), expected);
                EXPECT_NE(FindWindowWidget(1), nullptr) << "the screen stays shown";
                EXPECT_EQ(ScreenCode, again.control);
            })
            .Click(99);
        screen.show();
        EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
    }
}

TEST_F(LinkBannerTest, AFailedOpenChangesNothing) {
    for (const ScreenWithBanners& screen : SCREENS) {
        SCOPED_TRACE(screen.name);
        LinkCatcher browser;
        browser.FailEveryOpen();
        ScriptedUser user;
        user.Click(screen.banners.front().control)
            .Then([] {
                EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "nothing is reported";
                EXPECT_NE(FindWindowWidget(1), nullptr);
            })
            .Click(screen.banners.back().control)
            .Click(99);
        screen.show();
        EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
        EXPECT_TRUE(browser.Opened().empty());
    }
}

} // namespace
