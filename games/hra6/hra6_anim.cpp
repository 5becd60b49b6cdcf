// The dog in the corner and the saucer that beams an alien down, without end.
#include "games/hra6/hra6.h"

#include "shell/prechody.h"
#include "shell/sound.h"

namespace wordnauts {

namespace {

constexpr double kPesX = 927, kPesY = 500;
constexpr double kPesZakladMs = 3000;
// The random part is 1 to 2000 ms, so the dog moves again after 3001 to 5000 ms.
constexpr int kPesNahodaMs = 2000;
constexpr std::array<const char*, 3> kPesSady{"hra6PesJazyk", "hra6PesStek", "hra6PesMrkani"};
constexpr double kPaprsekX = 420, kPaprsekY = 140, kPaprsekW = 225, kPaprsekH = 490;
constexpr double kUfonX = 482, kUfonY = 105, kUfonDoleY = 460, kUfonW = 82, kUfonH = 159;
constexpr double kTalirX = 1115, kTalirY = 25, kTalirW = 284, kTalirH = 178;
constexpr double kNadX = 388, kNadY = 55, kPrycX = -388, kPrycY = 25;
constexpr double kPriletMs = 7000, kOdletMs = 5000, kSestupMs = 500, kPaprsekMs = 2000;
constexpr double kTalirZakladMs = 5000;
constexpr int kTalirNahodaMs = 6000;

void naplanujPsa() {
    hra6.pesTimer = hra6Game.life().timer(kPesZakladMs + plat::randomInt(1, kPesNahodaMs), hra6AnimPes);
}

// The saucer's steps follow one another, so one timer and one transition handle are enough for the
// whole cycle.
void naplanujTalir(double ms, void (*dalsi)()) { hra6.talirTimer = hra6Game.life().timer(ms, dalsi); }

void presun(const plat::ObjPtr& obj, plat::TweenProps cil, double ms,
            std::function<void(const plat::ObjPtr&)> onEnd) {
    hra6.aktTrans = hra6Game.life().transitionTo(obj, cil, ms, plat::Easing::Linear, std::move(onEnd));
}

}  // namespace

void hra6VytvorAnimace() {
    // Without a factory the dog is left out and the rest of the scene still runs.
    hra6.pes = hra6Game.factory(0) ? hra6Game.factory(0)->newSpriteGroupAll(g.hryHorni) : nullptr;
    if (hra6.pes) {
        hra6.pes->xScale = hra6.pes->yScale = hra_konst;
        hra6.pes->prepare("hra6PesMrkani");
        hra6.pes->x = kPesX;
        hra6.pes->y = kPesY;
    }
    std::vector<plat::FramePicture> snimky;
    for (int i = 1; i <= 6; ++i)
        snimky.push_back({"hra6Paprsek" + std::to_string(i) + ".png", kPaprsekW, kPaprsekH});
    hra6.paprsek = plat::newFrameAnim(g.hryHorni, std::move(snimky));
    hra6.paprsek->xScale = hra6.paprsek->yScale = hra_konst;
    hra6.paprsek->x = kPaprsekX;
    hra6.paprsek->y = kPaprsekY;
    hra6.paprsek->isVisible = false;
    hra6.ufon = plat::newImage(g.hryHorni, "hra6Ufon.png", kUfonW, kUfonH);
    hra6.ufon->xScale = hra6.ufon->yScale = hra_konst;
    hra6.ufon->x = kUfonX;
    hra6.ufon->y = kUfonY;
    hra6.ufon->isVisible = false;
    hra6.talir = plat::newImage(g.hryHorni, "hra6Talir.png", kTalirW, kTalirH);
    hra6.talir->xScale = hra6.talir->yScale = hra_konst;
    hra6.talir->x = kTalirX;
    hra6.talir->y = kTalirY;
    naplanujPsa();
    naplanujTalir(kTalirZakladMs + plat::randomInt(1, kTalirNahodaMs), hra6SpustAnimTalir);
}

void hra6AnimPes() {
    // randomInt includes both ends, so 1 to 3 becomes index 0 to 2.
    const char* sada = kPesSady[size_t(plat::randomInt(1, int(kPesSady.size())) - 1)];
    if (hra6.pes) {
        hra6.pes->prepare(sada);
        hra6.pes->play();
    }
    // Converted to a string because comparing two char pointers would compare addresses, not text.
    // The sound does not depend on the sprite being there.
    if (std::string(sada) == "hra6PesStek") spustEfekt("hra2_steknuti.mp3");
    // The timer fires once, so each call must arm the next one.
    naplanujPsa();
}

// Starts one visit: 7000 ms flying in, 2000 for the beam, 500 for the alien's descent, 2000 for
// the beam's way back and 5000 flying off, 16.5 seconds in all. Each step starts the next from its
// timer or its transition's end, so a step that fails to do so stops the saucer for good.
void hra6SpustAnimTalir() { presun(hra6.talir, naPolohu(kNadX, kNadY), kPriletMs, hra6AnimPaprsek); }

void hra6AnimPaprsek(const plat::ObjPtr&) {
    hra6.paprsek->isVisible = true;
    hra6.paprsek->playForward();
    // The next step waits a fixed time and does not ask whether the beam's frames have finished.
    naplanujTalir(kPaprsekMs, hra6AnimUfon);
}

void hra6AnimUfon() {
    hra6.ufon->isVisible = true;
    // The transition starts from the current values, so alpha must be 0 here for the alien to fade
    // in. From the second visit on it would otherwise still be 1.
    hra6.ufon->alpha = 0;
    plat::TweenProps cil = naY(kUfonDoleY);
    cil.alpha = 1;
    presun(hra6.ufon, cil, kSestupMs, hra6AnimPaprsek2);
}

// The alien stays visible below while the beam runs back and the saucer leaves; hra6AnimInic hides
// it.
void hra6AnimPaprsek2(const plat::ObjPtr&) {
    hra6.paprsek->playBackward();
    naplanujTalir(kPaprsekMs, hra6AnimTalirZpet);
}

void hra6AnimTalirZpet() {
    hra6.paprsek->isVisible = false;
    presun(hra6.talir, naPolohu(kPrycX, kPrycY), kOdletMs, hra6AnimInic);
}

// Puts the saucer back at its starting place on the right, having left on the left, and lifts the
// hidden alien to its upper position. The next visit begins after a pause of 5001 to 11000 ms.
void hra6AnimInic(const plat::ObjPtr&) {
    hra6.talir->x = kTalirX;
    hra6.talir->y = kTalirY;
    hra6.ufon->isVisible = false;
    hra6.ufon->y = kUfonY;
    hra6.aktTrans.reset();
    naplanujTalir(kTalirZakladMs + plat::randomInt(1, kTalirNahodaMs), hra6SpustAnimTalir);
}

}  // namespace wordnauts
