/*
 * Defines the state the screens share and walks the display groups in one fixed order. kPoradi
 * holds that order; kazdaSkupina goes through a stretch of it and slips the installed games'
 * groups in just before the shell group they lie below. vytvorSkupiny makes groups with this walk
 * and vsechnySkupiny lists them with it, so the two agree. The settings getters read loosely typed
 * values by position, and nastavSdilenyStav puts shared variables back to their starting values.
 */
#include "shell/state.h"

#include <algorithm>
#include <iterator>

#include "shell/game_hooks.h"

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

std::optional<bool> hudbaPlaying;
plat::SoundRef hudbaPozadi, zvukMluveni, zvukEfekt, volnyZvuk;
int volnyKanal = 0;

plat::TimerRef backTimer;

namespace {

// Drawing order, bottom first: a group made later draws above every group made before it.
constexpr plat::GroupPtr Skupiny::*kPoradi[] = {
    &Skupiny::scena,          &Skupiny::mainKola,        &Skupiny::mainTlacitka,
    &Skupiny::settObrazek,    &Skupiny::settZalozky,     &Skupiny::settCudliky,
    &Skupiny::settOvladani,   &Skupiny::rekordySloupce,  &Skupiny::rekordyHorni,
    &Skupiny::playersKarty,   &Skupiny::playersOvladani, &Skupiny::playersDialog,
    &Skupiny::gamesDlazdice,  &Skupiny::gamesKategorie,  &Skupiny::avatarTelo,
    &Skupiny::avatarNohy,     &Skupiny::avatarHlava,     &Skupiny::ovladani,
    &Skupiny::alieny,         &Skupiny::mainBanner,      &Skupiny::dialog,
    &Skupiny::hryHorni,       &Skupiny::splashGroup,     &Skupiny::introAnimGroup,
};

// Every group of the shell has its place in the order.
static_assert(std::size(kPoradi) * sizeof(plat::GroupPtr) == sizeof(Skupiny));

// The shell's group and, before it, the installed games' groups that draw below it.
template <class Visit>
void kazdaSkupina(size_t od, size_t po, Visit visit) {
    // po is included; the second test lets vsechnySkupiny pass the table's size, 24, without a
    // read past the end.
    for (size_t i = od; i <= po && i < std::size(kPoradi); ++i) {
        for (const auto& game : installedGames())
            for (const auto& group : game.groups)
                if (group.group && group.below == kPoradi[i]) visit(*group.group);
        visit(g.*kPoradi[i]);
    }
}

size_t poradi(plat::GroupPtr Skupiny::*skupina) {
    return size_t(std::find(std::begin(kPoradi), std::end(kPoradi), skupina) - std::begin(kPoradi));
}

const HodnotaRadku* hodnota(const std::vector<HodnotaRadku>& v, size_t i) {
    return i < v.size() ? &v[i] : nullptr;
}

// A number does not count as true, not even 1, and a null h from a short list gives false.
bool jePravda(const HodnotaRadku* h) {
    return h && std::holds_alternative<bool>(*h) && std::get<bool>(*h);
}

// The fraction is cut off, so 2.9 gives 2; a bool gives 0 even when true.
int jakoCislo(const HodnotaRadku* h) {
    return h && std::holds_alternative<double>(*h) ? int(std::get<double>(*h)) : 0;
}

}  // namespace

// Positions count from 0: {true, false, 2.0} gives efekty true, hudba false, pismena 2 and, with
// no fourth value, cas 0.
bool SeznamNastaveni::efekty() const { return jePravda(hodnota(hodnoty, 0)); }
bool SeznamNastaveni::hudba() const { return jePravda(hodnota(hodnoty, 1)); }
int SeznamNastaveni::pismena() const { return jakoCislo(hodnota(hodnoty, 2)); }
int SeznamNastaveni::cas() const { return jakoCislo(hodnota(hodnoty, 3)); }

std::vector<plat::GroupPtr> vsechnySkupiny() {
    std::vector<plat::GroupPtr> out;
    kazdaSkupina(0, std::size(kPoradi), [&](const plat::GroupPtr& group) { out.push_back(group); });
    return out;
}

void vytvorSkupiny(plat::GroupPtr Skupiny::*od, plat::GroupPtr Skupiny::*po) {
    // Groups join the stage in the order visited, so a lower stretch must be made before a higher
    // one.
    kazdaSkupina(poradi(od), poradi(po), [](plat::GroupPtr& group) { group = plat::newGroup(plat::stage()); });
}

// Leaves g, verzeZvuku, prvniNavsteva and the sound globals as they are.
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
    backTimer.reset();
}

}  // namespace wordnauts
