/*
 * Gives the games their common background, sound and record steps, with the differences read from
 * the HraRamec row passed in. poUvodu() and hra3WinPotlesk() are sound-end handlers that act only
 * on a completed event, so a sound cut short starts no music, play or applause.
 */
#include "games/frame/ramec.h"

#include "shell/bursts.h"
#include "shell/rekordy.h"
#include "shell/slova.h"
#include "shell/sound.h"
#include "shell/state.h"

namespace wordnauts {

namespace {

constexpr int kHost = 6;
constexpr int kWinPochval = 6;

}  // namespace

std::shared_ptr<plat::Image> vlozPozadi(const HraRamec& hra, const std::string& obrazek) {
    auto pozadi = plat::newImage(g.scena, obrazek, sirka, vyska);
    if (hra.pozadiHvezdy) pozadi->setTouchListener(spustParticles);
    return pozadi;
}

void poUvodu(const plat::AudioEvent& e, const HraRamec& hra, const std::function<void()>& zacni) {
    if (!e.completed) return;
    spustHudbu(hra.hudba);
    // An empty zacni is allowed; the music has started by then.
    if (hra.hraPoUvodu && zacni) zacni();
}

void rekniSlovo(const std::string& slovo, plat::AudioCallback onEnd) {
    spustMluveni(zvukSlova(slovo), std::move(onEnd));
}

std::string souborPochvaly() { return "ok" + std::to_string(plat::randomInt(1, maxPochvaly)) + ".mp3"; }

void spustPochvalu(plat::AudioCallback onEnd) { spustMluveni(souborPochvaly(), std::move(onEnd)); }

void zapisSkore(const HraRamec& hra, int skore) {
    // Only aktualniHrac 1 to 5 passes; 0 or less, and 6 or more, leave the table untouched.
    if (aktualniHrac < 1 || aktualniHrac >= kHost) return;
    tabulka = zapisRekordy(kategorieRekordu, hra.cislo, tabulka, udajeHrace, skore);
    plat::print("rekordy: " + std::to_string(tabulka.size()) + " radky, prvni " +
                (tabulka.empty() ? std::string("-") : tabulka.front().jmeno));
}

void hra3WinPotlesk(const plat::AudioEvent& event) {
    if (!event.completed) return;
    spustMluveni("potlesk.mp3", {}, true);
    winParticles();
}

std::string souborWinPochvaly() {
    return "pochvala" + std::to_string(plat::randomInt(1, kWinPochval)) + ".mp3";
}

// Takes the holder by reference, because emptying it is what makes a repeated call harmless.
void uvolniTovarnu(plat::FactoryRef& tovarna) {
    if (!tovarna) return;
    tovarna->dispose();
    tovarna.reset();
}

}  // namespace wordnauts
