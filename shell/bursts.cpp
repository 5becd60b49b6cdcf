/*
 * Throws short bursts of stars, either where a touch begins or at random points during a timed
 * celebration. Both paths end in nastavEfekt, which builds one self-destroying emitter per burst.
 * The shared pocitadlo names the emitters and also decides when the star type is registered, so
 * resetting it affects both. winParticlesTimer holds the one running celebration, and
 * obnovujParticles hands the elapsed time of a frame on to the particle system.
 */
#include "shell/bursts.h"

#include <string>

namespace wordnauts {

// Suffix of the next emitter's name and mark of the first burst in one: at 0 the next burst is
// "E0" and registers the star type, at 3 it is "E3" and relies on the earlier registration.
int pocitadlo = 0;
plat::particles::TypeProps efektParametry;
plat::TimerRef winParticlesTimer;

namespace {

namespace particles = plat::particles;

const char* const kTypHvezd = "Test1";

const particles::TypeProps kHvezdy{
    .pictures = {"hvezda1.png", "hvezda2.png", "hvezda3.png", "hvezda4.png", "hvezda5.png",
                 "hvezda6.png"},
    .imageW = 70,
    .imageH = 70,
    .velocityStart = 300,
    .velocityChange = -0.5,
    .killOutsideScreen = false,
    .lifeTime = 500,
    .alphaStart = 0.5,
    .fadeInSpeed = 1,
    .fadeOutDelay = 100,
    .fadeOutSpeed = -0.75,
    .scaleStart = 1,
    .scaleOutDelay = 1,
    .scaleOutSpeed = -1,
    .emissionShape = 3,
    .emissionRadius = 5,
    .faceEmitter = true,
};

// Twenty stars a second for 1500 ms makes about 30 stars in a burst.
constexpr double kHvezdZaSekundu = 20, kDelkaVytryskuMs = 1500;
constexpr double kOkrajOslavy = 100, kPeriodaOslavyMs = 500;
// With a burst every 500 ms, 30 of them make a celebration of about 15 seconds.
constexpr int kVytryskuOslavy = 30;

}  // namespace

void nastavEfekt(double x, double y) {
    const std::string emitter = "E" + std::to_string(pocitadlo);
    // A name still in use leaves the older emitter, which then starts again where it stands.
    particles::createEmitter(emitter, x, y, 0, /*visible=*/false, /*loop=*/false,
                             /*autoDestroy=*/true);
    efektParametry = kHvezdy;
    // The type has to exist before it is attached below. After nulujPocitadlo the next burst comes
    // through here again and registers it anew.
    if (pocitadlo == 0) particles::createParticleType(kTypHvezd, efektParametry);
    particles::attachParticleType(emitter, kTypHvezd, kHvezdZaSekundu, kDelkaVytryskuMs, 0);
    // Started last, once the emitter has a type to emit.
    particles::startEmitter(emitter);
    ++pocitadlo;
}

bool spustParticles(plat::TouchEvent& e) {
    // Only the start of a touch makes a burst; moving or lifting the finger adds none, though the
    // touch still counts as handled.
    if (e.phase == plat::Phase::Began) nastavEfekt(e.x, e.y);
    return true;
}

void winParticles() {
    // A second celebration replaces the first rather than leaving a timer nobody can stop.
    nulujTimerParticles();
    winParticlesTimer = plat::timerStart(
        kPeriodaOslavyMs, [](const plat::TimerEvent&) { winParticlesSpust(); }, kVytryskuOslavy);
}

void winParticlesSpust() {
    const int okraj = int(kOkrajOslavy);
    // The margin is taken off both ends: on a stage 1024 wide, x falls between 100 and 924. The
    // stage must measure more than 200 each way, or the bounds would cross.
    const int x = plat::randomInt(okraj, int(plat::stageContentWidth()) - okraj);
    const int y = plat::randomInt(okraj, int(plat::stageContentHeight()) - okraj);
    nastavEfekt(x, y);
}

void nulujTimerParticles() {
    // The check lets this be called when no celebration runs, as winParticles does on its first
    // use.
    if (winParticlesTimer) plat::timerCancel(winParticlesTimer);
    winParticlesTimer.reset();
}

void nulujPocitadlo() { pocitadlo = 0; }

void obnovujParticles(const plat::FrameEvent& e) { plat::particles::update(e.elapsed); }

void nastavStavEfektu() {
    pocitadlo = 0;
    efektParametry = {};
    winParticlesTimer.reset();
}

}  // namespace wordnauts
