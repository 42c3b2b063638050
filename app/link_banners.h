#pragma once

#include "app/link_targets.h"

#include <span>

// A picture button showing a banner that opens its link target when clicked.
struct LinkBanner {
    int control;
    int picture; // slot
    int x, y;
    LinkTarget target;
};

struct BannerSize {
    int width, height;
};

// Resizes the banner's picture in its slot and creates its button showing it.
void CreateLinkBanner(const LinkBanner& banner, BannerSize size);

// Hands the target of the banner with that control number to the browser, without waiting for it
// and whatever comes of it. Any other number opens nothing.
void OpenBannerLink(std::span<const LinkBanner> banners, int control);
