// Web download (libcurl on a worker thread) and network status.
#pragma once

#include <functional>
#include <string>

#include "platform/app.h"
#include "platform/files.h"

namespace plat {

struct DownloadEvent {
    bool isError = false;  // a transport error (and, when asked for, an HTTP error status)
    std::string message;
    std::string file;
};
struct DownloadOptions {
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 60000;
    long long maxBytes = 20LL * 1024 * 1024;  // a longer body is a failed transfer
    bool failOnHttpError = false;             // false: any status, the body decides
    // A transfer slower than this many bytes a second for that many seconds has stalled.
    long lowSpeedBytesPerSecond = 64;
    long lowSpeedSeconds = 10;
};
// GET url into name in dir; the body lands only when the transfer completed, through a
// temporary file in dir that replaces the old file; a failed transfer leaves the old file.
// No redirect is followed: an answer with a 3xx status is a failed transfer.
// Headless runs: the virtual clock waits while a download or network check is in flight.
void download(const std::string& url, const std::string& name, Dir dir,
              std::function<void(const DownloadEvent&)> onDone, DownloadOptions opts = {});
// Removes the temporary files of downloads that runs which ended mid-transfer left in a
// folder. Call at start-up, before the first download of the run.
void removeStaleDownloads(Dir d);

// host is "name" or "name:port" (port 80 when none is given); reachable means a connection
// to that port was accepted.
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
