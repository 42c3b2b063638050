#pragma once

// A web address that a banner opens in the user's browser.
using LinkTarget = const char*;

// The web pages behind the banners of the options screen and the retailer page. The retailer and
// the other offers are invented, so their addresses lie under the reserved .example domain, which
// never leads to somebody's real site.
struct LinkSettings {
    LinkTarget anglingForum;
    LinkTarget waterTipsForum;
    LinkTarget fishingHoliday;
    LinkTarget ferryLine;
    LinkTarget natureGuiding;
    LinkTarget retailerNews;
    LinkTarget retailerHome;
    LinkTarget retailerOutlet;
    // The retailer's web address as the title of its page shows it: the home page's host name.
    const char* retailerHostName;
};

inline constexpr LinkSettings LINK_SETTINGS{
    .anglingForum = "https://www.uferplausch.example/",
    .waterTipsForum = "https://www.gewaesserlotse.example/",
    .fishingHoliday = "https://www.fjordglueck-angelreisen.example/",
    .ferryLine = "https://www.seeschwalbe-faehrlinie.example/",
    .natureGuiding = "https://www.flusslaeufer-naturfuehrungen.example/",
    .retailerNews = "https://www.halvorin.example/neuigkeiten/",
    .retailerHome = "https://www.halvorin.example/",
    .retailerOutlet = "https://www.halvorin.example/outlet/",
    .retailerHostName = "www.halvorin.example",
};
