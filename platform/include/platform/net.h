// Web download (libcurl on a worker thread) and network status.
#pragma once

#include <functional>
#include <string>

#include "platform/app.h"
#include "platform/files.h"

namespace plat {

struct DownloadEvent {
    bool isError = false;  // a transport error; no status check
    std::string message;
    std::string file;
};
struct DownloadOptions {
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 60000;
    long long maxBytes = 20LL * 1024 * 1024;
};
// GET url into name in dir; the body lands only when the transfer completed.
void download(const std::string& url, const std::string& name, Dir dir,
              std::function<void(const DownloadEvent&)> onDone, DownloadOptions opts = {});

struct NetworkStatus {
    std::string host;
    bool isReachable = false;
    bool isReachableViaWiFi = false;
};
bool networkStatusSupported();
ListenerId addNetworkStatusListener(const std::string& host,
                                    std::function<void(const NetworkStatus&)> fn);
void removeNetworkStatusListener(ListenerId id);

}  // namespace plat
