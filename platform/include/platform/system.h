// System services: URLs, launch URL, device model, environment, wall clock, exit.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat {

bool openURL(const std::string& url);  // never through a shell; true when it opened
// Whether the desktop names an app for a URL scheme. On Linux the desktop's own query
// (xdg-mime, found on PATH, run without a shell) answers; elsewhere the answer is Unknown and
// only opening a URL tells. A scheme that is no plain scheme has no handler.
enum class SchemeHandler { Unknown, None, Named };
SchemeHandler schemeHandler(const std::string& scheme);
std::string launchURL();
std::string deviceModel();
std::string environmentName();  // "device" with SDL, "simulator" headless
std::int64_t wallClockSeconds();
void exitApp();

// Headless runs record opened URLs instead of opening them.
const std::vector<std::string>& openedURLs();
// Test hook: wallClockSeconds() answers this until a reset (a test's fixed "now").
void fixWallClock(std::int64_t seconds);
// Test hook: decides what headless opens report (default: every URL opens); a reset clears it.
void setHeadlessOpenResult(std::function<bool(const std::string& url)> decide);

}  // namespace plat
