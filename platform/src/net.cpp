// Web downloads and network status. The blocking work runs on worker threads; results come
// back to the main loop as posted events. Headless, the virtual clock waits for that work, so
// a run sees the same order of events however fast the network answers.
#include "platform/net.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "internal.h"

namespace plat {
namespace internal {
void waitForNetwork();
}
namespace {

// Holds for each address tried, not for the whole check: a host with three silent addresses can
// take 9 seconds.
constexpr int kReachTimeoutMs = 3000;

// Set when the process ends: transfers abort and nothing more is posted.
std::atomic<bool> gStopping{false};
// Bumped by every engine reset: results of work started before it are dropped.
std::atomic<unsigned> gEpoch{0};

// Work of the current engine whose result is not posted yet.
struct InFlight {
    // Guards count and also orders every change of gEpoch against the posting of results.
    std::mutex mutex;
    std::condition_variable done;
    int count = 0;
};
InFlight& inFlight() {
    static InFlight f;
    return f;
}

// Counts a piece of work of the current engine; returns the engine's epoch.
unsigned beginWork() {
    // Count and epoch are taken under one lock, so a reset falls wholly before or wholly after.
    // Otherwise work could be counted for one engine and carry the epoch of another.
    std::lock_guard lock(inFlight().mutex);
    ++inFlight().count;
    return gEpoch;
}

// Posts the result of work begun in epoch, unless the engine was reset meanwhile.
void finishWork(unsigned epoch, std::function<void()> post) {
    // Posting and lowering the count are one step for waitForNetwork: when it sees 0, the events
    // are already posted. As the lock is held here, postToMainLoop must not run the event on the
    // spot, since a listener that starts a download would take the same lock again.
    std::lock_guard lock(inFlight().mutex);
    // Work from before a reset must not lower the count: the reset has set it to 0, and the count
    // now belongs to the new engine's work.
    if (epoch != gEpoch || gStopping) return;
    postToMainLoop(std::move(post));
    --inFlight().count;
    inFlight().done.notify_all();
}

// Worker threads, joined when they are done and at the end of the process.
class Workers {
public:
    ~Workers() {
        // Set before joining, so running transfers abort at their next progress call instead of
        // being waited out. A reachability check does not look at the flag and ends by its own
        // timeouts.
        gStopping = true;
        joinAll();
    }
    void spawn(std::function<void()> job) {
        std::lock_guard lock(mutex_);
        // Finished threads are collected here, at the next spawn, so they do not pile up over a
        // long run.
        reapLocked();
        // The flag is shared because the thread outlives any fixed place of its Entry: the vector
        // moves entries when it grows or erases.
        auto done = std::make_shared<std::atomic<bool>>(false);
        threads_.push_back({std::thread([job = std::move(job), done] {
                                job();
                                *done = true;
                            }),
                            done});
    }
    void joinAll() {
        std::vector<Entry> all;
        {
            std::lock_guard lock(mutex_);
            // The entries are taken out under the lock but joined without it, so a long join does
            // not hold the mutex.
            all.swap(threads_);
        }
        for (auto& e : all)
            if (e.thread.joinable()) e.thread.join();
    }

private:
    struct Entry {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void reapLocked() {
        for (auto it = threads_.begin(); it != threads_.end();) {
            // Setting the flag is the last thing a thread does, so this join returns almost at
            // once. Joining a thread still at work would stall the caller of spawn.
            if (*it->done) {
                it->thread.join();
                it = threads_.erase(it);
            } else {
                ++it;
            }
        }
    }
    std::mutex mutex_;
    std::vector<Entry> threads_;
};
Workers& workers() {
    static Workers w;
    return w;
}

// ---- download ----

// A download's temporary file is its target's name, this mark, the pid of the run and a
// serial: "pic.png.part-1234-7".
constexpr std::string_view kPartMark = ".part-";

// The pid in the name of a download's temporary file, or 0 when the name is none.
pid_t pidOfTemporary(const std::string& name) {
    const auto mark = name.rfind(kPartMark);
    if (mark == std::string::npos || mark == 0) return 0;
    const std::string rest = name.substr(mark + kPartMark.size());
    const auto dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || dash > 9 || dash + 1 == rest.size() || rest.size() - dash > 11)
        return 0;
    if (rest.find_first_not_of("0123456789-") != std::string::npos || rest.find('-', dash + 1) != std::string::npos)
        return 0;
    return pid_t(std::stol(rest.substr(0, dash)));
}

struct Transfer {
    std::FILE* out = nullptr;
    long long bytes = 0;
    long long maxBytes = 0;
    bool tooLarge = false;
};

// A result other than 0 makes libcurl abort the transfer.
int abortWhenStopping(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) { return gStopping ? 1 : 0; }

size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // Checked before writing, so the file never passes the limit. With maxBytes 1000 and 900
    // stored, a block of 100 is taken and one of 101 is refused whole.
    if (t->maxBytes > 0 && t->bytes + (long long)n > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // aborts the transfer
    }
    t->bytes += (long long)n;
    // With an element size of 1 the result is in bytes. A short write, as on a full disk, differs
    // from n, and curl then fails the transfer.
    return std::fwrite(data, 1, n, t->out);
}

DownloadEvent fetch(const std::string& url, const std::string& target, const DownloadOptions& opts) {
    DownloadEvent ev;
    ev.file = target;
    static std::atomic<unsigned> serial{0};
    std::string temp = target + std::string(kPartMark) + std::to_string(::getpid()) + "-" + std::to_string(++serial);
    Transfer t;
    t.maxBytes = opts.maxBytes;
    t.out = std::fopen(temp.c_str(), "wb");
    if (!t.out) {
        ev.isError = true;
        ev.message = "cannot write " + temp;
        return ev;
    }
    CURL* curl = curl_easy_init();
    char errbuf[CURL_ERROR_SIZE] = {};
    CURLcode rc = CURLE_FAILED_INIT;
    bool redirected = false;
    std::string redirectTo;
    if (curl) {
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // A redirect could lead to any host, port or scheme: none is followed.
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        if (opts.failOnHttpError) curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        // 0 would mean no limit at all.
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::max(1L, opts.connectTimeoutMs));
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, opts.totalTimeoutMs));
        if (opts.lowSpeedBytesPerSecond > 0 && opts.lowSpeedSeconds > 0) {
            curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, opts.lowSpeedBytesPerSecond);
            curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, opts.lowSpeedSeconds);
        }
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
        rc = curl_easy_perform(curl);
        if (rc == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
            if (status >= 300 && status < 400) {
                redirected = true;
                const char* to = nullptr;
                curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &to);
                redirectTo = to ? to : "";
            }
        }
        curl_easy_cleanup(curl);
    }
    bool flushed = std::fflush(t.out) == 0 && ::fsync(::fileno(t.out)) == 0;
    bool closed = std::fclose(t.out) == 0;
    if (rc == CURLE_OK && !redirected && flushed && closed && std::rename(temp.c_str(), target.c_str()) == 0)
        return ev;
    std::remove(temp.c_str());
    ev.isError = true;
    if (t.tooLarge)
        ev.message = "download larger than " + std::to_string(opts.maxBytes) + " bytes";
    else if (rc != CURLE_OK)
        ev.message = errbuf[0] ? errbuf : curl_easy_strerror(rc);
    else if (redirected)
        ev.message = "a redirect (to " + shownValue(redirectTo, 200) + ") is not followed";
    else
        ev.message = "cannot store " + target;
    return ev;
}

