/*
 * Puts the app's global state at its load values and then starts the first screen. loadMainModule
 * runs the two halves in a fixed order: pripravHlavniModul registers the sheets and sets up
 * groups, sound and game state, and main goes on to use them. Assigning every value afresh, rather
 * than relying on static initialisers, is what lets the module be loaded again within one process.
 */
#include "shell/app_main.h"

#include "platform/files.h"
#include "platform/platform.h"
#include "sheets/catalogue.h"
#include "shell/game_hooks.h"
#include "shell/bursts.h"
#include "shell/info/info.h"
#include "shell/rekordy.h"
#include "shell/screens.h"
#include "shell/settings/settings.h"
#include "shell/slova.h"
#include "shell/sound.h"
#include "shell/state.h"

namespace wordnauts {

namespace {

constexpr int kRezervovaneKanaly = 3;

// Nothing ever marks an error handled, so every run-time error gets the platform's default.
std::optional<bool> chybaOsetrena;

bool myUnhandledErrorListener(const plat::ErrorEvent&) { return chybaOsetrena.value_or(false); }

}  // namespace

void loadMainModule() {
    pripravHlavniModul();
    main();
}

void pripravHlavniModul() {
    registrujKatalog();

    vytvorSkupiny(&Skupiny::scena, &Skupiny::hryHorni);
    nastavSdilenyStav();
    nastavStavInfo();
    nastavStavSett();
    abeceda = TabulkaPismen();

    nastavZvukovyStav();
    plat::reserveChannels(kRezervovaneKanaly);

    seznamSlov = DatabazeSlov();
    nastavStavEfektu();

    vytvorSkupiny(&Skupiny::splashGroup, &Skupiny::splashGroup);
    // Index 2 belongs to the avatar builder: spustAvatary picks its opening speech by it and then
    // clears it.
    prvniNavsteva = {true, true, true};
    verzeZvuku = 1;

    vytvorSkupiny(&Skupiny::introAnimGroup, &Skupiny::introAnimGroup);
    resetGames();

    plat::setUnhandledErrorHook(myUnhandledErrorListener);
}

void main() {
    plat::print("environment: " + plat::environmentName());
    plat::particles::setConsoleDiagnostics(false);
    nastavEfekt(-1060, 0);
    plat::removeStaleTemporaries(plat::Dir::Documents);  // from a run killed mid-write
    zjistiNastaveni();
    hudbaPlaying = false;
    plat::addEnterFrame(obnovujParticles);
    spustIntro();
}

}  // namespace wordnauts
