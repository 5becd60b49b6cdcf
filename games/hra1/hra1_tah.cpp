// A turn: the spoken target, the repeat controls, the card taps and their judging.
#include "shell/prechody.h"
#include "games/frame/ramec.h"
#include "games/hra1/hra1.h"
#include "games/hra1/hra1_hodnoty.h"
#include "shell/bursts.h"
#include "shell/slova.h"
#include "shell/sound.h"
#include "shell/state.h"

namespace wordnauts {

using namespace hra1hodnoty;

namespace {

void schovejJiskry() {
    if (!hra1.opakJiskry) return;
    hra1.opakJiskry->prepare("hra1OpakJiskry");
    hra1.opakJiskry->isVisible = false;
}


}  // namespace

// Starts a turn: draws the target among the cards still shown, says it and lets the child answer.
// When nothing is left to draw, the touches stay as they were.
void hra1SpustSlovo() {
    if (hra1.karty.empty()) return;
    hra1.hledane = hra1.nahodnaKarta();
    if (hra1.hledane == 0) return;
    rekniSlovo(hra1.slova[size_t(hra1.hledane - 1)]);
    hra1NastavButt(true);
}

// Switches all answering controls together: the cards, the repeat button and the repeat figure.
// The aliens keep their own listeners.
void hra1NastavButt(bool on) {
    for (auto& k : hra1.karty) {
        const int id = k.ID;
        // The listener keeps the card's number, not its address, and hra1KartaTouch looks the card
        // up when its action runs. A card already cleared gets no listener even when the others
        // are switched on.
        if (on && !k.zmizeno)
            k.skupina->setTouchListener(
                hra1Game.life().guard([id](plat::TouchEvent& e) { return hra1KartaTouch(e, id); }));
        else
            k.skupina->setTouchListener({});
    }
    if (hra1.opakButton) hra1.opakButton->setTouchListener(on ? plat::TouchListener(hra1OpakTouch) : nullptr);
    if (hra1.opakTelo) hra1.opakTelo->setTouchListener(on ? plat::TouchListener(hra1OpakUfoTouch) : nullptr);
    if (!on && hra1.opakButton) {
        // Switched off under a finger: the repeat button lets its touch go and looks unpressed.
        hra1.znacky.vymaz();
        letGo(hra1.opakButton, hra1.znacky);
    }
}

bool hra1KartaTouch(plat::TouchEvent& e, int id) {
    return holdFocusTouch(e, [id] {
        if (auto* k = hra1.karta(id)) hra1KontrolaOdpovedi(*k);
    });
}

bool hra1OpakTouch(plat::TouchEvent& e) {
    return heldButtonTouch(e, hra1.znacky, nullptr, hra1Opakuj);
}

bool hra1OpakUfoTouch(plat::TouchEvent& e) { return holdFocusTouch(e, hra1Opakuj); }

// Shared by the repeat button and the repeat figure. Before the first target is drawn hledane is
// 0, which would index before the start of slova.
void hra1Opakuj() {
    if (hra1.hledane < 1) return;
    rekniSlovo(hra1.slova[size_t(hra1.hledane - 1)], hra1Game.life().sound(hra1OpakZvukEnd));
    if (hra1.opakJiskry) {
        hra1.opakJiskry->isVisible = true;
        hra1.opakJiskry->play();
    }
}

void hra1OpakZvukEnd(const plat::AudioEvent& e) {
    // A word cut short leaves the sparkles as they are; they go with the next repeat or praise
    // that plays to its end.
    if (e.completed) schovejJiskry();
}

bool hra1UfoTouch(plat::TouchEvent& e) {
    // The cast gives a pointer that the action holds on to, so the alien stays valid until it
    // runs. Its name is the sheet set given in hra1NovyAlien, which is what prepare needs.
    auto alien = std::dynamic_pointer_cast<plat::SpriteGroup>(e.target);
    return holdFocusTouch(e, [alien] {
        spustVolnyZvuk("mainAlien" + std::to_string(plat::randomInt(1, kZvukuAliena)) + ".mp3");
        if (!alien) return;
        alien->prepare(alien->name);
        alien->play();
    });
}

void hra1KontrolaOdpovedi(Hra1Karta& card) {
    // Touches go off before judging, so a second tap cannot be judged in the same turn. A wrong
    // card turns them on again at once; after a right one they stay off until hra1SpustSlovo
    // starts the next turn.
    hra1NastavButt(false);
    // Any card that shows the spoken word is right: a short pool can put a word on two cards.
    const auto* hledana = hra1.karta(hra1.hledane);
    if (!hledana || card.slovo != hledana->slovo) {
        spustEfekt("globalKO.mp3");
        hra1.body.chyba();
        hra1NastavButt(true);
        return;
    }
    // Marked before the fade starts, since the next draw and the bingo test read this flag and not
    // the card's visibility.
    card.zmizeno = true;
    hra1NovyAlien(card);
    hra1Game.life().transitionTo(card.skupina, naAlfu(0), kMizeniKartyMs, plat::Easing::InOutQuad,
                        hra1ZmizelaKarta);
    spustVolnyZvuk("hra1_zmiz.mp3");
    spustPochvalu(hra1Game.life().sound(hra1KonecPochvaly));
    // This sound's end carries the game on, to the next word or the bingo. The end of the praise
    // only hides the sparkles.
    spustEfekt("hra1_OK.mp3", hra1Game.life().sound(hra1KonecZvukHvezdy));

    auto& h = *hra1.hvezdy;
    const auto& s = *card.skupina;
    // The figure is placed by its centre.
    h.x = s.x + s.contentWidth() / 2 + kHvezdyPosunX;
    h.y = s.y + s.contentHeight() / 2;
    h.isVisible = true;
    h.alpha = 1;
    h.prepare("bingoHvezdy");
    h.play();
    // The same figure is used for every right answer, so an earlier fade must stop before a new
    // one takes it over.
    plat::transitionCancel(hra1.hvezdyPrechod);
    hra1.hvezdyPrechod = hra1Game.life().transitionTo(hra1.hvezdy, naAlfu(0), kMizeniHvezdMs, plat::Easing::OutQuad);

    hra1PrictiBody();
}

void hra1NovyAlien(const Hra1Karta& card) {
    const std::string sada = "hra1Alien" + std::to_string(plat::randomInt(1, kAlienu));
    auto a = hra1AlienSprity->newSpriteGroup(g.alieny, sada);
    a->xScale = a->yScale = hra_konst;
    a->prepare(sada);
    const auto& s = *card.skupina;
    // Sets the alien into the card's lower right corner, using scaled sizes. A card at x 100 and
    // 200 wide with an alien 80 wide gives 100 + 200 - 80 = 220.
    a->x = s.x + s.contentWidth() - a->contentWidth();
    a->y = s.y + s.contentHeight() - a->contentHeight();
    a->play();
    a->name = sada;
    a->setTouchListener(hra1Game.life().guard(hra1UfoTouch));
}

void hra1ZmizelaKarta(const plat::ObjPtr& card) { card->isVisible = false; }

void hra1KonecPochvaly(const plat::AudioEvent& e) {
    if (e.completed) schovejJiskry();
}

void hra1KonecZvukHvezdy(const plat::AudioEvent& e) {
    // A chime that was cut off starts no new turn, so stopping the sounds does not push the game
    // forward.
    if (!e.completed) return;
    // The fade may outlast the chime; it must not dim the next right card's stars.
    plat::transitionCancel(hra1.hvezdyPrechod);
    hra1.hvezdy->isVisible = false;
    hra1.hvezdy->alpha = 1;
    const int cara = hra1ZjistiBingo();
    if (cara == 0)
        hra1SpustSlovo();
    else
        hra1Bingo(cara);
}

int zjistiBingo(const std::array<bool, 16>& vycisteno) {
    // Tests one line of the grid from a first index and a step. Row 2 starts at 4 with step 1 (4,
    // 5, 6, 7); column 3 starts at 2 with step 4 (2, 6, 10, 14).
    auto plny = [&](int prvni, int krok) {
        for (int i = 0; i < kSloupcu; ++i)
            if (!vycisteno[size_t(prvni + i * krok)]) return false;
        return true;
    };
    int vysledek = 0;
    for (int r = 1; r <= kRadku && vysledek == 0; ++r)
        if (plny((r - 1) * kSloupcu, 1)) vysledek = 10 + r;
    // Returns at once, overriding any row found above. If one card completes both row 2 and column
    // 3, the result is 23, not 12.
    for (int c = 1; c <= kSloupcu; ++c)
        if (plny(c - 1, kSloupcu)) return 20 + c;
    return vysledek;
}

int hra1ZjistiBingo() {
    std::array<bool, 16> vycisteno{};
    // Placed by card number, so the numbers must stay within 1 to 16. A place without a card
    // counts as not cleared.
    for (const auto& k : hra1.karty) vycisteno[size_t(k.ID - 1)] = k.zmizeno;
    return zjistiBingo(vycisteno);
}

}  // namespace wordnauts
