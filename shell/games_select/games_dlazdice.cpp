// The game tiles: their figures' animation cycle and the choice of a game.
#include <string>
#include <utility>

#include "shell/game_hooks.h"
#include "shell/games_select/games_layout.h"
#include "shell/games_select/games_select.h"
#include "shell/screens.h"
#include "shell/sound.h"

namespace wordnauts {

using namespace games;

namespace {

std::string cislo(int n) { return std::to_string(n); }

// The touched group's tag is the game number that gamesVytvorHry gave it; a tag that no tile
// carries yields null.
Dlazdice* dlazdiceDotyku(const plat::TouchEvent& e) { return e.target ? dlazdiceHry(e.target->tag) : nullptr; }

void ukazStisk(const Dlazdice& d, bool stisknuta) {
    // The pressed tile shrinks to 0.9 and moves 20 right and down. Its place is counted from misto
    // every time, so repeated presses do not add up.
    const double posun = stisknuta ? kStiskPosun : 0;
    d.skupina->xScale = d.skupina->yScale = stisknuta ? kStiskMeritko : 1;
    d.skupina->x = d.misto.sX + posun;
    d.skupina->y = d.misto.sY + posun;
}

plat::SpritePtr vytvorPostavu(const Dlazdice& d, const plat::ObjPtr& obrazek, double posun) {
    auto postava = menuSprity->newSpriteGroupAll(d.skupina);
    postava->xScale = postava->yScale = kPostavaMeritko;
    postava->prepare(d.obsah.figureSet);
    postava->x = obrazek->contentWidth() / 2;
    // Half the height left over centres the figure, then it drops by 45 plus the tile's own
    // amount: tile 1, with 15, stands 60 below the centring.
    postava->y = (obrazek->contentHeight() - postava->contentHeight()) / 2 + kPostavaZaklad + posun;
    return postava;
}

void vyberDlazdici(const Dlazdice& d) {
    vypniHudbu();
    aktualniHra = d.hra;
    gamesZjistiLevel();
    spustVolnyZvuk("button.mp3");
    gamesListenery(false);
    gamesObjekty.cekajiciStart = std::make_shared<bool>(true);
    // The callback holds its own share of the flag, so it can still read the false that uklidGames
    // writes just before gamesObjekty is emptied.
    auto start = gamesObjekty.cekajiciStart;
    spustMluveni(d.obsah.title, [start](const plat::AudioEvent& e) {
        // Only the launch still pending may run: not after the clean-up gave it up, never twice.
        if (!*start) return;
        *start = false;
        gamesKonecZvuk(e);
    });
}

}  // namespace

// The pointer leads into the vector, so it holds only until gamesVytvorHry adds a tile or
// gamesObjekty is reset.
Dlazdice* dlazdiceHry(int n) {
    for (auto& d : gamesObjekty.dlazdice)
        if (d.hra == n) return &d;
    return nullptr;
}

std::vector<std::string> gamesListyPostav() {
    std::vector<std::string> listy;
    for (const auto& game : installedGames()) listy.push_back(game.tile.figureSheet);
    return listy;
}

void gamesVytvorHry() {
    for (const auto& game : installedGames()) {
        const MistoDlazdice* misto = nullptr;
        for (const auto& m : kDlazdice)
            if (m.hra == game.number) misto = &m;
        // A game without a place is reported and left out, and the others are still built; its
        // figure sheet is loaded all the same, because gamesListyPostav takes every row.
        if (!misto) {
            plat::print("game " + cislo(game.number) + " has no tile place");
            continue;
        }
        Dlazdice d{.hra = game.number, .obsah = game.tile, .skupina = plat::newGroup(), .misto = misto->misto};
        d.skupina->x = d.misto.sX;
        d.skupina->y = d.misto.sY;
        d.skupina->tag = d.hra;
        auto obrazek = plat::newImage(d.skupina, d.obsah.picture, kObrazekW, kObrazekH);
        obrazek->setReferencePoint(plat::RefPoint::TopLeft);
        obrazek->xScale = obrazek->yScale = sett_konst;
        d.postava = vytvorPostavu(d, obrazek, misto->postavaPosun);
        g.gamesDlazdice->insert(d.skupina);
        gamesObjekty.dlazdice.push_back(std::move(d));
    }
    // Counting game 3 as the last one animated keeps it out of the first draw.
    gamesPosledniAnim = kPrvniVyloucena;
    gamesVylosujAnimaci();
}

// Draws a tile other than the last, animates it and schedules itself again in 4000 ms. The draw is
// repeated until it differs: with games 1 to 6 in order and 3 last, drawing 3 picks game 3 again
// and is rejected, then drawing 5 is accepted.
void gamesVylosujAnimaci() {
    const auto& tiles = gamesObjekty.dlazdice;
    if (tiles.empty()) return;
    int n = tiles.size() == 1 ? tiles.front().hra : gamesPosledniAnim;
    // Never the same tile twice running, unless it is the only one.
    while (n == gamesPosledniAnim && tiles.size() > 1)
        n = tiles[size_t(plat::randomInt(1, int(tiles.size())) - 1)].hra;
    gamesPosledniAnim = n;
    gamesSpustAnimaci(n);
    plat::timerCancel(gamesAnimTimer);
    gamesAnimTimer = gamesLife.timer(kAnimPerioda, gamesVylosujAnimaci);
}

void gamesSpustAnimaci(int n) {
    plat::print("spust animaci");
    plat::print(cislo(n));
    plat::print("textureMemoryUsed [MB]:");
    plat::print(std::to_string(double(plat::textureMemoryBytes()) / 1e6));
    const auto* d = dlazdiceHry(n);
    if (!d) return;
    if (d->postava) d->postava->play();
    spustEfekt(d->obsah.sound);
    // The sound's name waits in gamesObjekty for gamesSpustZvuk, which takes no argument. The 3100
    // ms delay is shorter than the 4000 ms cycle, so it is due before the next tile can replace
    // the name.
    if (!d->obsah.secondSound.empty()) {
        gamesObjekty.druhyZvuk = d->obsah.secondSound;
        plat::timerCancel(gamesZvukTimer);
        gamesZvukTimer = gamesLife.timer(kDruhyZvukMs, gamesSpustZvuk);
    }
}

void gamesSpustZvuk() { spustEfekt(gamesObjekty.druhyZvuk); }

bool gamesHraTouch(plat::TouchEvent& e) {
    auto* d = dlazdiceDotyku(e);
    if (!d) return true;
    // Began sets stisk, and the other phases act only while it is set, so a release whose press
    // began elsewhere launches nothing.
    if (e.phase == plat::Phase::Began) {
        d->stisk = true;
        ukazStisk(*d, true);
    } else if (e.phase == plat::Phase::Cancelled && d->stisk) {
        d->stisk = false;
        ukazStisk(*d, false);
    } else if (e.phase == plat::Phase::Ended && d->stisk) {
        d->stisk = false;
        ukazStisk(*d, false);
        vyberDlazdici(*d);
    }
    return true;
}

void gamesKonecZvuk(const plat::AudioEvent&) {
    vypniHudbu();
    // The selection is torn down before the launcher runs, since vyberHru may open it afresh for a
    // game it cannot start; aktualniHra lies outside gamesObjekty and survives.
    uklidGames();
    vyberHru(aktualniHra);
}

}  // namespace wordnauts
