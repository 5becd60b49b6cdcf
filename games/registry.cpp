/*
 * Keeps one constant table of the six games and serves it in three ways: whole, as the frame
 * values of one game, and as a list of hooks handed to the shell. The table is never changed, so
 * references into it stay good while the program runs. Lookup goes by position and not by the
 * stored number, so the rows must stay in the order 1 to 6.
 */
#include "games/registry.h"

#include <vector>

#include "games/hra1/hra1.h"
#include "games/hra2/hra2.h"
#include "games/hra3/hra3.h"
#include "games/hra4/hra4.h"
#include "games/hra5/hra5.h"
#include "games/hra6/hra6.h"

namespace wordnauts {

namespace {

// The array size is fixed here and in the return type of gameRegistry, so a new game means
// changing both. A row left out at the end would still exist, with null routines.
const std::array<GameRow, 6> kGames{{
    {.frame = {.cislo = 1, .pozadi = "hra1Back.jpg", .uvod = "hra1_uvod.mp3", .hudba = "hra1_hudba.ogg",
         .hraPoUvodu = true, .pozadiHvezdy = false, .padMs = 1000, .pristaniX = 850, .pristaniY = 70,
         .klicCekaNaZakaz = false, .vypinaVolnyKanal = false, .maBody = true,
         .pravidloTrojice = true, .vseMale = false},
     .start = spustHru1, .cleanUp = uklidHru1, .reset = nastavStavHry1},
    {.frame = {.cislo = 2, .pozadi = "hra2Back.jpg", .uvod = "hra2_uvod.mp3", .hudba = "hra2_hudba.ogg",
         .hraPoUvodu = true, .pozadiHvezdy = false, .padMs = 500, .pristaniX = 150, .pristaniY = 30,
         .klicCekaNaZakaz = false, .vypinaVolnyKanal = true, .maBody = true,
         .pravidloTrojice = false, .vseMale = true},
     .start = spustHru2, .cleanUp = uklidHru2, .reset = nastavStavHry2},
    {.frame = {.cislo = 3, .pozadi = "hra3Back.jpg", .uvod = "hra3_uvod.mp3", .hudba = "hra4_hudba.ogg",
         .hraPoUvodu = true, .pozadiHvezdy = false, .padMs = 1000, .pristaniX = 100, .pristaniY = 30,
         .klicCekaNaZakaz = false, .vypinaVolnyKanal = false, .maBody = true,
         .pravidloTrojice = false, .vseMale = false},
     .start = spustHru3, .cleanUp = uklidHru3, .reset = nastavStavHry3},
    {.frame = {.cislo = 4, .pozadi = "hra4Back.jpg", .uvod = "hra4_uvod.mp3", .hudba = "hra4_hudba.ogg",
         .hraPoUvodu = false, .pozadiHvezdy = true, .padMs = 1000, .pristaniX = 530, .pristaniY = 30,
         .klicCekaNaZakaz = false, .vypinaVolnyKanal = true, .maBody = true,
         .pravidloTrojice = true, .vseMale = false},
     .start = spustHru4, .cleanUp = uklidHru4, .reset = nastavStavHry4},
    // The layout number completes game 5's background name.
    {.frame = {.cislo = 5, .pozadi = "hra5Back", .uvod = "hra5_uvod.mp3", .hudba = "hra5_hudba.ogg",
         .hraPoUvodu = false, .pozadiHvezdy = true, .padMs = 1000, .pristaniX = 130, .pristaniY = 30,
         .klicCekaNaZakaz = true, .vypinaVolnyKanal = false, .maBody = true,
         .pravidloTrojice = true, .vseMale = false},
     .start = spustHru5, .cleanUp = uklidHru5, .reset = nastavStavHry5},
    {.frame = {.cislo = 6, .pozadi = "hra6Back.jpg", .uvod = "hra6_uvod.mp3", .hudba = "menuBack.ogg",
         .hraPoUvodu = true, .pozadiHvezdy = true, .padMs = 0, .pristaniX = 0, .pristaniY = 0,
         .klicCekaNaZakaz = false, .vypinaVolnyKanal = true, .maBody = false,
         .pravidloTrojice = false, .vseMale = false},
     .start = spustHru6, .cleanUp = uklidHru6, .reset = nastavStavHry6},
}};

}  // namespace

const std::array<GameRow, 6>& gameRegistry() { return kGames; }

// A number outside the table gets the last row, so 0 and 7 both give game 6, while 1 gives index
// 0. The caller always receives a valid reference, but a wrong number passes silently.
const HraRamec& ramecHry(int n) {
    if (n < 1 || n > int(kGames.size())) n = int(kGames.size());
    return kGames[size_t(n - 1)].frame;
}

// Copies the number and the three routines of each row; the frame values stay behind and are read
// through ramecHry.
void installGames() {
    std::vector<GameHooks> hooks;
    for (const auto& row : kGames)
        hooks.push_back({row.frame.cislo, row.start, row.cleanUp, row.reset});
    // The argument picks the shell's overload that takes the hooks, so this is not a call to
    // itself. The list is moved, as it is not needed here afterwards.
    wordnauts::installGames(std::move(hooks));
}

}  // namespace wordnauts