// ---- network status ----

// "host" or "host:port" (port 80 when none is given).
bool hostReachable(const std::string& hostAndPort) {
    std::string host = hostAndPort, port = "80";
    if (auto colon = hostAndPort.rfind(':'); colon != std::string::npos) {
        host = hostAndPort.substr(0, colon);
        port = hostAndPort.substr(colon + 1);
        unsigned n = 0;
        auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), n);
        // The whole port text must be a number from 1 to 65535: "80x" stops before the end, and a
        // trailing colon leaves the port empty.
        if (port.empty() || ec != std::errc() || end != port.data() + port.size() || n == 0 || n > 65535)
            return false;
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (host.empty() || ::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || !found) return false;
    bool reached = false;
    for (addrinfo* a = found; a && !reached; a = a->ai_next) {
        // Non-blocking, so connect returns at once and poll sets how long to wait.
        int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
            reached = true;
        } else if (errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            int err = 0;
            socklen_t len = sizeof err;
            // A socket becomes writable when the connection fails too, so only an SO_ERROR of 0
            // tells success.
            reached = ::poll(&p, 1, kReachTimeoutMs) == 1 &&
                      ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
        }
        ::close(fd);
    }
    ::freeaddrinfo(found);
    return reached;
}

struct StatusListeners {
    // Starts at 1 because 0 is returned when no listener was added. A reset does not set it back,
    // so an id from before cannot remove a listener added later.
    ListenerId nextId = 1;
    std::map<ListenerId, std::function<void(const NetworkStatus&)>> listeners;
};
StatusListeners& statusListeners() {
    static StatusListeners s;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        internal::addVirtualFrameWait(internal::waitForNetwork);
        internal::addResetHook([] {
            s.listeners.clear();
            std::lock_guard lock(inFlight().mutex);
            ++gEpoch;
            inFlight().count = 0;
        });
    }
    return s;
}

