// The blinking lights and the cars, and the win with its convoy and siren.
#include "games/frame/ramec.h"
#include "games/hra4/hra4.h"
#include "games/hra4/hra4_hodnoty.h"
#include "games/hra4/hra4_pravidla.h"
#include "shell/bursts.h"
#include "shell/prechody.h"
#include "shell/sound.h"
#include "shell/state.h"

namespace wordnauts {

using namespace hra4hodnoty;

namespace {

constexpr size_t kPrvniAuto = 2;  // children 3 to 8 of hra4Animace

plat::SpritePtr vytvorSvetla(const Svetla& s) {
    auto sprite = hra4Sprity->newSpriteGroup(hra4Animace, s.sada);
    sprite->yScale = kSvetlaMeritkoY;
    sprite->prepare(s.sada);
    // Centred so that its top-left corner lies at the place.
    sprite->x = s.x + sprite->contentWidth() / 2;
    sprite->y = s.y + sprite->contentHeight() / 2;
    sprite->play();
    return sprite;
}

void jed(size_t i) {
    auto& a = hra4.auta.at(i);
    const Auto& radek = kAuta.at(i);
    hra4.autaTrans.at(i) = hra4Game.life().transitionTo(a.obrazek, naX(a.x1), dobaJizdy(radek), plat::Easing::Linear,
                                                        hra4KonecTrans, zpozdeniJizdy(radek));
}

}  // namespace

void hra4VytvorAnimace() {
    vytvorSvetla(kCarky);
    vytvorSvetla(kTecky);
    for (size_t i = 0; i < kAuta.size(); ++i) {
        const Auto& radek = kAuta[i];
        Hra4Auto a;
        a.obrazek = plat::newImage(hra4Animace, radek.obrazek, radek.w, radek.h);
        a.obrazek->xScale = a.obrazek->yScale = radek.meritko;
        a.obrazek->x = radek.x0;
        a.obrazek->y = radek.y;
        a.ID = int(i) + 1;
        a.obrazek->tag = a.ID;
        a.x0 = radek.x0;
        a.x1 = radek.x1;
        a.obrazek->setTouchListener(hra4Game.life().guard(hra4AutoTouch));
        hra4.auta.push_back(a);
    }
    for (size_t i = 0; i < hra4.auta.size(); ++i) jed(i);
}

bool hra4AutoTouch(plat::TouchEvent& e) {
    return holdFocusTouch(e, [] {
        spustVolnyZvuk("hra4_auto" + std::to_string(plat::randomInt(1, kZvukuAuta)) + ".mp3");
    });
}

void hra4KonecTrans(const plat::ObjPtr& car) {
    for (size_t i = 0; i < hra4.auta.size(); ++i) {
        if (hra4.auta[i].obrazek != car) continue;
        car->x = hra4.auta[i].x0;
        jed(i);
    }
}

void hra4UklidWin() {
    for (auto& t : hra4.autaTrans) {
        plat::transitionCancel(t);
        t.reset();
    }
    for (size_t n = hra4Animace->numChildren(); n > kPrvniAuto; --n)
        hra4Animace->remove(hra4Animace->child(n - 1));
    hra4.auta.clear();
    hra4VytvorWin();
}

void hra4VytvorWin() {
    std::vector<plat::FramePicture> snimky;
    for (int n = 1; n <= kKonvojSnimku; ++n)
        snimky.push_back({"hra4WinAnim" + std::to_string(n) + ".png", kKonvojW, kKonvojH});
    hra4.konvoj = plat::newFrameAnim(hra4Animace, snimky);
    hra4.konvoj->x = kKonvojX;
    hra4.konvoj->y = kKonvojY;
    hra4.konvoj->loop();
    winParticles();
    spustMluveni("potlesk.mp3", {}, true);
    spustEfekt("hra4_sirena.mp3", hra4Game.life().sound(hra4WinOpakZvuk));
    hra4.aktTrans = hra4Game.life().transitionTo(hra4.konvoj, naX(kKonvojCilX), kKonvojMs, plat::Easing::Linear,
                                                [](const plat::ObjPtr&) { hra4WinZastavZvuk(); });
    if (hra4.pozadi) hra4.pozadi->setTouchListener(hra4Game.life().guard(hra4OpakTouch));
}

void hra4WinOpakZvuk(const plat::AudioEvent& e) {
    // The siren loops while it ends by itself; stopped, it stays silent.
    if (!e.completed || !zvukEfekt || e.handle != zvukEfekt) return;
    plat::playSound(zvukEfekt, zvukEfektChannel, hra4Game.life().sound(hra4WinOpakZvuk));
}

void hra4WinZastavZvuk() {
    if (plat::isChannelPlaying(zvukEfektChannel)) vypniEfektZvuk();
    hra4.timer = hra4Game.life().timer(kOdchodMs, hra4OpakHru);
}

// Leaving 2000 ms after the convoy: the usual back path, which releases the factory.
void hra4OpakHru() { hra4Game.back(); }

// A tap on the win background leaves at once, silently, and keeps the factory for the next
// start of the game.
bool hra4OpakTouch(plat::TouchEvent& e) {
    return holdFocusTouch(e, [] {
        uklidHru4();
        GameSkeleton::exitToSelection();
    });
}

}  // namespace wordnauts
