#include "games/hra1/hra1.h"

#include "games/frame/ramec.h"
#include "games/frame/slova_hry.h"
#include "games/hra1/hra1_hodnoty.h"
#include "shell/screens.h"
#include "shell/slova.h"
#include "shell/sound.h"
#include "shell/state.h"

namespace wordnauts {

using namespace hra1hodnoty;

Hra1Stav& hra1 = *new Hra1Stav;
plat::FactoryRef& hra1AlienSprity = *new plat::FactoryRef;
plat::FactoryRef& hra1OpakSprity = *new plat::FactoryRef;
ZivotHry& hra1Zivot = *new ZivotHry;

namespace {

BackKey& hra1Klic = *new BackKey;

const HraRamec& ramec() { return ramecHry(1); }

std::vector<std::string> alienSheety() {
    std::vector<std::string> s;
    for (int n = 1; n <= kAlienu; ++n) s.push_back("hra1Alien" + std::to_string(n));
    return s;
}

// Only hand-edited word files can leave the pool short; it is topped up, and with no word at
// all the game cannot be played.
bool pripravZasobnik() {
    if (doplnZasobnik(aktivniSlova, kKaret, ramec().pravidloTrojice)) return true;
    plat::print("hra 1: zadna aktivni slova");
    return false;
}

void vytvorOpakButton() {
    hra1.opakButton = plat::newFrameAnim(
        g.hra1Ovladani, {{"hra3Opak1.png", kOpakW, kOpakH}, {"hra3Opak2.png", kOpakW, kOpakH}});
    hra1.opakButton->xScale = hra1.opakButton->yScale = hra_konst;
    hra1.opakButton->x = kOpakX;
    hra1.opakButton->y = kOpakY;
}

void vytvorSkore() {
    hra1.body.nuluj();
    hra1.skoreText = plat::newText(g.hra1Ovladani, "0", 0, 0, plat::Font::Bold, kSkoreVelikost);
    hra1.skoreText->setReferencePoint(plat::RefPoint::TopCenter);
    hra1.skoreText->x = kSkoreX;
    hra1.skoreText->y = kSkoreY;
}

void vytvorHvezdy() {
    hra1.hvezdy = hra1OpakSprity->newSpriteGroup(g.hra1Ovladani, "bingoHvezdy");
    hra1.hvezdy->prepare("bingoHvezdy");
    hra1.hvezdy->x = 0;
    hra1.hvezdy->y = 0;
    hra1.hvezdy->isVisible = false;
}

}  // namespace

void nastavStavHry1() {
    hra1Zivot.skonci();
    hra1Zivot = ZivotHry{};
    hra1Klic = BackKey{};
    hra1 = {};
    hra1AlienSprity.reset();
    hra1OpakSprity.reset();
}

void spustHru1() {
    hra1Zivot.zacni();
    hra1 = {};
    multiTrans.clear();
    globalPridejSlova();
    if (!pripravZasobnik()) {
        uklidHru1();
        spustVolnyZvuk("players_warning.mp3");
        odejdiDoVyberu();
        return;
    }
    if (!hra1AlienSprity) {
        hra1AlienSprity = plat::newSpriteFactory(alienSheety());
        hra1OpakSprity = plat::newSpriteFactory({kOpakSheety.begin(), kOpakSheety.end()});
    }
    vlozPozadi(ramec(), ramec().pozadi);
    vlozZpet(g.hra1Ovladani, [] { hra1Zpet(); });
    vytvorOpakButton();
    vytvorSkore();
    vytvorHvezdy();
    hra1VytvorKomety();
    hra1VylosujSlova();
    const double interval = kKometaZakladMs + plat::randomInt(1, kKometaNahodaMs);
    hra1.kometaTimer = hra1Zivot.casovac(interval, hra1SpustKometu, 0);
    spustMluveni(ramec().uvod, hra1Zivot.zvuk(hra1Zacni));
    hra1.hybaniKrok = 0;
    hra1.hybanaKarta = 0;
    hra1AddKeyBack();
}

void hra1AddKeyBack() { armujZpetKlic(hra1Klic, ramec(), hra1KeyBackTouch); }

void hra1KeyBackTouch() { hra1Zpet(); }

void hra1Zpet() {
    uvolniTovarnu(hra1AlienSprity);
    uvolniTovarnu(hra1OpakSprity);
    uklidHru1();
    odejdiDoVyberu();
}

void hra1Zacni(const plat::AudioEvent& e) { poUvodu(e, ramec(), hra1SpustSlovo); }

void hra1PrictiBody() { hra1.body.pricti(hra1Zivot, ramec(), hra1PresunMulti); }

void hra1PresunMulti(const plat::ObjPtr& badge) {
    BodyHry::presun(hra1Zivot, ramec(), badge, hra1ZmizMulti);
}

void hra1ZmizMulti(const plat::ObjPtr& badge) {
    BodyHry::zmiz(badge);
    if (hra1.skoreText) hra1.skoreText->setText(std::to_string(hra1.body.skore()));
}

void uklidHru1() {
    uklidRamce({.hra = ramec(),
                .zivot = hra1Zivot,
                .klic = hra1Klic,
                .vlastni =
                    [] {
                        if (hra1.kometaVAktTrans) {
                            for (const auto& t : aktTrans) plat::transitionCancel(t);
                            aktTrans.clear();
                        }
                        hra1 = {};
                    },
                .skupiny = {g.hra1Komety, g.alieny, g.hra1Karty, g.hra1Ovladani}});
}

}  // namespace wordnauts