void curlReady() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

void download(const std::string& url, const std::string& name, Dir dir,
              std::function<void(const DownloadEvent&)> onDone, DownloadOptions opts) {
    curlReady();
    statusListeners();  // its reset hook also retires downloads in flight
    std::string target = filePath(name, dir);
    unsigned epoch = beginWork();
    workers().spawn([url, target, opts, epoch, onDone = std::move(onDone)] {
        DownloadEvent ev = fetch(url, target, opts);
        finishWork(epoch, [onDone, ev, epoch] {
            if (epoch != gEpoch) return;  // started before a reset: its listener is gone
            if (ev.isError) print("download of " + shownValue(ev.file, 300) + " failed: " + shownValue(ev.message, 300));
            if (onDone) onDone(ev);
        });
    });
}

void removeStaleDownloads(Dir d) {
    if (d == Dir::Assets) return;
    namespace fs = std::filesystem;
    std::error_code ec;
    for (auto it = fs::directory_iterator(dirPath(d), ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const pid_t pid = pidOfTemporary(name);
        if (pid <= 0) continue;
        std::error_code kindEc;
        if (!fs::is_regular_file(it->symlink_status(kindEc))) continue;
        // This run has not begun a download yet; another run still alive may be mid-transfer.
        const bool alive = pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM);
        if (alive) continue;
        if (::unlink(it->path().c_str()) == 0)
            print("net: removed " + shownValue(name, 300) + ", left by a run that ended mid-download");
    }
}

bool networkStatusSupported() { return !options().noNetworkStatus; }

ListenerId addNetworkStatusListener(const std::string& host,
                                    std::function<void(const NetworkStatus&)> fn) {
    if (!networkStatusSupported()) return 0;
    auto& s = statusListeners();
    ListenerId id = s.nextId++;
    s.listeners[id] = std::move(fn);
    // Taken from the options here, not measured: a host that answers counts as reached by WiFi
    // unless noWifi is set.
    bool wifi = !options().noWifi;
    unsigned epoch = beginWork();
    workers().spawn([host, id, wifi, epoch] {
        NetworkStatus st;
        st.host = host;
        st.isReachable = hostReachable(host);
        st.isReachableViaWiFi = st.isReachable && wifi;
        finishWork(epoch, [id, st] {
            auto& ls = statusListeners().listeners;
            auto it = ls.find(id);
            if (it == ls.end()) return;  // removed meanwhile
            auto report = it->second;  // a copy: the listener may remove itself
            report(st);
        });
    });
    return id;
}

// A check still running is not stopped; its event looks up the id, finds nothing and ends.
void removeNetworkStatusListener(ListenerId id) { statusListeners().listeners.erase(id); }

namespace internal {

void waitForNetwork() {
    if (!isHeadless()) return;
    std::unique_lock lock(inFlight().mutex);
    // Waits until results are posted, not until their listeners have run. Without open work it
    // returns at once.
    inFlight().done.wait(lock, [] { return inFlight().count <= 0 || gStopping; });
}

}  // namespace internal
}  // namespace plat
