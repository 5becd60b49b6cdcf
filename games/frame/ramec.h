// The frame's sounds and steps the games share beside their skeleton: the background, the
// introduction's end and music, spoken words and praise, records entry, win praise.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/frame/ramec_hodnoty.h"
#include "platform/platform.h"
#include "shell/screen.h"

namespace wordnauts {

// The background picture (1024 x 600 at (0, 0)) into scena; with bursts when the game has them.
std::shared_ptr<plat::Image> vlozPozadi(const HraRamec& hra, const std::string& obrazek);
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

}  // namespace wordnauts
