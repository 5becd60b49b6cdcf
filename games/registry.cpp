/*
 * Keeps one table with a row per game and serves it in two ways. ramecHry looks up a game's frame
 * values by number, while installGames turns the rows into the hooks the shell works with. Both go
 * through gameRegistry, so whichever runs first builds the table and the other reuses it. The rows
 * point to the skeletons and do not own them.
 */
#include "games/registry.h"

#include "games/hra1/hra1.h"
#include "games/hra2/hra2.h"
#include "games/hra3/hra3.h"
#include "games/hra4/hra4.h"
#include "games/hra5/hra5.h"
#include "games/hra6/hra6.h"

namespace wordnauts {

// Made at the first call, once every game's skeleton exists.
const std::vector<GameRow>& gameRegistry() {
    // Built once, on the first call, and never destroyed, so references into it stay good until
    // the program ends. The rows take the addresses of skeletons reached through global
    // references, so a call made while those globals are still being initialised could come too
    // early. Fields a row leaves out, such as secondSound in every game but the second, keep their
    // defaults.
    static const auto& rows = *new std::vector<GameRow>{
        {.frame = {.cislo = 1, .pozadi = "hra1Back.jpg", .uvod = "hra1_uvod.mp3", .hudba = "hra1_hudba.ogg",
             .hraPoUvodu = true, .pozadiHvezdy = false, .padMs = 1000, .pristaniX = 850, .pristaniY = 70,
             .klicCekaNaZakaz = false, .vypinaVolnyKanal = false, .maBody = true,
             .pravidloTrojice = true, .vseMale = false},
         .tile = {.picture = "gamesHra1.png", .figureSheet = "inGame1", .figureSet = "inHra1",
             .sound = "gameSelect_hra1.mp3", .title = "gameSelect_hra1_active.mp3"},
         .skeleton = &hra1Game, .start = spustHru1, .cleanUp = uklidHru1, .reset = nastavStavHry1},
        // The tile's first sound leads into its second.
        {.frame = {.cislo = 2, .pozadi = "hra2Back.jpg", .uvod = "hra2_uvod.mp3", .hudba = "hra2_hudba.ogg",
             .hraPoUvodu = true, .pozadiHvezdy = false, .padMs = 500, .pristaniX = 150, .pristaniY = 30,
             .klicCekaNaZakaz = false, .vypinaVolnyKanal = true, .maBody = true,
             .pravidloTrojice = false, .vseMale = true},
         .tile = {.picture = "gamesHra2.png", .figureSheet = "inGame2", .figureSet = "inHra2",
             .sound = "gameSelect_hra2a.mp3", .secondSound = "gameSelect_hra2.mp3",
             .title = "gameSelect_hra2_active.mp3"},
         .skeleton = &hra2Game, .start = spustHru2, .cleanUp = uklidHru2, .reset = nastavStavHry2},
        {.frame = {.cislo = 3, .pozadi = "hra3Back.jpg", .uvod = "hra3_uvod.mp3", .hudba = "hra4_hudba.ogg",
             .hraPoUvodu = true, .pozadiHvezdy = false, .padMs = 1000, .pristaniX = 100, .pristaniY = 30,
             .klicCekaNaZakaz = false, .vypinaVolnyKanal = false, .maBody = true,
             .pravidloTrojice = false, .vseMale = false},
         .tile = {.picture = "gamesHra3.png", .figureSheet = "inGame3", .figureSet = "inHra3",
             .sound = "gameSelect_hra3.mp3", .title = "gameSelect_hra3_active.mp3"},
         .skeleton = &hra3Game, .start = spustHru3, .cleanUp = uklidHru3, .reset = nastavStavHry3},
        {.frame = {.cislo = 4, .pozadi = "hra4Back.jpg", .uvod = "hra4_uvod.mp3", .hudba = "hra4_hudba.ogg",
             .hraPoUvodu = false, .pozadiHvezdy = true, .padMs = 1000, .pristaniX = 530, .pristaniY = 30,
             .klicCekaNaZakaz = false, .vypinaVolnyKanal = true, .maBody = true,
             .pravidloTrojice = true, .vseMale = false},
         .tile = {.picture = "gamesHra4.png", .figureSheet = "inGame4", .figureSet = "inHra4",
             .sound = "gameSelect_hra4.mp3", .title = "gameSelect_hra4_active.mp3"},
         .skeleton = &hra4Game, .start = spustHru4, .cleanUp = uklidHru4, .reset = nastavStavHry4},
        // The layout number completes game 5's background name.
        {.frame = {.cislo = 5, .pozadi = "hra5Back", .uvod = "hra5_uvod.mp3", .hudba = "hra5_hudba.ogg",
             .hraPoUvodu = false, .pozadiHvezdy = true, .padMs = 1000, .pristaniX = 130, .pristaniY = 30,
             .klicCekaNaZakaz = true, .vypinaVolnyKanal = false, .maBody = true,
             .pravidloTrojice = true, .vseMale = false},
         .tile = {.picture = "gamesHra5.png", .figureSheet = "inGame5", .figureSet = "inHra5",
             .sound = "gameSelect_hra5.mp3", .title = "gameSelect_hra5_active.mp3"},
         .skeleton = &hra5Game, .start = spustHru5, .cleanUp = uklidHru5, .reset = nastavStavHry5},
        {.frame = {.cislo = 6, .pozadi = "hra6Back.jpg", .uvod = "hra6_uvod.mp3", .hudba = "menuBack.ogg",
             .hraPoUvodu = true, .pozadiHvezdy = true, .padMs = 0, .pristaniX = 0, .pristaniY = 0,
             .klicCekaNaZakaz = false, .vypinaVolnyKanal = true, .maBody = false,
             .pravidloTrojice = false, .vseMale = false},
         .tile = {.picture = "gamesHra6.png", .figureSheet = "inGame6", .figureSet = "inHra6",
             .sound = "gameSelect_hra6.mp3", .title = "gameSelect_hra6_active.mp3"},
         .skeleton = &hra6Game, .start = spustHru6, .cleanUp = uklidHru6, .reset = nastavStavHry6},
    };
    return rows;
}

// Searches by the row's own cislo, not by its position, so the order of the rows does not matter
// for a known number. An unknown one, such as 0 or 7, gets the last row's frame, here game 6. The
// order therefore does decide this fallback, and the table must not be empty.
const HraRamec& ramecHry(int n) {
    const auto& rows = gameRegistry();
    for (const auto& row : rows)
        if (row.frame.cislo == n) return row.frame;
    return rows.back().frame;
}

// Copies into each hook what the shell needs from a row. The skeletons must exist by now, because
// groups() is called on each of them here. Whether a game keeps records follows from maBody, so
// game 6, the one row with false, keeps none.
void installGames() {
    std::vector<GameHooks> hooks;
    for (const auto& row : gameRegistry())
        hooks.push_back({.number = row.frame.cislo, .keepsRecords = row.frame.maBody, .tile = row.tile,
                         .groups = row.skeleton->groups(), .start = row.start,
                         .cleanUp = row.cleanUp, .reset = row.reset});
    // The argument selects the overload that takes the hooks, not this function, which takes
    // nothing, so there is no recursion. The list is handed over by move and is not used
    // afterwards.
    wordnauts::installGames(std::move(hooks));
}

}  // namespace wordnauts
