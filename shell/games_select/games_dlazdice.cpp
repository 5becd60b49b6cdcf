// The six game tiles: their figures' animation cycle and the choice of a game.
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

std::string titulHry(int n) { return "gameSelect_hra" + cislo(n) + "_active.mp3"; }

// Tile 2 opens with the "a" file; its plain name is left for the second sound, which
// gamesSpustZvuk plays later.
std::string efektDlazdice(int n) {
    return n == kDvojityZvuk ? "gameSelect_hra" + cislo(n) + "a.mp3"
                             : "gameSelect_hra" + cislo(n) + ".mp3";
}

// Games count from 1 and the arrays from 0, so n must already lie in 1 to kHer.
plat::GroupPtr dlazdice(int n) { return gamesObjekty.dlazdice[size_t(n - 1)]; }

// Gives 0 for a missing target or a tag outside 1 to kHer, so the caller can stop before indexing
// the arrays.
int idDlazdice(const plat::TouchEvent& e) {
    const int n = e.target ? e.target->tag : 0;
    return n >= 1 && n <= kHer ? n : 0;
}

// Works from the stored place, not the current one, so repeated presses never add up. Tile 2 at
// (382, 2) goes to (402, 22) at scale 0.9 and returns exactly.
void ukazStisk(int n, bool stisknuta) {
    auto tile = dlazdice(n);
    const Pozice misto = gamesObjekty.mista[size_t(n - 1)];
    const double posun = stisknuta ? kStiskPosun : 0;
    tile->xScale = tile->yScale = stisknuta ? kStiskMeritko : 1;
    tile->x = misto.sX + posun;
    tile->y = misto.sY + posun;
}

plat::SpritePtr vytvorPostavu(const plat::GroupPtr& tile, const plat::ObjPtr& obrazek, int n) {
    auto postava = menuSprity->newSpriteGroupAll(tile);
    postava->xScale = postava->yScale = kPostavaMeritko;
    postava->prepare("inHra" + cislo(n));
    postava->x = obrazek->contentWidth() / 2;
    // Centres the figure on the picture's height and then lowers it, by 45 + 15 = 60 for tile 1.
    // The scale and the sequence are set first because the measured height is that of the prepared
    // figure.
    postava->y = (obrazek->contentHeight() - postava->contentHeight()) / 2 + kPostavaZaklad +
                 kPostavaPosun[size_t(n - 1)];
    return postava;
}

// A title without a launch: the game is not in the build yet, so its tile only speaks.
void ohlasNepostavenou(int n) {
    spustVolnyZvuk("button.mp3");
    spustMluveni(titulHry(n));
}

// Settles everything the launch needs before the title starts: the game number and the record
// category are stored, and the tiles, back button and slider stop listening. The launch itself
// waits for the end of the title.
void vyberDlazdici(int n) {
    vypniHudbu();
    aktualniHra = n;
    gamesZjistiLevel();
    spustVolnyZvuk("button.mp3");
    gamesListenery(false);
    gamesObjekty.cekajiciStart = std::make_shared<bool>(true);
    // The callback holds its own reference to the flag, so it can still read it after the clean-up
    // has emptied gamesObjekty. A later choice gets a new flag and cannot revive this one.
    auto start = gamesObjekty.cekajiciStart;
    spustMluveni(titulHry(n), [start](const plat::AudioEvent& e) {
        // Only the launch still pending may run: not after the clean-up gave it up, never twice.
        if (!*start) return;
        *start = false;
        // The flag is lowered before this call because the clean-up inside it stops speech while
        // this very callback is running.
        gamesKonecZvuk(e);
    });
}

}  // namespace

