/*
 * Holds the fixed settings by which the games differ and hands them out by game number. The shared
 * frame code asks ramecHry() for a row and reads its pictures, sounds, timings and switches from
 * it.
 */
#include "games/frame/ramec_hodnoty.h"

#include <array>

namespace wordnauts {

namespace {

// The position is the key: game n is read from index n - 1 and cislo is not compared, so a row
// must stand at its number's place. The initialisers must follow the member order of HraRamec, and
// one left out silently keeps its default.
const std::array<HraRamec, 6> kHry{{
    {.cislo = 1, .pozadi = "hra1Back.jpg", .uvod = "hra1_uvod.mp3", .hudba = "hra1_hudba.ogg",
     .hraPoUvodu = true, .pozadiHvezdy = false, .padMs = 1000, .pristaniX = 850, .pristaniY = 70,
     .klicCekaNaZakaz = false, .vypinaVolnyKanal = false, .maBody = true,
     .pravidloTrojice = true, .vseMale = false},
    {.cislo = 2, .pozadi = "hra2Back.jpg", .uvod = "hra2_uvod.mp3", .hudba = "hra2_hudba.ogg",
     .hraPoUvodu = true, .pozadiHvezdy = false, .padMs = 500, .pristaniX = 150, .pristaniY = 30,
     .klicCekaNaZakaz = false, .vypinaVolnyKanal = true, .maBody = true,
     .pravidloTrojice = false, .vseMale = true},
    {.cislo = 3, .pozadi = "hra3Back.jpg", .uvod = "hra3_uvod.mp3", .hudba = "hra4_hudba.ogg",
     .hraPoUvodu = true, .pozadiHvezdy = false, .padMs = 1000, .pristaniX = 100, .pristaniY = 30,
     .klicCekaNaZakaz = false, .vypinaVolnyKanal = false, .maBody = true,
     .pravidloTrojice = false, .vseMale = false},
    {.cislo = 4, .pozadi = "hra4Back.jpg", .uvod = "hra4_uvod.mp3", .hudba = "hra4_hudba.ogg",
     .hraPoUvodu = false, .pozadiHvezdy = true, .padMs = 1000, .pristaniX = 530, .pristaniY = 30,
     .klicCekaNaZakaz = false, .vypinaVolnyKanal = true, .maBody = true,
     .pravidloTrojice = true, .vseMale = false},
    // The layout number completes game 5's background name.
    {.cislo = 5, .pozadi = "hra5Back", .uvod = "hra5_uvod.mp3", .hudba = "hra5_hudba.ogg",
     .hraPoUvodu = false, .pozadiHvezdy = true, .padMs = 1000, .pristaniX = 130, .pristaniY = 30,
     .klicCekaNaZakaz = true, .vypinaVolnyKanal = false, .maBody = true,
     .pravidloTrojice = true, .vseMale = false},
    {.cislo = 6, .pozadi = "hra6Back.jpg", .uvod = "hra6_uvod.mp3", .hudba = "menuBack.ogg",
     .hraPoUvodu = true, .pozadiHvezdy = true, .padMs = 0, .pristaniX = 0, .pristaniY = 0,
     .klicCekaNaZakaz = false, .vypinaVolnyKanal = true, .maBody = false,
     .pravidloTrojice = false, .vseMale = false},
}};

}  // namespace

const HraRamec& ramecHry(int n) {
    // Both 0 and 7 become 6 and so read index 5. The fallback follows the table's size: a seventh
    // row would take that role over from game 6.
    if (n < 1 || n > int(kHry.size())) n = int(kHry.size());
    return kHry[size_t(n - 1)];
}

}  // namespace wordnauts
