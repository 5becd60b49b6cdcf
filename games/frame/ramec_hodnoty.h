// What differs between the games in the shared frame, one row per game.
#pragma once

#include <string>

namespace wordnauts {

struct HraRamec {
    int cislo = 0;
    std::string pozadi;     // background in scena
    std::string uvod;       // spoken introduction
    std::string hudba;      // music after an introduction that ended by itself
    bool hraPoUvodu = false;      // play begins when the introduction ends by itself
    bool pozadiHvezdy = false;    // a touch on the background fires a star burst
    double padMs = 0;             // the badge's drop-in time
    double pristaniX = 0, pristaniY = 0;  // where the badge lands (its top-left corner)
    bool klicCekaNaZakaz = false;  // the back key does nothing while the lock holds
    bool vypinaVolnyKanal = false; // the clean-up also stops the last one-off sound
    bool maBody = false;           // points, records entry and win celebration
    bool pravidloTrojice = false;  // a draw holds at most one of "To", "Two", "Too"
    bool vseMale = false;          // the lower-case setting lowers every word, "I" too
};

// The row of game n; a number without a row gives the last row.
const HraRamec& ramecHry(int n);

}  // namespace wordnauts
