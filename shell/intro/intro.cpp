/*
 * Plays the opening scene as a chain of sounds, timers and animations. spustIntro builds the
 * scene, and introInicAnim starts the waves, the sun, the clouds and the first figures; from there
 * the end of a spoken line brings in the next figure or starts the next line, with a short pause
 * after a figure appears. The last line or a tap leads to uklidIntro, which takes the run apart
 * and sets a splash timer that opens the main menu.
 */
#include "shell/intro/intro.h"

#include <array>
#include <string>

#include "shell/intro/intro_scene.h"
#include "shell/prechody.h"
#include "shell/screen.h"
#include "shell/screens.h"
#include "shell/state.h"
#include "shell/button.h"

namespace wordnauts {

namespace {

plat::FactoryRef introSprFac;
plat::TransitionRef introSlunceTrans, introMrakyTrans;
std::array<plat::TransitionRef, 4> introVlnyTrans;  // entry k-1 for strip k
std::array<int, 4> introVlnySmer{};
plat::SoundRef introPtakZvuk, introZvukDoprovodne, introZvukHlavni;
int introPtakZvukChannel = 0, introZvukDoprovodneChannel = 0, introZvukHlavniChannel = 0;
plat::TimerRef introTimer;
plat::TimerRef introSplashTimer;

plat::ObjPtr introSlunce, introMraky;
std::array<plat::SpritePtr, 4> introFigury;  // by intro::Figura
Oznaceni introOznaceni;  // the background, between a touch and its release

// Callbacks made after the intro has been cleaned up do nothing.
ScreenLife& introLife = *new ScreenLife;
// The splash between the intro's clean-up and the main menu is a run of its own.
ScreenLife& introSplashLife = *new ScreenLife;

// A one-off clip of the intro on a free channel of its own; the handle replaces the last one.
void introHraj(const std::string& file, plat::SoundRef& handle, int& channel,
               plat::AudioCallback onEnd = {}) {
    handle = plat::loadSound(file);
    channel = plat::playSound(handle, 0, std::move(onEnd));
}

// Stops the clip before releasing it and then empties the handle, so a second call for the same
// clip does nothing. Channel 0 means there is nothing to stop.
void introZastav(plat::SoundRef& handle, int channel) {
    if (!handle) return;
    if (channel > 0) plat::stopChannel(channel);
    plat::releaseSound(handle);
    handle.reset();
}

void introPrehraj(intro::Figura which) {
    const auto& figure = introFigury[size_t(which)];
    if (!figure) return;
    figure->prepare(figure->name);
    figure->play();
}

void introCekej(void (*next)()) {
    introTimer = introLife.timer(intro::kPauzaPredHlaskou, next);
}

plat::AudioCallback introNaKonci(void (*next)(const plat::AudioEvent&)) {
    return introLife.sound(next);
}

// Moves one strip 45 units in its current direction; introZmenSmerVln then flips the direction and
// calls this again, so the strip swings between two places. Strip 1 starts at -64 with +1, goes to
// -19 and then back to -64. The tag must be 1 to 4, as tag - 1 indexes both arrays.
void introPosunVlnu(const plat::ObjPtr& strip) {
    const int id = strip->tag;
    plat::TweenParams p;
    p.time = intro::kVlnaCas;
    p.onComplete = introZmenSmerVln;
    introVlnyTrans[size_t(id - 1)] =
        introLife.transitionTo(strip, naX(strip->x + intro::kVlnaKrok * introVlnySmer[size_t(id - 1)]),
                           std::move(p));
}

// Gives null when the factory or the sheet set is missing. The slot in introFigury then stays
// empty and introPrehraj skips it, so the intro runs on without that figure.
plat::SpritePtr introVytvorPostavu(const intro::Postava& p) {
    if (!introSprFac) return nullptr;
    auto figure = introSprFac->newSpriteGroup(g.introAnimGroup, p.name);
    if (!figure) {
        plat::print(std::string("intro: no sheet set ") + p.name);
        return nullptr;
    }
    figure->name = p.name;
    figure->prepare(p.name);
    // Placed by its top-left corner: its reference point is its centre.
    figure->x = p.x + figure->contentWidth() / 2;
    figure->y = p.y + figure->contentHeight() / 2;
    return figure;
}

void introPostavScenu() {
    for (const auto& o : intro::kPozadi) {
        auto img = plat::newImage(g.scena, o.picture, o.w, o.h);
        if (o.centred) img->setReferencePoint(plat::RefPoint::Center);
        img->x = o.x;
        img->y = o.y;
        if (o.role == intro::Role::Pozadi) img->setTouchListener(introSkipTouch);
        if (o.role == intro::Role::Slunce) introSlunce = img;
        if (o.role == intro::Role::Mraky) introMraky = img;
    }
    for (const auto& p : intro::kPostavy) {
        // A strip is told from a figure by its number alone, and the loop must go on before the
        // figure slot is written: a strip's Zadna has the value 4, one past the last slot.
        if (p.vlna > 0) {
            auto strip = plat::newImage(g.introAnimGroup, p.name, intro::kVlnaW, intro::kVlnaH);
            strip->x = p.x;
            strip->y = p.y;
            strip->tag = p.vlna;
            introVlnySmer[size_t(p.vlna - 1)] = p.smer;
            continue;
        }
        introFigury[size_t(p.figura)] = introVytvorPostavu(p);
    }
}

}  // namespace

void spustIntro() {
    // A splash still waiting from an earlier run must not open the main menu over the new intro.
    introSplashLife.end();
    introLife.begin();
    introOznaceni.vymaz();
    introSprFac = plat::newSpriteFactory({intro::kListy.begin(), intro::kListy.end()});
    introPostavScenu();
    introInicAnim();
}

void introInicAnim() {
    plat::TweenParams sun;
    sun.time = intro::kSlunceCas;
    introSlunceTrans = introLife.transitionTo(introSlunce, naRotaci(intro::kSlunceUhel), sun);
    plat::TweenParams clouds;
    clouds.time = intro::kMrakyCas;
    // The clouds drift 80 units to the left, from 70 to -10, once; the sun's half turn is not
    // repeated either.
    introMrakyTrans =
        introLife.transitionTo(introMraky, naX(introMraky->x - intro::kMrakyPosun), clouds);

    for (const auto& child : g.introAnimGroup->children())
        if (child->tag > 0) introPosunVlnu(child);  // the wave strips carry their number

    introPrehraj(intro::Figura::Ptak);
    introHraj("introPtak.ogg", introPtakZvuk, introPtakZvukChannel);
    introPrehraj(intro::Figura::LabutLeva);
    introHraj("introLabutUp.ogg", introZvukDoprovodne, introZvukDoprovodneChannel);
    introCekej(introPrectiPrvniZvuk);
}

void introZmenSmerVln(const plat::ObjPtr& strip) {
    int& smer = introVlnySmer[size_t(strip->tag - 1)];
    smer = -smer;
    introPosunVlnu(strip);
}

// First link of the spoken chain. Each line passes the next step as its end callback, made through
// introLife so that it does nothing once the run is over.
void introPrectiPrvniZvuk() {
    introHraj("introHlaska1.ogg", introZvukHlavni, introZvukHlavniChannel,
              introNaKonci(introUkazDruhouLabut));
}

void introUkazDruhouLabut(const plat::AudioEvent& e) {
    // A line that was stopped also ends, but must not bring in the next figure. The later steps of
    // the chain test the same thing.
    if (!e.completed) return;
    introPrehraj(intro::Figura::LabutPrava);
    // Takes over the handle and channel of the first swan's clip, so from here clean-up stops this
    // newer clip.
    introHraj("introLabutUp.ogg", introZvukDoprovodne, introZvukDoprovodneChannel);
    introCekej(introPrectiDruhyZvuk);
}

void introPrectiDruhyZvuk() {
    introHraj("introHlaska2.ogg", introZvukHlavni, introZvukHlavniChannel,
              introNaKonci(introUkazOpici));
}

void introUkazOpici(const plat::AudioEvent& e) {
    if (!e.completed) return;
    introPrehraj(intro::Figura::Opice);
    introHraj("introOpiceDown.ogg", introZvukDoprovodne, introZvukDoprovodneChannel);
    introCekej(introPrectiOpiceZvuk);
}

void introPrectiOpiceZvuk() {
    introHraj("introHlaska3.ogg", introZvukHlavni, introZvukHlavniChannel,
              introNaKonci(introPrectiOpiceZvuk2));
}

void introPrectiOpiceZvuk2(const plat::AudioEvent& e) {
    if (!e.completed) return;
    introHraj("introHlaska4.ogg", introZvukHlavni, introZvukHlavniChannel,
              introNaKonci(uklidIntroZvuk));
}

// Natural end of the intro, after the fourth line. The line's handle is emptied here, so the same
// release inside uklidIntro finds nothing left to do.
void uklidIntroZvuk(const plat::AudioEvent& e) {
    if (!e.completed) return;
    introZastav(introZvukHlavni, introZvukHlavniChannel);
    uklidIntro();
}

bool introSkipTouch(plat::TouchEvent& e) { return oznaceniTouch(e, introOznaceni, uklidIntro); }

void uklidIntro() {
    if (!introLife.alive()) return;  // a second end (tap and last line at once) changes nothing
    // The splash goes up before the scene is emptied, and in a group of its own that the emptying
    // below leaves alone, so it covers the change.
    plat::newImage(g.splashGroup, "Default-Landscape.png", sirka, vyska);

    introTimer.reset();

    introZastav(introPtakZvuk, introPtakZvukChannel);
    introZastav(introZvukDoprovodne, introZvukDoprovodneChannel);
    introZastav(introZvukHlavni, introZvukHlavniChannel);
    // Ended after the sounds are stopped and before the objects go, so no late step of a wave or
    // line works on a scene that has been emptied.
    introLife.end();
    introMrakyTrans.reset();
    introSlunceTrans.reset();
    introVlnyTrans = {};

    vyprazdni(g.introAnimGroup);
    vyprazdni(g.scena);
    introSlunce.reset();
    introMraky.reset();
    // These handles would otherwise keep the figures alive after their group was emptied.
    introFigury = {};

    // The sheets go last, once the figures made from them have been taken out of the group.
    if (introSprFac) introSprFac->dispose();
    introSprFac.reset();

    // introLife has ended by now, so the splash timer needs a run that is still open.
    introSplashLife.begin();
    introSplashTimer = introSplashLife.timer(intro::kSplashCas, [] { introSpustReklamu({}); });
}

// Ends the splash run and removes its picture before the menu is built. The event is not used,
// which is why the timer above can pass an empty one.
void introSpustReklamu(const plat::TimerEvent&) {
    introSplashLife.end();
    introSplashTimer.reset();
    vyprazdni(g.splashGroup);
    spustMain();
}

}  // namespace wordnauts
