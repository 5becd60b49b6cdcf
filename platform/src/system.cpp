// System services. URLs open through SDL (never a shell); headless runs only record them.
#include "platform/system.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <optional>

#include "internal.h"
#include "platform/app.h"

namespace plat {
namespace {

std::function<bool(const std::string&)> gOpenResult;
std::optional<std::int64_t> gFixedClock;

// The first call also registers the reset hook, which clears the list together with the
// open-result hook and the fixed clock. Code that sets either of those calls this first, so that a
// reset undoes it.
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

constexpr int kQueryTimeoutMs = 3000;
constexpr size_t kQueryOutputCap = 4096;

bool isPlainScheme(const std::string& s) {
    if (s.empty() || s.size() > 64 || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
    for (unsigned char c : s)
        if (c > 127 || !(std::isalnum(c) || c == '+' || c == '-' || c == '.')) return false;
    return true;
}

// Runs argv (found on PATH) with no shell, its output read up to a cap and its time bounded;
// the output when it exits with 0, nothing otherwise.
std::optional<std::string> runQuery(const std::vector<std::string>& args) {
    int out[2];
    // Close-on-exec keeps both pipe ends out of the started program; the copy that dup2 makes at
    // descriptor 1 does not inherit the flag and stays open.
    if (::pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    // The pointers lead into args, which outlives the spawn call. args must not be empty, since
    // its first entry names the program.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return std::nullopt;
    }
    std::string text;
    bool finished = false;
    // One deadline for the whole read, so neither an interrupted poll nor output trickling in
    // extends it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kQueryTimeoutMs);
    // Output of exactly 4096 bytes still gets another read to meet its end and is accepted; one
    // byte more leaves the loop unfinished, and the result is dropped.
    while (text.size() <= kQueryOutputCap) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{out[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, int(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buf[512];
        const ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A read of 0 means every write end is closed, which can only happen because the
            // parent closed its own copy after the spawn. An error leaves finished false.
            finished = n == 0;
            break;
        }
        text.append(buf, size_t(n));
    }
    ::close(out[0]);
    // Comes before waitpid: until the child is reaped its process id cannot pass to another
    // process.
    if (!finished) ::kill(pid, SIGKILL);  // too slow or too talkative
    int status = 0;
    // Reaps the child, which would otherwise stay as a zombie, and retries when a signal
    // interrupts the wait.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!finished || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
}

}  // namespace

SchemeHandler schemeHandler(const std::string& scheme) {
#if defined(__linux__)
    if (!isPlainScheme(scheme)) return SchemeHandler::None;
    const auto answer = runQuery({"xdg-mime", "query", "default", "x-scheme-handler/" + scheme});
    // A successful query can still print nothing but a line end, which names no handler. A query
    // that failed, timed out or could not start also ends as None.
    const bool named = answer && answer->find_first_not_of(" \t\r\n") != std::string::npos;
    return named ? SchemeHandler::Named : SchemeHandler::None;
#else
    (void)scheme;
    return SchemeHandler::Unknown;
#endif
}

bool openURL(const std::string& url) {
    if (internal::isHeadless()) {
        opened().push_back(url);
        trace("open url " + url);
        // Without a decision function every headless open counts as successful. The URL is
        // recorded either way.
        return gOpenResult ? gOpenResult(url) : true;
    }
    if (url.empty() || SDL_OpenURL(url.c_str()) != 0) {
        print("cannot open URL " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

std::string launchURL() { return options().launchUrl; }

std::string deviceModel() { return options().deviceModel.empty() ? "iPad" : options().deviceModel; }

std::string environmentName() { return internal::isHeadless() ? "simulator" : "device"; }

std::int64_t wallClockSeconds() {
    // A fixed time stays put until it is set again or a reset clears it.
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
