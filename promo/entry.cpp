/*
 * Owns the one promotion instance and forwards the hand-over calls to it. main() answers a launch
 * by another app, prepares the display groups, then creates and starts the instance; later steps
 * of the flow come back through the free functions here. Those use the instance unchecked, so
 * main() must have run first.
 */
#include "promo/entry.h"

#include "platform/platform.h"
#include "promo/reklama.h"
#include "promo/screens.h"

namespace wordnauts::promo {

namespace {
std::shared_ptr<reklama> instance;
}

reklama* reklamaInstance() { return instance.get(); }

void main() {
    const std::string url = plat::launchURL();
    // Another app asking whether this one is installed: send it back to the front.
    if (const auto at = url.find("curlrun"); at != std::string::npos) {
        const std::string caller = url.substr(at + 7);
        if (isPlainScheme(caller))
            plat::openURL(caller + "://");
        else
            plat::print("launch URL: \"" + caller + "\" after curlrun is no plain URL scheme; not opened");
    }
    // The groups come first because start() can reach a screen before it returns, when the
    // configuration is fresh and its pictures are cached.
    pripravSkupiny();
    // Set before start(), whose steps call back through this pointer. It must be a shared_ptr, or
    // weak_from_this() would be empty and the callbacks would do nothing.
    instance = std::make_shared<reklama>(kEntryMaxApp);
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
