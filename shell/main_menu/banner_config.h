// Build-time settings of the main menu's banner: the picture of its first frame and the store
// page that each of its three frames opens.
#pragma once

#include <array>

namespace wordnauts::banner {

struct PrvniObrazek {
    const char* picture;
    double w, h;
};

inline constexpr PrvniObrazek kPrvniObrazek{"bannerNew1.png", 223, 202};

// Link i is opened while frame i is shown.
inline constexpr std::array<const char*, 3> kOdkazy = {
    "https://apps.apple.com/app/apembrix1011",
    "https://apps.apple.com/app/apembrix1012",
    "https://apps.apple.com/app/apembrix1013",
};

}  // namespace wordnauts::banner
