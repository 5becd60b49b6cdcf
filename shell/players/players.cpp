/*
 * Runs the players screen, where a stored player or the guest is chosen. spustHru builds the
 * backdrop, the controls and the cards around slot 1, and the touch listeners then turn the row or
 * choose a player. Whichever way a choice is made, it goes through playersVyberHrace, which sets
 * the current slot and its record together. Each way out calls uklidPlayers before starting the
 * next screen, because the screens share g.scena and a later cleanup would wipe what the new one
 * had drawn.
 */
#include "shell/players/players.h"


#include "shell/bursts.h"
#include "shell/players/players_layout.h"
#include "shell/players/players_life.h"
#include "shell/rekordy.h"
#include "shell/screens.h"
#include "shell/sound.h"
#include "shell/button.h"
#include "shell/swipe.h"

namespace wordnauts {

std::array<Pozice, 5> playersPozice;

namespace {

// The guest's slot, one past the five stored players; it has no stored record and uses the
// constant below.
constexpr int kHost = 6;
const ZaznamHrace kZaznamHosta{"Guest", -1, -1, -1};

BackKey playersKlavesa;
Swipe bandSwipe;
plat::ObjPtr playersCerne;  // the black backdrop that fires star bursts

std::shared_ptr<plat::FrameAnim> tlacitko(const Obrazek& f1, const Obrazek& f2, double x, double y,
                                          double meritko, plat::TouchListener touch) {
    return newButton(g.playersOvladani, {f1.snimek(), f2.snimek(), {x, y}, meritko}, std::move(touch));
}

// The scale is set before the width is asked for, so that the right shadow ends exactly at the
// screen's edge at its drawn size.
void stin(const players::Obrazek& o, bool vpravo) {
    auto shadow = plat::newImage(g.playersOvladani, o.file, o.w, o.h);
    shadow->xScale = shadow->yScale = sett_konst;
    shadow->x = vpravo ? sirka - shadow->contentWidth() : 0;
    shadow->y = players::kStinY;
}

// The order of creation is relied on: spustHru finds the band, the swipe area, as child 1 of the
// scene. The backdrop is remembered so that uklidPlayers can take its listener away.
void vytvorScenu() {
    auto cerne = plat::newRect(g.scena, 0, 0, sirka, vyska);
    cerne->fill = {0, 0, 0, 1};
    cerne->setTouchListener(spustParticles);
    playersCerne = cerne;
    const auto& p = players::kPas;
    auto pas = plat::newRect(g.scena, p.x, p.y, p.w, p.h);
    pas->fill = {0, 0, 0, 1};
    plat::newImage(g.scena, players::kPozadi, sirka, vyska);
}

void vytvorOvladani() {
    using namespace players;
    newBackButton(g.playersOvladani, playersBackTouch);
    tlacitko(kGuest1, kGuest2, kGuest.x, kGuest.y, sett_konst, playersGuestTouch);
    stin(kStinLeft, false);
    stin(kStinRight, true);
    tlacitko(kLeft1, kLeft2, kLeft.x, kLeft.y, sett_konst, playersLeftTouch);
    tlacitko(kRight1, kRight2, kRight.x, kRight.y, sett_konst, playersRightTouch);
}

// aktualniHrac must already hold the chosen slot. The record is loaded before the screen is closed
// and the avatars open.
void zvolHrace() {
    playersVyberHrace(aktualniHrac);
    uklidPlayers();
    spustAvatary();
}

}  // namespace

// Made at the first call and never deleted, so the screen's other files can use it without
// depending on the order in which statics are set up.
ScreenLife& playersLife() {
    static ScreenLife& life = *new ScreenLife;
    return life;
}

Oznaceni& playersOznaceni() {
    static Oznaceni& marks = *new Oznaceni;
    return marks;
}

// Slots below 6 are read from the stored players, so 3 loads the third; 6 takes the guest's fixed
// record.
void playersVyberHrace(int slot) {
    udajeHrace = slot < kHost ? vyberHrace(slot) : kZaznamHosta;
    aktualniHrac = slot;
}

// One touch on the band can end in three ways: a movement under 10 is a tap that chooses the
// centre player, one beyond 40 turns the row, and anything between lets the cards settle back.
bool playersVyberTouch(plat::TouchEvent& e) {
    static const SwipeRules rules{
        .turnBeyond = players::kSwipe,
        .tapBelow = players::kTap,
        .follow = playersHybejVyber,
        .previous = playersPosunZpet,
        .next = playersPosunDale,
        .settle = playersPosunNavrat,
        .tap =
            [] {
                // Shows the card's pressed look. A missing card or an unexpected child only skips
                // this; the player is chosen all the same.
                if (auto centre = g.playersKarty->child(players::kStred))
                    if (auto card = std::dynamic_pointer_cast<plat::Group>(centre))
                        if (auto bg = std::dynamic_pointer_cast<plat::FrameAnim>(card->child(0)))
                            bg->showFrame(2);
                zvolHrace();
            },
    };
    return bandSwipe.touch(e, rules);
}

bool playersVedleTouch(plat::TouchEvent& e) {
    // Copied out of the event now, because the action may run when the event is no longer at hand.
    const int slot = e.target ? e.target->tag : 0;
    return oznaceniTouch(e, playersOznaceni(), [slot] {
        aktualniHrac = slot;
        zvolHrace();
    });
}

bool playersLeftTouch(plat::TouchEvent& e) {
    return tlacitkoTouch(e, playersOznaceni(), "button.mp3", playersPosunZpet);
}

bool playersRightTouch(plat::TouchEvent& e) {
    return tlacitkoTouch(e, playersOznaceni(), "button.mp3", playersPosunDale);
}

// The guest skips the avatars and goes straight to the choice of game.
bool playersGuestTouch(plat::TouchEvent& e) {
    return tlacitkoTouch(e, playersOznaceni(), "button.mp3", [] {
        playersVyberHrace(kHost);
        uklidPlayers();
        spustVyberHry();
    });
}

bool playersBackTouch(plat::TouchEvent& e) {
    return heldButtonTouch(e, playersOznaceni(), "button.mp3", [] {
        uklidPlayers();
        spustMain();
    });
}

void playersAddKeyBack() { playersKlavesa.arm(playersKeyBackTouch); }

void playersKeyBackTouch() {
    uklidPlayers();
    spustMain();
}

// Each opening starts with slot 1 in the centre, whoever was chosen before. The spoken greeting
// comes only on the first visit, kept in prvniNavsteva[1].
void spustHru() {
    playersLife().begin();
    playersOznaceni().vymaz();
    bandSwipe.reset();
    aktualniHrac = 1;
    for (size_t i = 0; i < playersPozice.size(); ++i)
        playersPozice[i] = {players::kMistaKaret[i].x, players::kMistaKaret[i].y};

    vytvorScenu();
    vytvorOvladani();
    playersVytvorKategorie(aktualniHrac);
    // Attached once the cards exist, since a swipe moves them and a tap looks for the centre one.
    g.scena->child(1)->setTouchListener(playersVyberTouch);

    plat::print("Texture memory used: " + std::to_string(plat::textureMemoryBytes()) + " bytes");
    playersAddKeyBack();

    if (prvniNavsteva[1]) {
        spustMluveni(players::kUvod);
        prvniNavsteva[1] = false;
    }
}

// Input and pending moves are shut off first and the groups emptied last, so nothing can reach a
// card that is already gone.
void uklidPlayers() {
    vypniMluvenyZvuk();
    playersKlavesa.disarm();
    nulujPocitadlo();
    if (playersCerne) playersCerne->setTouchListener({});
    playersCerne.reset();
    playersZrusPohyby();
    playersLife().end();
    playersOznaceni().vymaz();
    bandSwipe.reset();
    vyprazdni(g.playersKarty);
    vyprazdni(g.playersOvladani);
    vyprazdni(g.playersDialog);
    vyprazdni(g.scena);
}

}  // namespace wordnauts
