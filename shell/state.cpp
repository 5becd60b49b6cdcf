#include "shell/state.h"

#include <iterator>

namespace wordnauts {

Skupiny g;

std::optional<bool> zakaz;
int aktualniHrac = 0;
ZaznamHrace udajeHrace;
SeznamNastaveni nastaveni;
std::vector<HodnotaRadku> aktivniFlags;
std::vector<std::string> aktivniSlova;
TabulkaRekordu tabulka;
std::array<int, 6> levely{1, 0, 0, 0, 0, 0};
int kategorieRekordu = 0;
int aktualniHra = 0;
int verzeZvuku = 1;
std::array<bool, 3> prvniNavsteva{true, true, true};
plat::FactoryRef menuSprity;
std::vector<plat::TransitionRef> multiTrans;

std::optional<bool> hudbaPlaying;
plat::SoundRef hudbaPozadi, zvukMluveni, zvukEfekt, volnyZvuk;
int volnyKanal = 0;

plat::TimerRef backTimer;

namespace {

// Drawing order, bottom first: a group made later draws above every group made before it.
constexpr plat::GroupPtr Skupiny::*kPoradi[] = {
    &Skupiny::scena,           &Skupiny::mainKola,         &Skupiny::mainTlacitka,
    &Skupiny::settObrazek,     &Skupiny::settZalozky,      &Skupiny::settCudliky,
    &Skupiny::settOvladani,    &Skupiny::rekordySloupce,   &Skupiny::rekordyHorni,
    &Skupiny::playersKarty,    &Skupiny::playersOvladani,  &Skupiny::playersDialog,
    &Skupiny::gamesDlazdice,   &Skupiny::gamesKategorie,   &Skupiny::avatarTelo,
    &Skupiny::avatarNohy,      &Skupiny::avatarHlava,      &Skupiny::ovladani,
    &Skupiny::hra1Komety,      &Skupiny::alieny,           &Skupiny::hra1Karty,
    &Skupiny::hra1Ovladani,    &Skupiny::hra2Tovarna,      &Skupiny::hra2Potrubi,
    &Skupiny::hra2Citace,      &Skupiny::hra2Plechovky,    &Skupiny::hra2Horni,
    &Skupiny::hra2Pismena,     &Skupiny::mainBanner,       &Skupiny::hra3Oblicej,
    &Skupiny::hra3Vicka,       &Skupiny::hra3Popisky,      &Skupiny::hra3Chlivky,
    &Skupiny::hra3Ovladani,    &Skupiny::hra3Stats,        &Skupiny::hra4Ovladani,
    &Skupiny::hra4Animace,     &Skupiny::hra4Dvere,        &Skupiny::hra4Repra,
    &Skupiny::hra4Stats,       &Skupiny::hra4Znacky,       &Skupiny::hra5Osy,
    &Skupiny::hra5Zhaveni,     &Skupiny::hra5Reproduktory, &Skupiny::hra5Lista,
    &Skupiny::hra5NasazenaKola, &Skupiny::hra5Ovladani,    &Skupiny::hra5MalaKola,
    &Skupiny::hra5VelkaKola,   &Skupiny::hra5Skore,        &Skupiny::dialog,
    &Skupiny::hra6Karty,       &Skupiny::hryHorni,         &Skupiny::splashGroup,
    &Skupiny::introAnimGroup,
};
static_assert(std::size(kPoradi) == pocetSkupin);

const HodnotaRadku* hodnota(const std::vector<HodnotaRadku>& v, size_t i) {
    return i < v.size() ? &v[i] : nullptr;
}

bool jePravda(const HodnotaRadku* h) {
    return h && std::holds_alternative<bool>(*h) && std::get<bool>(*h);
}

int jakoCislo(const HodnotaRadku* h) {
    return h && std::holds_alternative<double>(*h) ? int(std::get<double>(*h)) : 0;
}

}  // namespace

bool SeznamNastaveni::efekty() const { return jePravda(hodnota(hodnoty, 0)); }
bool SeznamNastaveni::hudba() const { return jePravda(hodnota(hodnoty, 1)); }
int SeznamNastaveni::pismena() const { return jakoCislo(hodnota(hodnoty, 2)); }
int SeznamNastaveni::cas() const { return jakoCislo(hodnota(hodnoty, 3)); }

std::vector<plat::GroupPtr> vsechnySkupiny() {
    std::vector<plat::GroupPtr> out;
    for (auto clen : kPoradi) out.push_back(g.*clen);
    return out;
}

void vytvorSkupiny(int od, int po) {
    for (int n = od; n <= po; ++n) g.*kPoradi[n - 1] = plat::newGroup(plat::stage());
}

void nastavSdilenyStav() {
    zakaz.reset();
    aktualniHrac = 0;
    udajeHrace = {};
    nastaveni = {};
    aktivniFlags.clear();
    aktivniSlova.clear();
    tabulka.clear();
    levely = {1, 0, 0, 0, 0, 0};
    kategorieRekordu = 0;
    aktualniHra = 0;
    menuSprity.reset();
    multiTrans.clear();
    backTimer.reset();
}

}  // namespace wordnauts
