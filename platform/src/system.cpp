// System services. URLs open through SDL (never a shell); headless runs only record them.
#include "platform/system.h"

#include <SDL.h>

#include <chrono>
#include <optional>

#include "internal.h"
#include "platform/app.h"

namespace plat {
namespace {

// Offers the app its URL opening, launch options, device names, wall clock and exit. In headless
// runs URLs are recorded and gOpenResult, if set, decides the outcome. A fixed clock value
// replaces the system time until a reset clears both overrides and the record.
std::function<bool(const std::string&)> gOpenResult;
std::optional<std::int64_t> gFixedClock;

// The first call installs the reset hook, so anything that sets an override calls this first.
std::vector<std::string>& opened() {
    static std::vector<std::string> urls;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        internal::addResetHook([] {
            urls.clear();
            gOpenResult = nullptr;
            gFixedClock.reset();
        });
    }
    return urls;
}

}  // namespace

bool openURL(const std::string& url) {
    if (internal::isHeadless()) {
        // Recorded before the outcome is decided, so a URL that gOpenResult turns down is listed
        // too. With no decider set, opening counts as successful.
        opened().push_back(url);
        trace("open url " + url);
        return gOpenResult ? gOpenResult(url) : true;
    }
    if (url.empty() || SDL_OpenURL(url.c_str()) != 0) {
        print("cannot open URL \"" + url + "\": " + SDL_GetError());
        return false;
    }
    return true;
}

std::string launchURL() { return options().launchUrl; }

std::string deviceModel() { return options().deviceModel.empty() ? "iPad" : options().deviceModel; }

std::string environmentName() { return internal::isHeadless() ? "simulator" : "device"; }

std::int64_t wallClockSeconds() {
    if (gFixedClock) return *gFixedClock;
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void exitApp() { requestExit(0); }

const std::vector<std::string>& openedURLs() { return opened(); }

void fixWallClock(std::int64_t seconds) {
    opened();  // its reset hook clears the fixed time too
    gFixedClock = seconds;
}

void setHeadlessOpenResult(std::function<bool(const std::string&)> decide) {
    opened();  // its reset hook clears the hook too
    gOpenResult = std::move(decide);
}

}  // namespace plat
