#include "app/link_banners.h"

#include "platform/pictures.h"
#include "platform/shell_open.h"
#include "platform/toolkit.h"

void CreateLinkBanner(const LinkBanner& banner, BannerSize size) {
    ScalePicture(banner.picture, size.width, size.height);
    CreatePictureButton(banner.control, banner.x, banner.y, size.width, size.height,
                        GetPictureHandle(banner.picture));
}

void OpenBannerLink(std::span<const LinkBanner> banners, int control) {
    for (const LinkBanner& banner : banners) {
        if (banner.control == control) {
            // A desktop without a browser is no fault of this program's; it goes on as before.
            OpenWithShell(banner.target);
        }
    }
}
