// The promotion class: the configuration from the server, the installed test of the featured
// app, the pictures in the caches directory and the choice of screen.
#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/files.h"
#include "platform/net.h"
#include "promo/config.h"
#include "promo/config_file.h"

namespace wordnauts::promo {

// One entry of the download queue.
struct PolozkaFronty {
    std::string cesta;  // path under the server's prefix
    std::string jmeno;  // file name in the caches directory
};

// Limits of the downloads. Tests make the times short.
struct NetworkSettings {
    long connectTimeoutMs = 10000;
    long transferTimeoutMs = 30000;
    // The network check, the configuration and the pictures together: past it the run goes on
    // with what is in hand.
    long flowDeadlineMs = 30000;
    // A transfer below this speed for this long has stalled.
    long lowSpeedBytesPerSecond = 512;
    long lowSpeedSeconds = 5;
    // The configuration is read as a stored file: it is downloaded under the same cap.
    long long configMaxBytes = plat::kStoredFileCap;
    long long pictureMaxBytes = 8LL * 1024 * 1024;
};
NetworkSettings& networkSettings();

// The promotion server, HOST or HOST:PORT: --server, else the built-in one.
std::string serverHost();

class Reklama : public std::enable_shared_from_this<Reklama> {
public:
    // new(maxApp)
    explicit Reklama(int maxApp = kDefaultMaxApp);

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
    enum class ConfigAddress { Unique, Default };
    // What the network check was run for.
    enum class CheckFor { Config, Pictures };

    void zjistiSit();
    void sitListener(const plat::NetworkStatus& status);
    void networkChecked(bool viaWifi);
    void stahniConfig(ConfigAddress address);
    void configListener(ConfigAddress address, const plat::DownloadEvent& ev);
    void zkontrolujConfig(ConfigAddress address);
    void pouzijConfig();
    void zapisDatum();
    void polozkaListener(const plat::DownloadEvent& ev);
    void chooseScreen();
    // Queues jmeno unless it is cached, passed over, or its name or path is unsafe.
    void queueIfMissing(const std::string& cesta, const std::string& jmeno);
    plat::DownloadOptions downloadOptions(long long maxBytes, bool failOnHttpError);
    // The flow's deadline runs from its first network check; true (and said once) once it passed.
    bool outOfTime();

    double configAge = 0;
    bool needRefresh = false;
    std::optional<bool> wifiReachable;
    int downloadTries = 0;
    std::deque<PolozkaFronty> downloadQueue;
    plat::ListenerId sitId = 0;
    CheckFor checkFor = CheckFor::Config;
    std::optional<std::chrono::steady_clock::time_point> deadline;
    bool saidOutOfTime = false;
    int pictureTries = 0;              // failed requests of the queue's first entry
    std::set<std::string> passedOver;  // pictures given up on in this run
};

}  // namespace wordnauts::promo
