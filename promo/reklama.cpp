/*
 * Runs the promotion flow as a chain of steps joined by network callbacks. start() either uses the
 * stored configuration or checks the network and downloads a new one; the parsed values then pass
 * through the entry functions into zapisNewData(), the installed test and the search for missing
 * pictures. Pictures are fetched one at a time from a queue, and chooseScreen() picks what is
 * shown. One deadline covers the checks and downloads, and failures lead on to the next step with
 * what is in hand.
 */
#include "promo/reklama.h"

#include <algorithm>

#include "platform/platform.h"
#include "promo/entry.h"
#include "promo/screens.h"

namespace wordnauts::promo {

namespace {

constexpr const char* kConfigFile = "config.dat";
constexpr const char* kStampFile = "datum.dat";

std::string serverUrl(const std::string& pathUnderPrefix) {
    return "http://" + serverHost() + kPathPrefix + pathUnderPrefix;
}

// Display types by their numbers; none or a fraction matches no number.
bool isType(const std::optional<double>& t, int n) { return t && *t == n; }

// Text from the server as a console line may show it.
std::string shown(const std::string& raw) { return plat::shownValue(raw, 120); }

// A cached picture too large to draw is removed from the cache, as no picture at all.
bool removedAsOversized(const std::string& jmeno) {
    // The answer is the reason as text; empty text means the picture can be drawn.
    const std::string why = plat::pictureOversize(plat::cachesPicture(jmeno));
    if (why.empty()) return false;
    plat::deleteFile(jmeno, plat::Dir::Caches);
    plat::print("promotion: picture " + shown(jmeno) + " is " + why + "; removed from the cache");
    return true;
}

}  // namespace

// Returned as a mutable reference: a changed value applies to transfers started afterwards, while
// a deadline already set keeps its time.
NetworkSettings& networkSettings() {
    static NetworkSettings s;
    return s;
}

std::string serverHost() {
    const std::string& given = plat::options().serverHost;
    return given.empty() ? kDefaultServerHost : given;
}

// The built-in item fills the table until zapisNewData() replaces it.
Reklama::Reklama(int maxApp_) : reklamaTable(pouzijFactorySettings()), maxApp(maxApp_) {}

std::vector<PolozkaReklamy> Reklama::pouzijFactorySettings() {
    return {{kBuiltInItem.address, kBuiltInItem.link, kBuiltInItem.code, kBuiltInItem.name}};
}

void Reklama::start() {
    if (!plat::fileExists(kConfigFile, plat::Dir::Documents)) {
        haveConfig = false;
        needRefresh = true;
    } else {
        haveConfig = true;
        const auto stampText = plat::readAll(kStampFile, plat::Dir::Documents);
        // A missing or unparsable stamp counts as time 0, which makes the configuration look
        // decades old and forces a refresh.
        const double stamp = stampText ? parseNumberLine(*stampText).value_or(0) : 0;
        configAge = double(plat::wallClockSeconds()) - stamp;
        needRefresh = configAge > kRefreshInterval;
    }
    // Without a refresh no network check runs here, so wifiReachable stays unset;
    // zjistiCoStahovat() does its own check if a picture is missing.
    if (needRefresh) {
        checkFor = CheckFor::Config;
        zjistiSit();
    } else {
        pouzijConfig();
    }
}

bool Reklama::outOfTime() {
    // Before the first network check there is no deadline, and nothing counts as late.
    if (!deadline || std::chrono::steady_clock::now() < *deadline) return false;
    if (!saidOutOfTime) {
        saidOutOfTime = true;
        plat::print("promotion: the downloads took more than " + std::to_string(networkSettings().flowDeadlineMs / 1000) +
                    " s; going on with what is in hand");
    }
    return true;
}

void Reklama::zjistiSit() {
    // A deadline that is already running is kept, so a further check cannot lengthen the flow.
    if (!deadline)
        deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(networkSettings().flowDeadlineMs);
    if (!plat::networkStatusSupported()) {
        // With no status support the flow goes on as without WiFi, and it does so inside this call
        // rather than from a callback.
        networkChecked(false);
        return;
    }
    // The listener holds only a weak pointer: it neither keeps the instance alive nor touches one
    // that is gone.
    std::weak_ptr<Reklama> self = weak_from_this();
    sitId = plat::addNetworkStatusListener(serverHost(), [self](const plat::NetworkStatus& s) {
        if (auto me = self.lock()) me->sitListener(s);
    });
}

void Reklama::sitListener(const plat::NetworkStatus& status) {
    if (sitId == 0) return;  // the first report only
    plat::removeNetworkStatusListener(sitId);
    sitId = 0;
    // A connection other than WiFi counts as none: nothing is downloaded then.
    networkChecked(status.isReachable && status.isReachableViaWiFi);
}

// Resumes the flow where the check interrupted it. wifiReachable has to be set first:
// zjistiCoStahovat() reads it, and while it is unset would ask for another check.
void Reklama::networkChecked(bool viaWifi) {
    wifiReachable = viaWifi;
    if (checkFor == CheckFor::Pictures) {
        zjistiCoStahovat();
        return;
    }
    if (!viaWifi) {
        pouzijConfig();
        return;
    }
    // The try counter is shared by both configuration addresses, so it starts from zero here and
    // again when the address changes.
    downloadTries = 0;
    stahniUniqueConfig();
}

// Fits a transfer into what remains of the flow. With 4000 ms left and the default settings, both
// timeouts become 4000; with 20000 left, connecting gets 10000 and the whole transfer 20000. Time
// that is used up, even a negative rest, still gives 1 ms.
plat::DownloadOptions Reklama::downloadOptions(long long maxBytes, bool failOnHttpError) {
    const NetworkSettings& n = networkSettings();
    const auto left = deadline ? std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now()).count()
                               : n.transferTimeoutMs;
    plat::DownloadOptions opts;
    opts.connectTimeoutMs = std::clamp<long>(long(left), 1, n.connectTimeoutMs);
    opts.totalTimeoutMs = std::clamp<long>(long(left), 1, n.transferTimeoutMs);
    opts.lowSpeedBytesPerSecond = n.lowSpeedBytesPerSecond;
    opts.lowSpeedSeconds = n.lowSpeedSeconds;
    opts.maxBytes = maxBytes;
    opts.failOnHttpError = failOnHttpError;
    return opts;
}

