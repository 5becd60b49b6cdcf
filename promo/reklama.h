// The promotion class: the configuration from the server, the installed test of the featured
// app, the pictures in the caches directory and the choice of screen.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/net.h"
#include "promo/config.h"
#include "promo/config_file.h"

namespace wordnauts::promo {

// One entry of the download queue.
struct PolozkaFronty {
    std::string cesta;  // path under the server's prefix
    std::string jmeno;  // file name in the caches directory
};

// Limits of the downloads. Tests make the timeouts short.
struct NetworkSettings {
    long connectTimeoutMs = 10000;
    long transferTimeoutMs = 30000;
    long long configMaxBytes = 256 * 1024;
    long long pictureMaxBytes = 8LL * 1024 * 1024;
};
NetworkSettings& networkSettings();

// The promotion server, HOST or HOST:PORT: --server, else the built-in one.
std::string serverHost();

class reklama : public std::enable_shared_from_this<reklama> {
public:
    // new(maxApp)
    explicit reklama(int maxApp = kDefaultMaxApp);

    void start();
    void zapisNewData(std::optional<double> typZobrazeni, std::optional<double> pravdepodobnost,
                      std::string hotAddress, std::string hotLink, std::string hotCURL, std::string hotName,
                      std::vector<PolozkaReklamy> reklamaTable);
    void zjistiNainstalovane(int limit);
    void zjistiCoStahovat();
    static std::vector<PolozkaReklamy> pouzijFactorySettings();
    void parsujConfig();
    void stahniUniqueConfig();
    void stahniDefaultConfig();
    void stahniPolozku();

    std::optional<double> typZobrazeni = 2;
    std::optional<double> pravdepodobnost = 0;  // kept, not used
    std::string hotAddress, hotLink, hotCURL, hotName;
    std::vector<PolozkaReklamy> reklamaTable;
    int maxApp;

    // Component state the screens are chosen by.
    bool hotInstalled = false;
    bool haveConfig = false;

private:
    void zjistiSit();
    void sitListener(const plat::NetworkStatus& status);
    void uniqueConfigListener(const plat::DownloadEvent& ev);
    void defaultConfigListener(const plat::DownloadEvent& ev);
    void zkontrolujConfig(bool afterUnique);
    void pouzijConfig();
    void zapisDatum();
    void polozkaListener(const plat::DownloadEvent& ev);
    void chooseScreen();
    // Queues jmeno unless it is cached, passed over, or no plain file name.
    void queueIfMissing(const std::string& cesta, const std::string& jmeno);
    void downloadConfig(const std::string& path, void (reklama::*listener)(const plat::DownloadEvent&));

    double configAge = 0;
    bool needRefresh = false;
    std::optional<bool> wifiReachable;
    int downloadTries = 0;
    std::deque<PolozkaFronty> downloadQueue;
    plat::ListenerId sitId = 0;
    int pictureTries = 0;              // failed requests of the queue's first entry
    std::set<std::string> passedOver;  // pictures given up on in this run
};

}  // namespace wordnauts::promo
