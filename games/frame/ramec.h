// The frame the games share: start, back controls, introduction and music, spoken words and
// praise, records entry, win celebration, clean-up and exit.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/frame/ramec_hodnoty.h"
#include "games/frame/zivot_hry.h"
#include "platform/platform.h"
#include "shell/screen.h"

namespace wordnauts {

// The background picture (1024 x 600 at (0, 0)) into scena; with bursts when the game has them.
std::shared_ptr<plat::Image> vlozPozadi(const HraRamec& hra, const std::string& obrazek);
// The back button into group; it lets touches through while zakaz holds.
std::shared_ptr<plat::FrameAnim> vlozZpet(const plat::GroupPtr& group, std::function<void()> zpet);
// backTimer arms the back key in 1000 ms; the key takes the back path (no click).
void armujZpetKlic(BackKey& klic, const HraRamec& hra, std::function<void()> zpet);

// The spoken introduction on the speech channel; when it ends by itself the music starts by
// the music rule and, where the game begins then, zacni runs.
void spustUvod(const ZivotHry& zivot, const HraRamec& hra, std::function<void()> zacni);
// The introduction's end: music by the rule, then the play where the game begins now.
void poUvodu(const plat::AudioEvent& e, const HraRamec& hra, const std::function<void()>& zacni);

// A word on the speech channel, loaded whole, with a new voice version.
void rekniSlovo(const std::string& slovo, plat::AudioCallback onEnd = {});
// "ok" + 1..42 + ".mp3" on the speech channel.
std::string souborPochvaly();
void spustPochvalu(plat::AudioCallback onEnd = {});

// The final score into the records table, for a stored player only.
void zapisSkore(const HraRamec& hra, int skore);
// The win praise's end of games 2, 3 and 5: applause and celebration only after a full praise.
void hra3WinPotlesk(const plat::AudioEvent& event);
// "pochvala" + 1..6 + ".mp3".
std::string souborWinPochvaly();

// Disposes of a factory and empties its holder; a second call does nothing.
void uvolniTovarnu(plat::FactoryRef& tovarna);

// The clean-up's steps 1 to 4 and 7 to 8 around the game's own (steps 5 and 6).
struct UklidHry {
    const HraRamec& hra;
    ZivotHry& zivot;
    BackKey& klic;
    std::function<void()> vlastni;        // the game's timers, transitions and state
    std::vector<plat::GroupPtr> skupiny;  // the game's groups, emptied before scena
};
void uklidRamce(const UklidHry& u);

// Every way out of a game ends here.
void odejdiDoVyberu();

}  // namespace wordnauts