void Reklama::stahniUniqueConfig() { stahniConfig(ConfigAddress::Unique); }

void Reklama::stahniDefaultConfig() { stahniConfig(ConfigAddress::Default); }

// Each address gets its tries; then the default address, then the configuration in hand.
void Reklama::stahniConfig(ConfigAddress address) {
    if (outOfTime()) {
        pouzijConfig();
        return;
    }
    // Used-up tries move on in one direction only, from the unique address to the default one and
    // from there to pouzijConfig(), so the retries end.
    if (downloadTries >= kConfigTries) {
        downloadTries = 0;
        if (address == ConfigAddress::Unique)
            stahniDefaultConfig();
        else
            pouzijConfig();
        return;
    }
    // The unique file lies in a directory named by kAppCode, the default one directly under the
    // server's prefix. Both are stored under the same local name.
    const std::string path = address == ConfigAddress::Unique ? std::string(kAppCode) + "/" + kConfigFile : kConfigFile;
    std::weak_ptr<Reklama> self = weak_from_this();
    // The body decides, not the status.
    plat::download(serverUrl(path), kConfigFile, plat::Dir::Documents,
                   [self, address](const plat::DownloadEvent& ev) {
                       if (auto me = self.lock()) me->configListener(address, ev);
                   },
                   downloadOptions(networkSettings().configMaxBytes, false));
}

void Reklama::configListener(ConfigAddress address, const plat::DownloadEvent& ev) {
    if (ev.isError) {
        // Only counts the failure; stahniConfig() decides whether the same address is asked again.
        ++downloadTries;
        stahniConfig(address);
        return;
    }
    zkontrolujConfig(address);
}

// The download accepts HTTP error statuses, so an error page arrives here as a finished file and
// has to be told apart by its text.
void Reklama::zkontrolujConfig(ConfigAddress address) {
    const auto text = plat::readAll(kConfigFile, plat::Dir::Documents);
    if (text && text->find("404") == std::string::npos) {
        haveConfig = true;
        pouzijConfig();
        return;
    }
    plat::print("promotion: the configuration answer reads as not found; deleted");
    plat::deleteFile(kConfigFile, plat::Dir::Documents);
    // A not-found answer is not asked for again at the same address: the unique one gives way to
    // the default at once, with a fresh count of tries.
    if (address == ConfigAddress::Unique) {
        downloadTries = 0;
        stahniDefaultConfig();
    } else {
        pouzijConfig();
    }
}

