/*
 * Owns the single promotion instance and starts its flow, after leftovers are cleared, a launch
 * URL is answered and the display groups exist. The reklama1_ functions let steps of that flow
 * call back into the instance, so they need main() to have run.
 */
#include "promo/entry.h"

#include "platform/platform.h"
#include "promo/reklama.h"
#include "promo/screens.h"

namespace wordnauts::promo {

namespace {
// Held by shared_ptr because the instance's callbacks come from weak_from_this(), which gives a
// usable pointer only for a shared object.
std::shared_ptr<Reklama> instance;
}

Reklama* reklamaInstance() { return instance.get(); }

void main() {
    plat::setLargestPictureSide(kLargestPicture);
    // What runs that were killed mid-write or mid-download left behind.
    for (const plat::Dir d : {plat::Dir::Documents, plat::Dir::Caches}) {
        plat::removeStaleTemporaries(d);
        plat::removeStaleDownloads(d);
    }
    const std::string url = plat::launchURL();
    // Another app asking whether this one is installed: send it back to the front.
    if (const auto at = url.find("curlrun"); at != std::string::npos) {
        const std::string caller = url.substr(at + 7);
        if (isAppScheme(caller))
            plat::openURL(caller + "://");
        else
            plat::print("launch URL: " + plat::shownValue(caller, 120) + " after curlrun is no app's URL scheme; not opened");
    }
    // Must come before start(), which can reach a screen without waiting when nothing has to be
    // downloaded.
    pripravSkupiny();
    instance = std::make_shared<Reklama>(kEntryMaxApp);
    instance->start();
}

void reklama1_TridaZapisConfigData(std::optional<double> typZobrazeni, std::optional<double> pravdepodobnost,
                                   std::string hotAddress, std::string hotLink, std::string hotCURL,
                                   std::string hotName, std::vector<PolozkaReklamy> reklamaTable) {
    instance->zapisNewData(typZobrazeni, pravdepodobnost, std::move(hotAddress), std::move(hotLink),
                           std::move(hotCURL), std::move(hotName), std::move(reklamaTable));
}

void reklama1_TridaZjistiNainstalovane() { instance->zjistiNainstalovane(kEntryMaxApp); }

void reklama1_TridaVseStazeno() { instance->zjistiCoStahovat(); }

void spustMain() { plat::exitApp(); }

}  // namespace wordnauts::promo