void gamesVytvorHry() {
    for (int n = 1; n <= kHer; ++n) {
        auto tile = plat::newGroup();
        // Column and row come from n - 1: tile 5 gives column 1 and row 1, so it stands at (125 +
        // 257, 2 + 237) = (382, 239).
        tile->x = kDlazdiceX + kDlazdiceKrokX * ((n - 1) % kVRade);
        tile->y = kDlazdiceY + kDlazdiceKrokY * ((n - 1) / kVRade);
        tile->tag = n;
        auto obrazek = plat::newImage(tile, "gamesHra" + cislo(n) + ".png", kObrazekW, kObrazekH);
        obrazek->setReferencePoint(plat::RefPoint::TopLeft);
        obrazek->xScale = obrazek->yScale = sett_konst;
        // Needs menuSprity, which spustVyberHry creates before it calls this function.
        gamesObjekty.postavy[size_t(n - 1)] = vytvorPostavu(tile, obrazek, n);
        g.gamesDlazdice->insert(tile);
        gamesObjekty.dlazdice[size_t(n - 1)] = tile;
    }
    // Posing as the last animated tile keeps this one out of the first draw.
    gamesPosledniAnim = kPrvniVyloucena;
    gamesVylosujAnimaci();
    auto a = dlazdice(kProhozeniA), b = dlazdice(kProhozeniB);
    // Swapping x alone is enough, since both tiles are in the top row: tile 1 moves to 639 and
    // tile 3 to 125.
    std::swap(a->x, b->x);
    // Recorded after the swap; otherwise releasing tile 1 or 3 would send it back to its old
    // column.
    for (int n = 1; n <= kHer; ++n) gamesObjekty.mista[size_t(n - 1)] = {dlazdice(n)->x, dlazdice(n)->y};
}

void gamesVylosujAnimaci() {
    // Draws until the number differs from the last one, so no tile is animated twice running.
    int n = gamesPosledniAnim;
    while (n == gamesPosledniAnim) n = plat::randomInt(1, kHer);
    gamesPosledniAnim = n;
    gamesSpustAnimaci(n);
    // This function runs both from the screen's build and from its own timer. Cancelling before
    // rearming keeps a single chain of draws, 4000 ms apart.
    plat::timerCancel(gamesAnimTimer);
    gamesAnimTimer = gamesLife.timer(kAnimPerioda, gamesVylosujAnimaci);
}

void gamesSpustAnimaci(int n) {
    plat::print("spust animaci");
    plat::print(cislo(n));
    plat::print("textureMemoryUsed [MB]:");
    plat::print(std::to_string(double(plat::textureMemoryBytes()) / 1e6));
    if (auto postava = gamesObjekty.postavy[size_t(n - 1)]) postava->play();
    spustEfekt(efektDlazdice(n));
    if (n == kDvojityZvuk) {
        // A second sound still waiting from an earlier round is replaced, so at most one is
        // pending.
        plat::timerCancel(gamesZvukTimer);
        gamesZvukTimer = gamesLife.timer(kDruhyZvukMs, gamesSpustZvuk);
    }
}

void gamesSpustZvuk() { spustEfekt("gameSelect_hra" + cislo(kDvojityZvuk) + ".mp3"); }

bool gamesHraTouch(plat::TouchEvent& e) {
    const int n = idDlazdice(e);
    if (n == 0) return true;
    // A release counts only if the same tile saw "began", so a finger that slides in from
    // elsewhere chooses nothing.
    bool& stisk = gamesObjekty.dlazdiceStisk[size_t(n - 1)];
    if (e.phase == plat::Phase::Began) {
        stisk = true;
        ukazStisk(n, true);
    } else if (e.phase == plat::Phase::Cancelled && stisk) {
        stisk = false;
        ukazStisk(n, false);
    } else if (e.phase == plat::Phase::Ended && stisk) {
        stisk = false;
        // The tile is back in its resting look before either outcome, since a game that is not
        // built leaves the screen open.
        ukazStisk(n, false);
        if (hraPostavena(n))
            vyberDlazdici(n);
        else
            ohlasNepostavenou(n);
    }
    return true;
}

void gamesKonecZvuk(const plat::AudioEvent&) {
    vypniHudbu();
    // The screen is closed before the next one starts, so the clean-up cannot touch the groups and
    // sounds of the game. aktualniHra outlives it.
    uklidGames();
    vyberHru(aktualniHra);
}

}  // namespace wordnauts
