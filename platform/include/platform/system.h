// System services: URLs, launch URL, device model, environment, wall clock, exit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

bool openURL(const std::string& url);  // never through a shell; true when it opened
std::string launchURL();
std::string deviceModel();
std::string environmentName();  // "device" with SDL, "simulator" headless
std::int64_t wallClockSeconds();
void exitApp();

// Headless runs record opened URLs instead of opening them.
const std::vector<std::string>& openedURLs();

}  // namespace plat
