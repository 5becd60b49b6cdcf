// Places, sizes and files of the players screen.
#pragma once

#include <array>
#include <string>

#include "platform/display.h"
#include "shell/button.h"

namespace wordnauts::players {

using wordnauts::Misto;
using wordnauts::Obrazek;

// Rest places of the cards, in the order centre, left, far left, right, far right.
inline constexpr std::array<Misto, 5> kMistaKaret = {{
    {378, 110}, {2, 110}, {-420, 110}, {754, 110}, {1176, 110}}};
// Slot offsets from the centre slot, in the same order.
inline constexpr std::array<int, 5> kPosunySlotu = {0, -1, -2, 1, 2};
inline constexpr size_t kStred = 0, kVlevo = 1, kDalekoVlevo = 2, kVpravo = 3, kDalekoVpravo = 4;

inline constexpr plat::Rect kPas{0, 50, 1024, 470};
inline constexpr const char* kPozadi = "playersBack.jpg";

inline constexpr Misto kGuest{371, 450};
inline constexpr Obrazek kGuest1{"playersGuest1.png", 333, 160};
inline constexpr Obrazek kGuest2{"playersGuest2.png", 300, 145};
inline constexpr Obrazek kStinLeft{"playersStinLeft.png", 92, 415};
inline constexpr Obrazek kStinRight{"playersStinRight.png", 92, 415};
inline constexpr double kStinY = 133;
inline constexpr Obrazek kLeft1{"playersLeft1.png", 86, 182};
inline constexpr Obrazek kLeft2{"playersLeft2.png", 80, 166};
inline constexpr Obrazek kRight1{"playersRight1.png", 86, 182};
inline constexpr Obrazek kRight2{"playersRight2.png", 80, 166};
inline constexpr Misto kLeft{15, 186}, kRight{950, 186};

// Inside a card, relative to its top-left.
inline constexpr double kKartaW = 344, kKartaH = 405;
inline std::string pozadiKarty(int slot, int frame) {
    return "playersVyberPozadi" + std::to_string(slot) + "_" + std::to_string(frame) + ".png";
}
inline constexpr Obrazek kDefault{"playersDefault.png", 175, 236};
inline constexpr double kDefaultY = 39;
inline constexpr double kCastW = 319, kCastH = 429, kMeritkoPostavy = 0.5, kPostavaY = 30;
inline constexpr Misto kJmeno{80, 260};
inline constexpr double kPismoJmena = 28;
// A long name is drawn smaller so that it ends inside the card's name band.
inline constexpr double kJmenoPravyOkraj = 24;
inline constexpr Obrazek kErase1{"playersErase1.png", 52, 56};
inline constexpr Obrazek kErase2{"playersErase2.png", 52, 56};
inline constexpr Misto kErase{32, 260};

// Swipe: beyond this a release turns the carousel; below kTap it is a tap.
inline constexpr double kSwipe = 40, kTap = 10;
inline constexpr double kPohyb = 300, kPohybPosledni = 320;  // ms

// Erase confirmation
inline constexpr Obrazek kEraseBack{"playersEraseBack.png", 1024, 600};
inline constexpr Obrazek kYes1{"playersEraseYes1.png", 108, 108};
inline constexpr Obrazek kYes2{"playersEraseYes2.png", 98, 98};
inline constexpr Obrazek kNo1{"playersEraseNo1.png", 108, 108};
inline constexpr Obrazek kNo2{"playersEraseNo2.png", 98, 98};
inline constexpr Misto kYes{389, 303}, kNo{522, 303};

inline constexpr const char* kUvod = "players_uvod.mp3";

}  // namespace wordnauts::players
