/*
 * Runs the promotion from start() to the choice of a screen, as a chain in which one step calls
 * the next. A missing or old configuration is first requested over WiFi, the app's own file before
 * the general one. Then the file is parsed, the featured app is probed, missing pictures are
 * downloaded one at a time and chooseScreen ends the chain. Some steps go out through the free
 * functions of entry.cpp and return to the same instance. Network callbacks hold a weak pointer,
 * so they do nothing once the instance is gone.
 */
#include "promo/reklama.h"

#include "platform/platform.h"
#include "promo/entry.h"
#include "promo/screens.h"

namespace wordnauts::promo {

namespace {

constexpr const char* kConfigFile = "config.dat";
constexpr const char* kStampFile = "datum.dat";

// Only joins the parts: it adds no slash and encodes nothing, so a path with unusual bytes must be
// encoded by the caller.
std::string serverUrl(const std::string& pathUnderPrefix) {
    return "http://" + serverHost() + kPathPrefix + pathUnderPrefix;
}

// Display types by their numbers; none or a fraction matches no number.
bool isType(const std::optional<double>& t, int n) { return t && *t == n; }

}  // namespace

// One shared, changeable object. Its values are copied when a download is set up, so a change
// affects later requests, not a running one.
NetworkSettings& networkSettings() {
    static NetworkSettings s;
    return s;
}

std::string serverHost() {
    const std::string& given = plat::options().serverHost;
    return given.empty() ? kDefaultServerHost : given;
}

// The built-in entry fills the table only until zapisNewData replaces it with the entries of the
// file.
reklama::reklama(int maxApp_) : reklamaTable(pouzijFactorySettings()), maxApp(maxApp_) {}

std::vector<PolozkaReklamy> reklama::pouzijFactorySettings() {
    return {{kBuiltInItem.address, kBuiltInItem.link, kBuiltInItem.code, kBuiltInItem.name}};
}

void reklama::start() {
    if (!plat::fileExists(kConfigFile, plat::Dir::Documents)) {
        haveConfig = false;
        needRefresh = true;
    } else {
        haveConfig = true;
        const auto stampText = plat::readAll(kStampFile, plat::Dir::Documents);
        // A missing or unreadable stamp counts as 0, which makes the age equal to the whole clock
        // value.
        const double stamp = stampText ? parseNumberLine(*stampText).value_or(0) : 0;
        configAge = double(plat::wallClockSeconds()) - stamp;
        needRefresh = configAge > kRefreshInterval;
    }
    if (needRefresh)
        zjistiSit();
    else
        pouzijConfig();
}

// Leads to sitListener or, where the platform can't report the network, straight on with whatever
// configuration is on disk.
void reklama::zjistiSit() {
    if (!plat::networkStatusSupported()) {
        wifiReachable = false;
        pouzijConfig();
        return;
    }
    std::weak_ptr<reklama> self = weak_from_this();
    sitId = plat::addNetworkStatusListener(serverHost(), [self](const plat::NetworkStatus& s) {
        if (auto me = self.lock()) me->sitListener(s);
    });
}

void reklama::sitListener(const plat::NetworkStatus& status) {
    // A report that finds sitId at 0 is dropped, so the download chain starts once even if more
    // reports are already on their way.
    if (sitId == 0) return;  // the first report only
    plat::removeNetworkStatusListener(sitId);
    sitId = 0;
    // A connection other than WiFi counts as none: nothing is downloaded then.
    wifiReachable = status.isReachable && status.isReachableViaWiFi;
    if (!*wifiReachable) {
        pouzijConfig();
        return;
    }
    downloadTries = 0;
    stahniUniqueConfig();
}

// Both configuration downloads write to the same file in the documents directory; the listener
// passed in decides what a failure or an answer leads to.
void reklama::downloadConfig(const std::string& path, void (reklama::*listener)(const plat::DownloadEvent&)) {
    const NetworkSettings& n = networkSettings();
    plat::DownloadOptions opts;
    opts.connectTimeoutMs = n.connectTimeoutMs;
    opts.totalTimeoutMs = n.transferTimeoutMs;
    opts.maxBytes = n.configMaxBytes;
    // An error page therefore arrives as a normal file, and zkontrolujConfig has to recognise it
    // by its text.
    opts.failOnHttpError = false;  // the body decides, not the status
    std::weak_ptr<reklama> self = weak_from_this();
    plat::download(serverUrl(path), kConfigFile, plat::Dir::Documents, [self, listener](const plat::DownloadEvent& ev) {
        if (auto me = self.lock()) (me.get()->*listener)(ev);
    }, opts);
}

// Called again by its listener after each failure until kConfigTries is reached, then the general
// file gets its turn. Both share downloadTries, so it is set back to 0 before the change.
void reklama::stahniUniqueConfig() {
    if (downloadTries < kConfigTries) {
        downloadConfig(std::string(kAppCode) + "/" + kConfigFile, &reklama::uniqueConfigListener);
        return;
    }
    downloadTries = 0;
    stahniDefaultConfig();
}

void reklama::uniqueConfigListener(const plat::DownloadEvent& ev) {
    if (ev.isError) {
        ++downloadTries;
        stahniUniqueConfig();
        return;
    }
    zkontrolujConfig(true);
}

void reklama::stahniDefaultConfig() {
    if (downloadTries < kConfigTries) {
        downloadConfig(kConfigFile, &reklama::defaultConfigListener);
        return;
    }
    downloadTries = 0;
    // With both files out of tries the flow goes on with the configuration start() found, if there
    // was one.
    pouzijConfig();
}

void reklama::defaultConfigListener(const plat::DownloadEvent& ev) {
    if (ev.isError) {
        ++downloadTries;
        stahniDefaultConfig();
        return;
    }
    zkontrolujConfig(false);
}

// Accepts the downloaded file unless it can't be read or has "404" anywhere in it, so a valid
// configuration must not contain these three digits in a row, not even inside a link. A refused
// answer for the app's own file leads to the general one; a refused general file ends the search.
void reklama::zkontrolujConfig(bool afterUnique) {
    const auto text = plat::readAll(kConfigFile, plat::Dir::Documents);
    if (text && text->find("404") == std::string::npos) {
        haveConfig = true;
        pouzijConfig();
        return;
    }
    plat::print("promotion: the configuration answer reads as not found; deleted");
    plat::deleteFile(kConfigFile, plat::Dir::Documents);
    if (afterUnique) {
        downloadTries = 0;
        stahniDefaultConfig();
    } else {
        pouzijConfig();
    }
}

void reklama::pouzijConfig() {
    // Without a configuration nothing is parsed; the chain goes to the installed test, which then
    // ends the program.
    if (haveConfig)
        parsujConfig();
    else
        reklama1_TridaZjistiNainstalovane();
}

void reklama::parsujConfig() {
    const auto text = plat::readAll(kConfigFile, plat::Dir::Documents);
    // An unreadable file gives an empty ConfigData, and passing that on clears the earlier values
    // as well.
    ConfigData d = text ? parseConfigText(*text) : ConfigData{};
    reklama1_TridaZapisConfigData(d.typZobrazeni, d.pravdepodobnost, std::move(d.hotAddress), std::move(d.hotLink),
                                  std::move(d.hotCURL), std::move(d.hotName), std::move(d.items));
}

// Replaces every value, unset ones included: a type line that can't be read overwrites the initial
// type 2 with none. It then continues the chain with the installed test.
void reklama::zapisNewData(std::optional<double> typZobrazeni_, std::optional<double> pravdepodobnost_,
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

// Tests for the featured app by opening its URL scheme with this app's code, and remembers a
// success in a marker file named after the scheme. A later run that finds the marker takes the app
// as installed without opening it again.
void reklama::zjistiNainstalovane(int limit) {
    // The featured code names a file and starts a URL: only a plain scheme may do either.
    const std::string marker = hotCURL + ".dat";
    if (hotCURL.empty()) {
        hotInstalled = false;
        plat::print("promotion: no featured app code; the installed test is skipped");
    } else if (!isPlainScheme(hotCURL) || !plat::isPlainFileName(marker)) {
        hotInstalled = false;
        plat::print("promotion: the featured app code \"" + hotCURL + "\" is no plain URL scheme; the installed test is skipped");
    } else if (plat::fileExists(marker, plat::Dir::Documents)) {
        hotInstalled = true;
    } else {
        hotInstalled = false;
        // The marker is written before the other app is opened, so it is already on disk if this
        // program is launched again by the answer. It is removed when the URL can't be opened.
        // hotInstalled stays false for this run either way.
        plat::writeFile(marker, plat::Dir::Documents, "1");
        if (!plat::openURL(hotCURL + "://curlrun" + kAppCode)) plat::deleteFile(marker, plat::Dir::Documents);
    }
    // A negative limit means no limit. With limit 3 a table of five keeps its first three entries;
    // 0 empties it.
    if (limit >= 0 && reklamaTable.size() > size_t(limit)) reklamaTable.resize(size_t(limit));
    if (!haveConfig) {
        spustMain();
        return;
    }
    // wifiReachable is still unset when start() found a fresh file, so the stamp is not renewed on
    // such runs and the file can grow old.
    if (wifiReachable.value_or(false)) zapisDatum();
    zjistiCoStahovat();
}

void reklama::zapisDatum() {
    plat::writeFile(kStampFile, plat::Dir::Documents, std::to_string(plat::wallClockSeconds()));
}

void reklama::queueIfMissing(const std::string& cesta, const std::string& jmeno) {
    // Checked first, so a bad name is reported once although the table is gone through again after
    // the downloads.
    if (passedOver.count(jmeno)) return;
    if (!plat::isPlainFileName(jmeno)) {
        passedOver.insert(jmeno);
        plat::print("promotion: picture name \"" + jmeno + "\" is no plain file name; passed over");
        return;
    }
    if (!plat::fileExists(jmeno, plat::Dir::Caches)) downloadQueue.push_back({cesta, jmeno});
}

// Runs once before the downloads and again after them. The second pass finds each picture cached
// or passed over, so the queue is empty and the screen is chosen.
void reklama::zjistiCoStahovat() {
    downloadQueue.clear();
    // Types 1 and 3 are the ones that can show the featured screen, so only they need its picture.
    if (isType(typZobrazeni, 1) || isType(typZobrazeni, 3)) queueIfMissing(hotAddress, hotName);
    for (const auto& item : reklamaTable) queueIfMissing(item.itemAddress, item.itemName);
    if (!downloadQueue.empty()) {
        pictureTries = 0;
        stahniPolozku();
        return;
    }
    chooseScreen();
}

void reklama::stahniPolozku() {
    const PolozkaFronty& first = downloadQueue.front();
    const NetworkSettings& n = networkSettings();
    plat::DownloadOptions opts;
    opts.connectTimeoutMs = n.connectTimeoutMs;
    opts.totalTimeoutMs = n.transferTimeoutMs;
    opts.maxBytes = n.pictureMaxBytes;
    opts.failOnHttpError = true;  // an error page is no picture: it must not count as cached
    std::weak_ptr<reklama> self = weak_from_this();
    // The path comes from the configuration file and is encoded here; the name was checked as a
    // plain file name before it was queued.
    plat::download(serverUrl(percentEncodePath(first.cesta)), first.jmeno, plat::Dir::Caches,
                   [self](const plat::DownloadEvent& ev) {
                       if (auto me = self.lock()) me->polozkaListener(ev);
                   },
                   opts);
}

void reklama::polozkaListener(const plat::DownloadEvent& ev) {
    // The counter goes up only on an error, because the right side is not evaluated after a
    // success. The entry stays at the front of the queue while tries are left.
    if (ev.isError && ++pictureTries < kPictureTries) {
        stahniPolozku();
        return;
    }
    if (ev.isError) {
        plat::print("promotion: picture \"" + downloadQueue.front().jmeno + "\" failed " +
                    std::to_string(kPictureTries) + " times; passed over");
        // Without this the next pass of zjistiCoStahovat would find the picture missing and queue
        // it again, without end.
        passedOver.insert(downloadQueue.front().jmeno);
    }
    downloadQueue.pop_front();
    pictureTries = 0;
    if (!downloadQueue.empty())
        stahniPolozku();
    else
        reklama1_TridaVseStazeno();
}

// On anything but an iPad, type 0 ends the program and every other value, none included, shows the
// phone grid. On an iPad, type 1 shows the featured screen or ends if that app is installed, type
// 2 shows the grid, type 3 shows the featured screen or the grid if installed, and the rest end
// the program.
void reklama::chooseScreen() {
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
