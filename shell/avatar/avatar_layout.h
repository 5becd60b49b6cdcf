// Places, sizes and files of the avatar builder.
#pragma once

#include <array>

#include "platform/display.h"
#include "shell/button.h"

namespace wordnauts::avatar {

using wordnauts::Misto;
using wordnauts::Obrazek;

inline constexpr const char* kPozadi = "avatarBack.jpg";
inline constexpr const char* kListPavouka = "avatarPavouk";
inline constexpr const char* kSadaPavouka = "pavuk";
inline constexpr const char* kZvukPavouka = "avatarPavouk";
// Stands apart from kMeritkoPavouka, which scales the size and leaves this point as it is.
inline constexpr Misto kPavouk{123, 442};
inline constexpr double kMeritkoPavouka = 0.8;

// One place serves both kStart pictures although their widths differ, 177 against 169; the height
// of 477 is common.
inline constexpr Misto kStart{900, 200};
inline constexpr Obrazek kStart1{"avatarStart1.png", 177, 477};
inline constexpr Obrazek kStart2{"avatarStart2.png", 169, 477};

// Both frames share one size and one place, unlike the Obrazek pairs here, where each picture
// carries its own size.
struct TlacitkoKategorie {
    const char* frame1;
    const char* frame2;
    double w, h;
    Misto misto;
};
// The places are listed rather than computed because the steps are uneven: x goes from 188 to 432
// to 678, which is 244 and then 246.
inline constexpr std::array<TlacitkoKategorie, 3> kKategorie = {{
    {"avatarKat1_1.png", "avatarKat1_2.png", 243, 125, {188, 112}},
    {"avatarKat2_1.png", "avatarKat2_2.png", 243, 119, {432, 116}},
    {"avatarKat3_1.png", "avatarKat3_2.png", 292, 114, {678, 117}},
}};

// The second picture of each arrow is smaller, 82 x 75 against 91 x 83, so a size must always
// travel with its own file.
inline constexpr Obrazek kLeft1{"avatarLeft1.png", 91, 83};
inline constexpr Obrazek kLeft2{"avatarLeft2.png", 82, 75};
inline constexpr Obrazek kRight1{"avatarRight1.png", 91, 83};
inline constexpr Obrazek kRight2{"avatarRight2.png", 82, 75};
// An arrow's place joins one of these columns with a row from kRadkySipek: the left arrow of the
// body row belongs at (305, 367).
inline constexpr double kLeftX = 305, kRightX = 680;
// Rows of the arrows, in the order head, body, legs.
inline constexpr std::array<double, 3> kRadkySipek = {257, 367, 480};

inline constexpr Obrazek kMriz{"avatarMriz.png", 326, 434};
inline constexpr Misto kMistoMrize{395, 226};
// At this scale the 326 x 434 picture covers about 258 x 343.
inline constexpr double kMeritkoMrize = 0.79;

// Slightly smaller than kMriz (319 x 429 against 326 x 434) and placed one unit higher, so a
// change to either place or size shifts how the two line up.
inline constexpr double kCastW = 319, kCastH = 429;
inline constexpr Misto kMistoCasti{395, 225};

struct Pole {
    double x, y, w, h, pismo;
};
inline constexpr Pole kPoleJmena{522, 61, 300, 54, 16};

inline constexpr const char* kUvod = "avatar_uvod.mp3";
inline constexpr const char* kNavrat = "avatar_navrat.mp3";
inline constexpr const char* kListovani = "avatarListovani.mp3";

// Children of ovladani on this screen, from 0.
inline constexpr size_t kIndexStart = 0, kIndexZpet = 1, kIndexKategorie = 2;

}  // namespace wordnauts::avatar