// With no configuration there is nothing to parse, and the installed test is called directly; it
// then ends the flow through spustMain().
void Reklama::pouzijConfig() {
    if (haveConfig)
        parsujConfig();
    else
        reklama1_TridaZjistiNainstalovane();
}

void Reklama::parsujConfig() {
    const auto text = plat::readAll(kConfigFile, plat::Dir::Documents);
    // An unreadable file yields default values instead of stopping the flow.
    ConfigData d = text ? parseConfigText(*text) : ConfigData{};
    reklama1_TridaZapisConfigData(d.typZobrazeni, d.pravdepodobnost, std::move(d.hotAddress), std::move(d.hotLink),
                                  std::move(d.hotCURL), std::move(d.hotName), std::move(d.items));
}

// Replaces the whole set of values, including those the configuration left unset or empty, before
// the installed test reads them.
void Reklama::zapisNewData(std::optional<double> typZobrazeni_, std::optional<double> pravdepodobnost_,
                           std::string hotAddress_, std::string hotLink_, std::string hotCURL_, std::string hotName_,
                           std::vector<PolozkaReklamy> reklamaTable_) {
    typZobrazeni = typZobrazeni_;
    pravdepodobnost = pravdepodobnost_;
    hotAddress = std::move(hotAddress_);
    hotLink = std::move(hotLink_);
    hotCURL = std::move(hotCURL_);
    hotName = std::move(hotName_);
    reklamaTable = std::move(reklamaTable_);
    zjistiNainstalovane(maxApp);
}

void Reklama::zjistiNainstalovane(int limit) {
    // The featured code names a file and starts a URL: only an app's plain scheme may do either.
    const std::string marker = hotCURL + ".dat";
    if (hotCURL.empty()) {
        hotInstalled = false;
        plat::print("promotion: no featured app code; the installed test is skipped");
    } else if (!isAppScheme(hotCURL) || !plat::isPlainFileName(marker)) {
        hotInstalled = false;
        plat::print("promotion: the featured app code " + shown(hotCURL) +
                    " is no app's URL scheme; the installed test is skipped");
    } else if (plat::fileExists(marker, plat::Dir::Documents)) {
        hotInstalled = true;
    } else if (plat::schemeHandler(hotCURL) == plat::SchemeHandler::None) {
        // Opening would only start the desktop's helper, which reports success either way.
        hotInstalled = false;
        plat::print("promotion: no app on this desktop opens " + shown(hotCURL + "://") + "; the featured app is not installed");
    } else {
        hotInstalled = false;
        // The marker is on disk before the other app is opened and is taken back only if opening
        // fails. hotInstalled stays false in both cases, so the marker first counts at the next
        // test.
        plat::writeFile(marker, plat::Dir::Documents, "1");
        if (!plat::openURL(hotCURL + "://curlrun" + kAppCode)) plat::deleteFile(marker, plat::Dir::Documents);
    }
    // A negative limit means no cut. A limit of 5 keeps the first five of eight items.
    if (limit >= 0 && reklamaTable.size() > size_t(limit)) reklamaTable.resize(size_t(limit));
    // Without a configuration the flow ends here, before any picture is looked for.
    if (!haveConfig) {
        spustMain();
        return;
    }
    // An unset or false value leaves the old stamp alone: a run on the stored configuration does
    // not make it look newer, and a run without WiFi leaves the refresh due.
    if (wifiReachable.value_or(false)) zapisDatum();
    zjistiCoStahovat();
}

void Reklama::zapisDatum() {
    plat::writeFile(kStampFile, plat::Dir::Documents, std::to_string(plat::wallClockSeconds()));
}

void Reklama::queueIfMissing(const std::string& cesta, const std::string& jmeno) {
    // Names refused or given up on stop here. zjistiCoStahovat() runs again after the downloads,
    // and without this test a failing picture would be queued again and again.
    if (passedOver.count(jmeno)) return;
    if (!plat::isPlainFileName(jmeno) || hasControlCharacter(jmeno)) {
        passedOver.insert(jmeno);
        plat::print("promotion: picture name " + shown(jmeno) + " is no plain file name; passed over");
        return;
    }
    if (!isSafePicturePath(cesta)) {
        passedOver.insert(jmeno);
        plat::print("promotion: picture path " + shown(cesta) + " of " + shown(jmeno) + " is unsafe; passed over");
        return;
    }
    // An oversized file has just been deleted by the test itself, so it is queued like a missing
    // one.
    if (!plat::fileExists(jmeno, plat::Dir::Caches) || removedAsOversized(jmeno))
        downloadQueue.push_back({cesta, jmeno});
}

