/*
 * Tests downloads and network status reports against small servers on the loopback address, so
 * real sockets are used without an outside network. A test starts a request, then pump runs
 * display frames until the callback has stored its event or a real-time deadline passes. Downloads
 * are judged by the event and by what lies in the caches folder afterwards: a success leaves the
 * body under its name, a failure leaves nothing. Status listeners are judged by the reports they
 * collect.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/app.h"
#include "platform/net.h"
#include "services_support.h"
#include "support/http_server.h"

namespace {

using namespace std::chrono_literals;

using wordnauts::testing::TinyServer;

// Runs display frames in real time until done() or the deadline.
bool pump(plat::Harness& h, const std::function<bool()>& done, std::chrono::milliseconds limit = 5000ms) {
    auto end = std::chrono::steady_clock::now() + limit;
    // Asked before the first frame, so a condition that already holds runs no frame at all.
    // Passing one that is never true makes pump a plain wait of the given length.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        // Frames advance the harness's clock by 16.7 ms each, while the deadline is measured on
        // the real one, because sockets take real time.
        h.advance(1000.0 / 60);
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

class DownloadTest : public ::testing::Test {
protected:
    plat::Harness harness;
    // Empty until the callback has run. fetch waits for it to be filled and does not clear it, so
    // a test that fetches again must reset it first, or the old event would end the wait at once.
    std::optional<plat::DownloadEvent> result;
    void fetch(const std::string& url, const std::string& name, plat::DownloadOptions opts = {}) {
        plat::download(url, name, plat::Dir::Caches, [this](const plat::DownloadEvent& e) { result = e; }, opts);
        ASSERT_TRUE(pump(harness, [this] { return result.has_value(); }));
    }
};

TEST_F(DownloadTest, CompleteBodyLandsUnderItsName) {
    TinyServer server(TinyServer::Mode::Full, "2\n0\nhot,link;code@hot.png\n");
    ASSERT_TRUE(server.ok());
    // An earlier file under the same name shows that a finished download replaces it.
    ASSERT_TRUE(plat::writeFile("config.dat", plat::Dir::Caches, "old"));
    fetch(server.url("/infoapps/config.dat"), "config.dat");
    EXPECT_FALSE(result->isError) << result->message;
    EXPECT_EQ("2\n0\nhot,link;code@hot.png\n", plat::readAll("config.dat", plat::Dir::Caches).value());
}

TEST_F(DownloadTest, NoStatusCheckTheBodyDecides) {
    // Whatever the server says, a complete transfer is a success: the caller reads the body.
    TinyServer server(TinyServer::Mode::Full, "404 not found");
    fetch(server.url("/missing"), "page.dat");
    EXPECT_FALSE(result->isError);
    EXPECT_EQ("404 not found", plat::readAll("page.dat", plat::Dir::Caches).value());
}

// The same 404 answer is taken both ways: with failOnHttpError it is an error and nothing is
// saved, without it the error page is stored like any other body.
TEST_F(DownloadTest, HttpErrorStatusFailsOnlyWhenAskedTo) {
    TinyServer server;  // 404 for every path
    ASSERT_TRUE(server.ok());
    plat::DownloadOptions strict;
    strict.failOnHttpError = true;
    fetch(server.url("/pic.png"), "pic.png", strict);
    EXPECT_TRUE(result->isError);
    EXPECT_FALSE(plat::fileExists("pic.png", plat::Dir::Caches));
    // Without this the second fetch would return on the first one's event.
    result.reset();
    fetch(server.url("/pic.png"), "pic.png");
    EXPECT_FALSE(result->isError);
    EXPECT_EQ("404 Not Found", plat::readAll("pic.png", plat::Dir::Caches).value());
}

TEST_F(DownloadTest, TheVirtualClockWaitsForWorkInFlight) {
    // A server that never answers: the transfer times out in real time, yet the next frame
    // already sees the result, so headless runs get the same events however slow the server.
    TinyServer server(TinyServer::Mode::Stall, "");
    ASSERT_TRUE(server.ok());
    plat::DownloadOptions quick;
    quick.totalTimeoutMs = 300;
    const double before = plat::nowMs();
    plat::download(server.url("/slow"), "slow.dat", plat::Dir::Caches,
                   [this](const plat::DownloadEvent& e) { result = e; }, quick);
    // A single frame: advance itself has to wait out the 300 ms timeout for the result to be there
    // afterwards.
    harness.advance(1000.0 / 60);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->isError);
    // The virtual clock has moved by just that one frame, however long the real wait was.
    EXPECT_NEAR(before + 1000.0 / 60, plat::nowMs(), 1e-6);
}

// Each case breaks the transfer in its own way, and all must end alike: an error with a message,
// and no file, whole or partial.
TEST_F(DownloadTest, InterruptedTransfersAreErrorsAndLeaveNoFile) {
    struct Case {
        TinyServer::Mode mode;
        plat::DownloadOptions opts;
        const char* what;
    };
    plat::DownloadOptions quick;
    quick.totalTimeoutMs = 300;
    plat::DownloadOptions capped;
    // The server sends 100 bytes, ten times this cap.
    capped.maxBytes = 10;
    const Case cases[] = {
        {TinyServer::Mode::DropMidBody, {}, "dropped connection"},
        {TinyServer::Mode::Stall, quick, "timeout"},
        {TinyServer::Mode::Full, capped, "size cap"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TinyServer server(c.mode, std::string(100, 'x'));
        ASSERT_TRUE(server.ok());
        result.reset();
        fetch(server.url("/pic.png"), "pic.png", c.opts);
        EXPECT_TRUE(result->isError);
        EXPECT_FALSE(result->message.empty());
        EXPECT_FALSE(plat::fileExists("pic.png", plat::Dir::Caches));
        // Counts every entry in the caches folder, since a partial download could lie there under
        // a name other than pic.png.
        size_t leftovers = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(harness.cachesDir())) ++leftovers;
        EXPECT_EQ(0u, leftovers);
    }
}

// A loopback port held bound but never listening: connections to it are refused, and no
// other test's server can be given it meanwhile, as it could a port just closed.
class RefusingPort {
public:
    RefusingPort() {
        // Close-on-exec keeps a child process from inheriting the socket and holding the port
        // after this object is gone.
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The port is left at zero, which makes bind pick a free one; getsockname then tells
        // which. listen is deliberately never called, as that would let connections succeed.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        // If any of these steps fails, port_ stays 0. Tests check for that before using the port.
        if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port_ = ntohs(a.sin_port);
    }
    ~RefusingPort() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time, by when the number might belong to
    // another socket.
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

TEST_F(DownloadTest, RefusedConnectionIsAnError) {
    RefusingPort closed;
    ASSERT_NE(0, closed.port());
    fetch("http://127.0.0.1:" + std::to_string(closed.port()) + "/x", "x.dat");
    EXPECT_TRUE(result->isError);
    EXPECT_FALSE(plat::fileExists("x.dat", plat::Dir::Caches));
}

// A download outlives the harness it was started under. Its callback must not run then, nor later
// under the next harness.
TEST(DownloadResetTest, AResetRetiresDownloadsInFlight) {
    TinyServer server(TinyServer::Mode::Stall, "");
    // Declared outside the inner block, so a late callback still has a valid variable to set and
    // the test can see it.
    bool called = false;
    plat::DownloadOptions quick;
    quick.totalTimeoutMs = 200;
    {
        plat::Harness before;
        plat::download(server.url("/slow"), "slow.dat", plat::Dir::Caches, [&](const plat::DownloadEvent&) { called = true; },
                       quick);
    }
    plat::Harness after;
    bool later = false;
    // A second download with the same timeout serves as a clock: once it has reported, the earlier
    // one has had its time as well.
    plat::download(server.url("/slow"), "slow.dat", plat::Dir::Caches, [&](const plat::DownloadEvent&) { later = true; },
                   quick);
    ASSERT_TRUE(pump(after, [&] { return later; }));
    // The condition never holds, so this simply gives a stray callback 300 ms more to show up.
    pump(after, [] { return false; }, 300ms);
    EXPECT_FALSE(called);
}

// Collects status reports in the order they arrive. The listener points back at this object, which
// therefore must not move while the listener is registered.
struct Reports {
    std::vector<plat::NetworkStatus> seen;
    std::function<void(const plat::NetworkStatus&)> listener() {
        return [this](const plat::NetworkStatus& s) { seen.push_back(s); };
    }
};

TEST(NetworkStatusTest, ReportsReachabilityAndWifiByTheOptions) {
    TinyServer web(TinyServer::Mode::Full, "", 80);
    if (!web.ok()) GTEST_SKIP() << "port 80 is taken on this machine";
    struct Case {
        bool noWifi;
        const char* host;
        bool reachable, wifi;
    };
    // Wi-Fi is reported only for a reachable host and only without noWifi. The .invalid domain is
    // reserved and never resolves, which gives the unreachable case.
    for (const Case& c : {Case{false, "127.0.0.1", true, true}, Case{true, "127.0.0.1", true, false},
                          Case{false, "nohost.invalid", false, false}}) {
        SCOPED_TRACE(std::string(c.host) + (c.noWifi ? " --no-wifi" : ""));
        plat::Options o;
        o.noWifi = c.noWifi;
        plat::Harness h(o);
        EXPECT_TRUE(plat::networkStatusSupported());
        Reports r;
        EXPECT_NE(0u, plat::addNetworkStatusListener(c.host, r.listener()));
        ASSERT_TRUE(pump(h, [&] { return !r.seen.empty(); }));
        EXPECT_EQ(c.host, r.seen[0].host);
        EXPECT_EQ(c.reachable, r.seen[0].isReachable);
        EXPECT_EQ(c.wifi, r.seen[0].isReachableViaWiFi);
    }
}

// Covers a port that answers, a port that refuses, and text that is no port number. The last is
// still reported, as unreachable, and not silently ignored.
TEST(NetworkStatusTest, AHostMayNameItsPort) {
    TinyServer web;
    RefusingPort closed;
    ASSERT_TRUE(web.ok());
    ASSERT_NE(0, closed.port());
    struct Case {
        std::string host;
        bool reachable;
    };
    for (const Case& c : {Case{web.hostPort(), true}, Case{"127.0.0.1:" + std::to_string(closed.port()), false},
                          Case{"127.0.0.1:notaport", false}}) {
        SCOPED_TRACE(c.host);
        plat::Harness h;
        Reports r;
        plat::addNetworkStatusListener(c.host, r.listener());
        ASSERT_TRUE(pump(h, [&] { return !r.seen.empty(); }));
        // The report carries the host string just as it was given, port included, so a listener
        // can match it to its request.
        EXPECT_EQ(c.host, r.seen[0].host);
        EXPECT_EQ(c.reachable, r.seen[0].isReachable);
        EXPECT_EQ(c.reachable, r.seen[0].isReachableViaWiFi);
    }
    EXPECT_EQ(0, web.requests());  // a check only connects
}

TEST(NetworkStatusTest, RemovedListenersHearNothing) {
    plat::Harness h;
    Reports removed, kept;
    // Removed before any frame has run, so no report can have reached it yet.
    auto id = plat::addNetworkStatusListener("127.0.0.1", removed.listener());
    plat::removeNetworkStatusListener(id);
    plat::addNetworkStatusListener("127.0.0.1", kept.listener());
    // The kept listener asks about the same host. Once it has heard, the removed one would have
    // been told too, and the 200 ms after that leave room for a straggler. Whether the host is
    // reachable does not matter here.
    ASSERT_TRUE(pump(h, [&] { return !kept.seen.empty(); }));
    h.advance(200);
    EXPECT_TRUE(removed.seen.empty());
}

TEST(NetworkStatusTest, SwitchedOffThereAreNoReports) {
    plat::Options o;
    o.noNetworkStatus = true;
    plat::Harness h(o);
    EXPECT_FALSE(plat::networkStatusSupported());
    Reports r;
    // An id of 0 means that no listener was registered.
    EXPECT_EQ(0u, plat::addNetworkStatusListener("127.0.0.1", r.listener()));
    pump(h, [] { return false; }, 300ms);
    EXPECT_TRUE(r.seen.empty());
}

}  // namespace
