#include "app/retailer_page.h"

#include "app/link_banners.h"
#include "content/media_catalogue.h"
#include "platform/toolkit.h"
#include "screen/bottom_row.h"
#include "screen/screen_codes.h"
#include "screen/screen_frame.h"
#include "screen/screen_state.h"

#include <array>
#include <string>

namespace {

constexpr const char* TITLE_AFTER_HOST_NAME =
    " - Auf den entsprechenden Button Drücken um direkt zur Homepage zu gelangen.";

// Top to bottom: news page, home page, outlet shop.
constexpr BannerSize BANNER_SIZE{720, 155};
constexpr std::array<LinkBanner, 3> BANNERS{{
    {40, PICTURE_RETAILER_NEWS_BANNER, 40, 15, LINK_SETTINGS.retailerNews},
    {42, PICTURE_RETAILER_HOME_BANNER, 40, 183, LINK_SETTINGS.retailerHome},
    {41, PICTURE_RETAILER_OUTLET_BANNER, 40, 350, LINK_SETTINGS.retailerOutlet},
}};

} // namespace

void ShowRetailerPage() {
    if (OpenScreenWindow(std::string(LINK_SETTINGS.retailerHostName) + TITLE_AFTER_HOST_NAME)) {
        BeginPagePass();
        CreateLeaveButton(LEAVE_TEXT);
        for (const LinkBanner& banner : BANNERS) {
            CreateLinkBanner(banner, BANNER_SIZE);
        }
        do {
            AwaitScreenEvent();
            if (LastEvent == EVENT_CONTROL) {
                OpenBannerLink(BANNERS, ScreenCode);
            }
        } while (LastEvent != EVENT_CLOSE && ScreenCode != CONTROL_LEAVE);
    }
    CloseTopLevelWindow(SCREEN_WINDOW);
    ScreenCode = SCREEN_MAIN_MENU;
}