// Rebuilds the queue from what the cache lacks at this moment. It runs after the configuration,
// again after a network check made for pictures, and once more when the queue has been worked off;
// an empty queue leads to the screen.
void Reklama::zjistiCoStahovat() {
    downloadQueue.clear();
    // Only types 1 and 3 can lead to the featured screen, so only they need its picture.
    if (isType(typZobrazeni, 1) || isType(typZobrazeni, 3)) queueIfMissing(hotAddress, hotName);
    for (const auto& item : reklamaTable) queueIfMissing(item.itemAddress, item.itemName);
    if (downloadQueue.empty()) {
        chooseScreen();
        return;
    }
    if (!wifiReachable) {  // no network check in this run yet: pictures wait for one too
        // Set before zjistiSit(), which may call networkChecked() before it returns.
        checkFor = CheckFor::Pictures;
        zjistiSit();
        return;
    }
    if (!*wifiReachable) {
        plat::print("promotion: no WiFi; the missing pictures (" + std::to_string(downloadQueue.size()) +
                    ") are not fetched; showing what is cached");
        downloadQueue.clear();
        chooseScreen();
        return;
    }
    pictureTries = 0;
    stahniPolozku();
}

// Fetches the front entry, which stays in the queue until polozkaListener() removes it. The queue
// must not be empty on entry.
void Reklama::stahniPolozku() {
    if (outOfTime()) {
        downloadQueue.clear();
        chooseScreen();
        return;
    }
    const PolozkaFronty& first = downloadQueue.front();
    std::weak_ptr<Reklama> self = weak_from_this();
    // An error page is no picture: it must not count as cached.
    plat::download(serverUrl(percentEncodePath(first.cesta)), first.jmeno, plat::Dir::Caches,
                   [self](const plat::DownloadEvent& ev) {
                       if (auto me = self.lock()) me->polozkaListener(ev);
                   },
                   downloadOptions(networkSettings().pictureMaxBytes, true));
}

// Settles one request for the front entry. Were kPictureTries 3, the first two errors would ask
// again and the third would pass the picture over.
void Reklama::polozkaListener(const plat::DownloadEvent& ev) {
    // Too large to draw: a failed download, and one that asking again would not mend.
    if (!ev.isError && removedAsOversized(downloadQueue.front().jmeno)) {
        passedOver.insert(downloadQueue.front().jmeno);
    } else if (ev.isError && ++pictureTries < kPictureTries) {
        stahniPolozku();
        return;
    } else if (ev.isError) {
        plat::print("promotion: picture " + shown(downloadQueue.front().jmeno) + " failed " +
                    std::to_string(kPictureTries) + " times; passed over");
        passedOver.insert(downloadQueue.front().jmeno);
    }
    // Reached by a stored picture, an oversized one and one out of tries; the next entry starts
    // with its own count.
    downloadQueue.pop_front();
    pictureTries = 0;
    // An empty queue leads back to zjistiCoStahovat(), which now finds the pictures cached or
    // passed over and goes on to the screen.
    if (!downloadQueue.empty())
        stahniPolozku();
    else
        reklama1_TridaVseStazeno();
}

// Maps display type and device to a screen. Phones end on type 0 and show their grid for anything
// else, even an unset type. Tablets show the featured app for type 1 unless it is installed, the
// grid for type 2, and for type 3 the featured app or, if that is installed, the grid; other types
// end.
void Reklama::chooseScreen() {
    const bool tablet = plat::deviceModel() == "iPad";
    if (!tablet) {
        if (isType(typZobrazeni, 0))
            spustMain();
        else
            iPhone_vytvorMoreGames();
        return;
    }
    if (isType(typZobrazeni, 1)) {
        if (hotInstalled)
            spustMain();
        else
            reklama1_vytvorMoreGames(haveConfig, true);
    } else if (isType(typZobrazeni, 2)) {
        reklama1_vytvorMoreGames(haveConfig, false);
    } else if (isType(typZobrazeni, 3)) {
        reklama1_vytvorMoreGames(haveConfig, !hotInstalled);
    } else {
        spustMain();
    }
}

}  // namespace wordnauts::promo
