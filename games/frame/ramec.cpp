#include "games/frame/ramec.h"

#include "shell/bursts.h"
#include "shell/rekordy.h"
#include "shell/screens.h"
#include "shell/slova.h"
#include "shell/sound.h"
#include "shell/state.h"

namespace wordnauts {

namespace {

constexpr int kHost = 6;
constexpr int kWinPochval = 6;

bool zamceno() { return zakaz.value_or(false); }

}  // namespace

std::shared_ptr<plat::Image> vlozPozadi(const HraRamec& hra, const std::string& obrazek) {
    auto pozadi = plat::newImage(g.scena, obrazek, sirka, vyska);
    if (hra.pozadiHvezdy) pozadi->setTouchListener(spustParticles);
    return pozadi;
}

std::shared_ptr<plat::FrameAnim> vlozZpet(const plat::GroupPtr& group, std::function<void()> zpet) {
    return newBackButton(group, std::move(zpet), zamceno);
}

void armujZpetKlic(BackKey& klic, const HraRamec& hra, std::function<void()> zpet) {
    std::function<bool()> cekej;
    if (hra.klicCekaNaZakaz) cekej = zamceno;
    klic.arm(std::move(zpet), std::move(cekej));
}

void poUvodu(const plat::AudioEvent& e, const HraRamec& hra, const std::function<void()>& zacni) {
    if (!e.completed) return;
    spustHudbu(hra.hudba);
    if (hra.hraPoUvodu && zacni) zacni();
}

void spustUvod(const ZivotHry& zivot, const HraRamec& hra, std::function<void()> zacni) {
    const HraRamec* h = &hra;
    spustMluveni(hra.uvod, zivot.zvuk([h, zacni = std::move(zacni)](const plat::AudioEvent& e) {
        poUvodu(e, *h, zacni);
    }));
}

void rekniSlovo(const std::string& slovo, plat::AudioCallback onEnd) {
    spustMluveni(zvukSlova(slovo), std::move(onEnd));
}

std::string souborPochvaly() { return "ok" + std::to_string(plat::randomInt(1, maxPochvaly)) + ".mp3"; }

void spustPochvalu(plat::AudioCallback onEnd) { spustMluveni(souborPochvaly(), std::move(onEnd)); }

void zapisSkore(const HraRamec& hra, int skore) {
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

void uvolniTovarnu(plat::FactoryRef& tovarna) {
    if (!tovarna) return;
    tovarna->dispose();
    tovarna.reset();
}

void uklidRamce(const UklidHry& u) {
    // Dead first, so that the callbacks raised by the stops below do nothing.
    u.zivot.skonci();
    plat::print("uklid hru " + std::to_string(u.hra.cislo));
    u.klic.disarm();
    nulujTimerParticles();
    plat::particles::cleanUp();
    nulujPocitadlo();
    vypniHudbu();
    vypniMluvenyZvuk();
    vypniEfektZvuk();
    if (u.hra.vypinaVolnyKanal) vypniVolnyKanal();
    u.zivot.zrusCekajici();
    if (u.vlastni) u.vlastni();
    for (auto it = multiTrans.rbegin(); it != multiTrans.rend(); ++it) plat::transitionCancel(*it);
    multiTrans.clear();
    vyprazdni(g.hryHorni);
    for (const auto& s : u.skupiny) vyprazdni(s);
    vyprazdni(g.scena);
}

void odejdiDoVyberu() { spustVyberHry(); }

}  // namespace wordnauts
