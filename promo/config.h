// Build-time settings of the promotion component: its code on the server, the server it
// talks to unless told otherwise, the refresh rule, the built-in item and the store links.
#pragma once

#include <array>
#include <cstdint>

namespace wordnauts::promo {

// The app's code on the promotion server, which is also its URL scheme.
inline constexpr const char* kAppCode = "apembrix3001";
// Placeholder until the real server is known; --server names another.
inline constexpr const char* kDefaultServerHost = "promo.apembrix.invalid";
inline constexpr const char* kPathPrefix = "/infoapps/";

inline constexpr double kRefreshInterval = 259200;  // seconds: 72 hours
inline constexpr int kConfigTries = 2;              // per configuration address
inline constexpr int kPictureTries = 3;             // then the picture is passed over for the run
// Pixels a side: twice the 1024 x 768 stage that the featured picture fills. A picture over
// it is never decoded; downloaded or cached, it is removed.
inline constexpr int kLargestPicture = 2048;
inline constexpr int kEntryMaxApp = 12;             // the entry routine's instance and the hand-over
inline constexpr int kDefaultMaxApp = 24;

// The built-in list's one item.
struct BuiltInItem {
    const char *address, *link, *code, *name;
};
inline constexpr BuiltInItem kBuiltInItem{"pic/apembrix1011.png", "https://apps.apple.com/app/apembrix1011",
                                          "apembrix1011", "apembrix1011.png"};

// Store pages, placeholders until the real ones are known. Tablet game tiles by ID 1 to 21.
inline constexpr std::array<const char*, 21> kTabletLinks = {
    "https://apps.apple.com/app/apembrix2001", "https://apps.apple.com/app/apembrix2002",
    "https://apps.apple.com/app/apembrix2003", "https://apps.apple.com/app/apembrix2004",
    "https://apps.apple.com/app/apembrix2005", "https://apps.apple.com/app/apembrix2006",
    "https://apps.apple.com/app/apembrix2007", "https://apps.apple.com/app/apembrix2008",
    "https://apps.apple.com/app/apembrix2009", "https://apps.apple.com/app/apembrix2010",
    "https://apps.apple.com/app/apembrix2011", "https://apps.apple.com/app/apembrix2012",
    "https://apps.apple.com/app/apembrix2013", "https://apps.apple.com/app/apembrix2014",
    "https://apps.apple.com/app/apembrix2015", "https://apps.apple.com/app/apembrix2016",
    "https://apps.apple.com/app/apembrix2017", "https://apps.apple.com/app/apembrix2018",
    "https://apps.apple.com/app/apembrix2019", "https://apps.apple.com/app/apembrix2020",
    "https://apps.apple.com/app/apembrix2021",
};
// Phone tiles by ID 1 to 11.
inline constexpr std::array<const char*, 11> kPhoneLinks = {
    "https://apps.apple.com/app/apembrix2101", "https://apps.apple.com/app/apembrix2102",
    "https://apps.apple.com/app/apembrix2103", "https://apps.apple.com/app/apembrix2104",
    "https://apps.apple.com/app/apembrix2105", "https://apps.apple.com/app/apembrix2106",
    "https://apps.apple.com/app/apembrix2107", "https://apps.apple.com/app/apembrix2108",
    "https://apps.apple.com/app/apembrix2109", "https://apps.apple.com/app/apembrix2110",
    "https://apps.apple.com/app/apembrix2111",
};
inline constexpr const char* kMakerLink = "https://apps.apple.com/developer/apembrix";
inline constexpr const char* kPublisherLink = "https://apps.apple.com/developer/apembrix-publishing";

}  // namespace wordnauts::promo
