// What the server, the configuration and the desktop hand the component, at their worst: a
// desktop without a handler, no WiFi, a stalled or trickling server, a redirect, refused
// schemes, an oversized configuration, ".." paths, control characters and stale temporaries.
// Every run reaches a screen or its end, leaves no partial file and changes nothing outside
// the documents and caches folders.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <set>

#include "promo_support.h"

using namespace promotest;

namespace {

const std::string kHot = "pic/hot.png,https://store.example/hot;hotapp@hot.png";
// The arguments of one desktop query for the handler of the featured app's scheme, split as the
// called program receives them.
const std::vector<std::string> kQueryArgs = {"query", "default", "x-scheme-handler/hotapp"};

// Prepares what a run finds on disk and then launches it. A test with several cases calls
// clearFolders first, then haveConfig and cache, so that no case sees the files of the one before.
class PromoInput : public PromoTest {
protected:
    // Leaves the rest of root alone, including bin with the fake desktop's log of calls; tests
    // that count those calls remove the log themselves.
    void clearFolders() {
        for (const char* f : {"documents", "caches"}) {
            std::filesystem::remove_all(root / f);
            std::filesystem::create_directories(root / f);
        }
    }
    // A configuration in hand, stamped age seconds ago.
    void haveConfig(const std::string& text, std::int64_t age) {
        // An age of 0 makes the configuration fresh, so it is not asked for again; the tests use
        // 300000 and 999999 seconds for one that is due for a refresh.
        writeDocument("config.dat", text);
        writeDocument("datum.dat", std::to_string(now - age));
    }
    // Writes straight to the folder, past the component's own checks, so a test can also place
    // leftovers and broken files there.
    void cache(const std::string& name, const std::string& bytes) {
        std::ofstream(root / "caches" / name, std::ios::binary) << bytes;
    }
    // The configuration requests in the order they arrived. The list grows over the whole test, so
    // a test with several launches notes its size before each.
    std::vector<std::string> configRequests() const {
        std::vector<std::string> out;
        for (const auto& p : server.paths())
            if (p == kUnique || p == kDefault) out.push_back(p == kUnique ? "unique" : "default");
        return out;
    }
    void expectNoPartialFile() const {
        for (const char* folder : {"documents", "caches"})
            for (const auto& n : names(folder)) EXPECT_EQ(std::string::npos, n.find(".part-")) << folder << "/" << n;
    }
    // The flow's deadline and the stall rule; transfers get a minute each, so only these end them.
    const wordnauts::promo::NetworkSettings& limits(long deadlineMs, long lowBytesPerSecond, long lowSeconds) {
        // These are the settings the component itself reads, so limits() has to be called before
        // the launch. The returned reference lets a test compare against the deadline it set.
        auto& n = wordnauts::promo::networkSettings();
        n.flowDeadlineMs = deadlineMs;
        n.connectTimeoutMs = 10000;
        n.transferTimeoutMs = 60000;
        n.lowSpeedBytesPerSecond = lowBytesPerSecond;
        n.lowSpeedSeconds = lowSeconds;
        return n;
    }
    // Milliseconds of wall time the launch took.
    long long timedLaunch(const Launch& l = {}) {
        // The steady clock does not jump when the system time is set.
        const auto t0 = std::chrono::steady_clock::now();
        launch(l);
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    }
};

// The app's URL is opened only if the query names a handler, and the marker is written only if
// that opening succeeds as well. So a failed open gives asked without markerAfter.
TEST_F(PromoInput, OnTheDesktopOnlyANamedHandlerMakesTheFeaturedAppInstalled) {
    struct Case {
        const char* what;
        std::string query;  // the query's script; "names": names a handler for its list
        std::vector<std::string> handlers;
        bool opens;  // what opening the URL reports
        bool asked, markerAfter;
    };
    const Case cases[] = {
        {"a handler is named", "names", {"hotapp"}, true, true, true},
        {"a handler is named but the open fails", "names", {"hotapp"}, false, true, false},
        {"no handler for this scheme", "names", {"otherapp"}, true, false, false},
        {"the query prints only blanks", "echo '   '\nexit 0\n", {}, true, false, false},
        {"the query fails", "echo hotapp.desktop\nexit 3\n", {}, true, false, false},
        {"the query never ends", "exec sleep 20\n", {}, true, false, false},
        {"no query on the desktop", "", {}, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearFolders();
        // The log of calls builds up across launches, and the expectation below is for this case's
        // single call.
        std::filesystem::remove(root / "bin" / "calls");
        if (c.query == "names")
            fakeDesktop(c.handlers);
        else
            desktopQuery(c.query);
        // A fresh configuration and a cached picture, so that no download plays a part.
        haveConfig(config(1, kHot), 0);
        cache("hot.png", pngBytes(1024, 768, {20, 20, 20, 255}));
        // Stands for the system's answer to opening a URL. It takes its own copy of opens, not a
        // reference to the case.
        installedApps = [opens = c.opens](const std::string&) { return opens; };
        launch();
        EXPECT_EQ("featured", screen());  // not installed in this run, whatever the answer
        EXPECT_EQ(c.markerAfter, document("hotapp.dat") == "1");
        const auto urls = opened();
        // Exactly one opening, so a repeated test would fail here too.
        EXPECT_EQ(c.asked, std::count(urls.begin(), urls.end(), "hotapp://curlrunapembrix3001") == 1);
        // One call, its arguments as they are: no shell ever saw them.
        if (!c.query.empty()) {
            // An empty query means that no query program is there, so there is no log to compare.
            EXPECT_EQ(std::vector<std::vector<std::string>>{kQueryArgs}, desktopCalls());
        }
        expectOutsideUntouched();
    }
    // The marker stays for good: the next run asks nobody.
    clearFolders();
    std::filesystem::remove(root / "bin" / "calls");
    fakeDesktop({"hotapp"});
    haveConfig(config(1, kHot), 0);
    // Written by hand in place of an earlier successful test. With it the featured screen is left
    // out, and this configuration then leads straight to the end.
    writeDocument("hotapp.dat", "1");
    launch();
    EXPECT_TRUE(ended());
    EXPECT_TRUE(desktopCalls().empty());
}

TEST_F(PromoInput, WithoutWifiNoPictureIsFetchedAndTheCacheIsShown) {
    struct Case {
        const char* what;
        Launch launch;
        std::int64_t age;
        bool fetches;
    };
    Launch wifi, noWifi, noStatus, noServer;
    noWifi.noWifi = true;
    noStatus.noNetworkStatus = true;
    noServer.server = "127.0.0.1:1";  // nothing listens there
    const Case cases[] = {
        {"no WiFi, a refresh due", noWifi, 999999, false},
        {"no network status, a refresh due", noStatus, 999999, false},
        {"server unreachable, a refresh due", noServer, 999999, false},
        {"no WiFi, a fresh configuration", noWifi, 0, false},
        {"WiFi, a fresh configuration", wifi, 0, true},  // the check runs for the pictures alone
    };
    // Three pictures, of which hot.png and a.png are cached below; b.png is the one missing.
    const std::string text = config(3, kHot, {"pic/a.png,la;aapp@a.png", "pic/b.png,lb;bapp@b.png"});
    serve(kUnique, text);
    servePicture("pic/b.png");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearFolders();
        haveConfig(text, c.age);
        cache("hot.png", pngBytes(1024, 768, {230, 200, 60, 255}));
        cache("a.png", pngBytes(64, 64, {1, 2, 3, 255}));
        const int before = server.requests();
        launch(c.launch);
        // The single request is for b.png: the configuration is fresh and is not fetched along
        // with it.
        EXPECT_EQ(c.fetches ? 1 : 0, server.requests() - before);
        EXPECT_EQ(c.fetches, cached("b.png").has_value());
        EXPECT_EQ(c.fetches ? 0u : 1u, consoleWith("no WiFi; the missing pictures (1) are not fetched; showing what is cached").size());
        // The cached featured picture is on the screen.
        EXPECT_EQ("featured", screen());
        EXPECT_EQ(1u, h->findPicture(plat::cachesPicture("hot.png")).size());
        // The stamp does not move, so a refresh that could not be made is still due at the next
        // run.
        EXPECT_EQ(std::to_string(now - c.age), document("datum.dat").value_or("<missing>"));
        expectOutsideUntouched();
    }
}

TEST_F(PromoInput, AStalledOrTricklingServerStillReachesAScreenWithinTheDeadline) {
    // The trickle (10 bytes a second) never counts as stalled: only the deadline ends it.
    const auto& n = limits(1500, 1, 60);
    // Sends its headers and then nothing more, so the connection alone does not look broken.
    const TinyServer::Answer stall{TinyServer::Mode::HeadersThenStall, std::string(400, 'x'), 200};
    // At 10 bytes a second the 400 bytes would take 40 seconds, far beyond the deadline of 1.5
    // seconds.
    const TinyServer::Answer trickle{TinyServer::Mode::Trickle, std::string(400, 'x'), 200, "", 100};
    std::vector<std::string> items;
    for (int i = 1; i <= 12; ++i) items.push_back("pic/" + std::to_string(i) + ".png,l;c" + std::to_string(i) + "@" + std::to_string(i) + ".png");
    // The two texts list different pictures, so the stored configuration shows which one the run
    // ended with.
    const std::string old = config(3, kHot, {"pic/1.png,l;c1@1.png"});
    const std::string fresh = config(3, kHot, items);
    struct Case {
        const char* what;
        bool configBad;  // else the 13 pictures are
        TinyServer::Answer answer;
    };
    const Case cases[] = {
        {"the configuration stalls after its headers", true, stall},
        {"the configuration trickles", true, trickle},
        {"13 pictures stall after their headers", false, stall},
        {"13 pictures trickle", false, trickle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearFolders();
        // Old enough for a refresh, which makes the run ask for the configuration first.
        haveConfig(old, 300000);
        if (c.configBad) {
            server.answer(kUnique, c.answer);
            server.answer(kDefault, c.answer);
        } else {
            serve(kUnique, fresh);
        }
        server.answer("/infoapps/pic/hot.png", c.answer);
        // The pictures are bad in all four cases, so the caches stay empty even when the old
        // configuration remains in use.
        for (int i = 1; i <= 12; ++i) server.answer("/infoapps/pic/" + std::to_string(i) + ".png", c.answer);
        const long long ms = timedLaunch();
        std::cout << "[ measured ] " << c.what << ": a screen after " << ms << " ms\n";
        // The 3 seconds on top leave room for the start and the screen: 1500 + 3000 gives a limit
        // of 4500 ms.
        EXPECT_LT(ms, n.flowDeadlineMs + 3000);  // without the deadline: minutes
        EXPECT_EQ("featured", screen());
        // The message gives whole seconds, so the 1500 ms appear as 1 s.
        EXPECT_EQ(1u, consoleWith("the downloads took more than 1 s; going on with what is in hand").size());
        // A new configuration that arrived whole is kept although none of its pictures did; a
        // broken one leaves the old file as it was.
        EXPECT_EQ(c.configBad ? old : fresh, document("config.dat").value_or("<missing>"));
        EXPECT_TRUE(names("caches").empty());
        expectNoPartialFile();
        expectOutsideUntouched();
    }
}

TEST_F(PromoInput, ATransferThatStallsIsAbortedByTheLowSpeedLimit) {
    // A transfer below 512 bytes a second for one second is ended. The deadline of 60 seconds is
    // far off, so it cannot be what ends the tries.
    limits(60000, 512, 1);
    serve(kUnique, config(2, kHot, {"pic/slow.png,l;s@slow.png", "pic/good.png,l;g@good.png"}));
    server.answer("/infoapps/pic/slow.png", {TinyServer::Mode::HeadersThenStall, std::string(5000, 'x'), 200});
    servePicture("pic/good.png");
    const long long ms = timedLaunch();
    std::cout << "[ measured ] three stalled tries of one picture: a screen after " << ms << " ms\n";
    EXPECT_EQ("tablet grid", screen());
    // A stall counts as a failure like any other, so the picture gets its three tries and the next
    // one follows.
    EXPECT_EQ(3, requests("/infoapps/pic/slow.png"));
    EXPECT_EQ(3u, consoleWith("too slow").size());
    EXPECT_EQ(1u, consoleWith("\"slow.png\" failed 3 times; passed over").size());
    EXPECT_EQ((std::vector<std::string>{"good.png"}), names("caches"));
    EXPECT_LT(ms, 20000);  // each try ends after about a second, not after the 60 s limit
}

TEST_F(PromoInput, OnlyHttpAndHttpsLinksAreOpenedAsStorePages) {
    struct Case {
        std::string link;
        bool opens;
    };
    // The scheme is compared without regard to case, and a link must have a host and hold no blank
    // or control character. One that passes is opened as written, not rewritten in lower case.
    const Case cases[] = {
        {"https://store.example/hot", true},
        {"http://store.example/hot", true},
        {"HTTPS://store.example/hot", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"data:text/html,<b>x</b>", false},
        {"ftp://store.example/hot", false},
        {"hotapp://open", false},
        {"https:///etc/passwd", false},  // no host
        {"https://store.example/a b", false},
        {"https://store.example/\x1b[2J", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        clearFolders();
        haveConfig(config(1, "pic/hot.png," + c.link + ";hotapp@hot.png"), 0);
        // With the picture cached the featured screen comes up, and there the tap below acts on
        // the link.
        cache("hot.png", pngBytes(1024, 768, {20, 20, 20, 255}));
        launch();
        ASSERT_EQ("featured", screen());
        // The launch itself may open the app's URL for the installed test, so only what is opened
        // after this point belongs to the tap.
        const size_t mark = opened().size();
        h->tap(880, 680);
        const auto all = opened();
        EXPECT_EQ(c.opens ? std::vector<std::string>{c.link} : std::vector<std::string>{},
                  std::vector<std::string>(all.begin() + std::ptrdiff_t(mark), all.end()));
        EXPECT_EQ(c.opens ? 0u : 1u, consoleWith("is no http or https link; not opened").size());
    }
}

TEST_F(PromoInput, TheFeaturedCodeAndTheBounceTargetArePlainAppSchemesOnly) {
    struct Case {
        std::string code;
        bool app;
    };
    // The cases mark the edges: 64 characters pass and 65 do not, a digit, dot, plus and hyphen
    // may appear after the first letter, and the schemes of web pages and files are refused in any
    // case.
    const Case cases[] = {
        {"hotapp", true},          {std::string(64, 'a'), true}, {"x-app.2+b", true},
        {"javascript", false},     {"JavaScript", false},        {"file", false},
        {"data", false},           {"http", false},              {"HTTPS", false},
        {"ws", false},             {"about", false},             {std::string(65, 'a'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        clearFolders();
        std::filesystem::remove(root / "bin" / "calls");
        // Names a handler for the code in all cases, so a refusal can only come from the check of
        // the code itself.
        fakeDesktop({c.code});
        haveConfig(config(2, "pic/hot.png,https://store.example/hot;" + c.code + "@hot.png"), 0);
        launch();
        EXPECT_EQ("tablet grid", screen());
        const auto urls = opened();
        // Compares the whole list, so a refused code must open nothing at all.
        EXPECT_EQ(c.app ? std::vector<std::string>{c.code + "://curlrunapembrix3001"} : std::vector<std::string>{}, urls);
        EXPECT_EQ(c.app, document(c.code + ".dat").has_value());
        // A refused code is turned away before the desktop is asked.
        EXPECT_EQ(c.app ? 1u : 0u, desktopCalls().size());
        EXPECT_EQ(c.app ? 0u : 1u, consoleWith("is no app's URL scheme; the installed test is skipped").size());

        // The same rule for the app that asks this one whether it is installed.
        Launch l;
        l.noWifi = true;
        l.url = "apembrix1011://curlrun" + c.code;
        // Without a configuration there is no featured app to test, so the opened list can hold
        // only the answer to the other app.
        clearFolders();
        launch(l);
        EXPECT_EQ(c.app ? std::vector<std::string>{c.code + "://"} : std::vector<std::string>{}, opened());
        EXPECT_TRUE(ended());
    }
}

TEST_F(PromoInput, NoRedirectIsFollowed) {
    // A second server with a complete configuration at both addresses: a redirect that was
    // followed would show in its request count and in the stored file.
    TinyServer elsewhere;
    const std::string good = config(2, kHot, {"pic/new.png,l;n@new.png"});
    elsewhere.answer(kUnique, {TinyServer::Mode::Full, good, 200});
    elsewhere.answer(kDefault, {TinyServer::Mode::Full, good, 200});
    serve("/infoapps/moved/config.dat", good);
    const std::string port = std::to_string(elsewhere.port());
    // The targets differ in one respect at a time: the port, the host's name, the scheme, or only
    // the path on the same server.
    const std::pair<const char*, std::string> cases[] = {
        {"another port", elsewhere.url(kUnique)},
        {"another host", "http://localhost:" + port + kUnique},
        {"another scheme", "https://127.0.0.1:" + port + kUnique},
        {"the same server", server.url("/infoapps/moved/config.dat")},
    };
    const std::string old = config(2, kHot, {"pic/old.png,l;o@old.png"});
    servePicture("pic/old.png");
    for (const auto& [what, target] : cases) {
        SCOPED_TRACE(what);
        clearFolders();
        haveConfig(old, 300000);
        // The redirect carries a good configuration as its body too, which must not be taken for
        // the answer.
        for (const auto& path : {kUnique, kDefault}) server.answer(path, {TinyServer::Mode::Full, good, 302, target});
        const size_t before = configRequests().size();
        launch();
        // A redirect counts as a failed transfer: two tries at each address, then what is in hand.
        const auto all = configRequests();
        EXPECT_EQ((std::vector<std::string>{"unique", "unique", "default", "default"}),
                  std::vector<std::string>(all.begin() + std::ptrdiff_t(before), all.end()));
        EXPECT_EQ(0, elsewhere.requests());
        EXPECT_EQ(0, requests("/infoapps/moved/config.dat"));
        EXPECT_EQ(old, document("config.dat").value_or("<missing>"));
        EXPECT_EQ(4u, consoleWith("is not followed").size());
        EXPECT_EQ("tablet grid", screen());
        // The old configuration stays in use, and its picture is still fetched after the four
        // failed tries.
        EXPECT_EQ((std::vector<std::string>{"old.png"}), names("caches"));
    }
    // A picture's redirect is no picture.
    clearFolders();
    serve(kUnique, config(2, kHot, {"pic/r.png,l;r@r.png"}));
    // The body is a real picture, so only the status can be the reason for not keeping it.
    server.answer("/infoapps/pic/r.png", {TinyServer::Mode::Full, pngBytes(8, 8, {1, 1, 1, 255}), 301, elsewhere.url("/r.png")});
    launch();
    EXPECT_EQ(3, requests("/infoapps/pic/r.png"));
    EXPECT_TRUE(names("caches").empty());
    EXPECT_EQ(0, elsewhere.requests());
}

TEST_F(PromoInput, TheConfigurationIsDownloadedUnderTheCapItIsReadWith) {
    // A line without separators pads a configuration to a size; it adds no item.
    const auto sized = [](const std::string& item, size_t bytes) {
        // bytes must be at least the length of the text before padding, because the subtraction is
        // unsigned and would wrap to a huge count.
        std::string text = config(2, kHot, {item}) + "\n";
        text += std::string(bytes - text.size(), 'x');
        return text;
    };
    const std::string old = config(2, kHot, {"pic/old.png,l;o@old.png"});
    servePicture("pic/old.png");
    servePicture("pic/new.png");
    struct Case {
        const char* what;
        size_t bytes;
        bool used;
    };
    // A file the size of the cap can still be read back in full; one byte more could be stored but
    // not read whole, so the download already refuses it.
    const Case cases[] = {
        {"exactly the cap", plat::kStoredFileCap, true},
        {"one byte more", plat::kStoredFileCap + 1, false},
        {"100 KB", 100 * 1024, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearFolders();
        haveConfig(old, 300000);
        const std::string text = sized("pic/new.png,l;n@new.png", c.bytes);
        serve(kUnique, text);
        // The default address gets the same text, so falling back to it cannot rescue a file that
        // is too large.
        serve(kDefault, text);
        const size_t before = configRequests().size();
        launch();
        EXPECT_EQ(c.used ? text : old, document("config.dat").value_or("<missing>"));
        // A good file ends the search at the first request. A refused one costs two tries at each
        // address, and each try leaves one message.
        EXPECT_EQ(c.used ? 1u : 4u, configRequests().size() - before);
        EXPECT_EQ(c.used ? 0u : 4u, consoleWith("larger than 65536 bytes").size());
        EXPECT_EQ((std::vector<std::string>{c.used ? "new.png" : "old.png"}), names("caches"));
        EXPECT_EQ("tablet grid", screen());
        expectNoPartialFile();
    }
}

TEST_F(PromoInput, APicturePathWithADotDotSegmentIsPassedOver) {
    // The rule looks at whole path segments: ".." between slashes or at an end is refused,
    // wherever the path would lead.
    const std::vector<std::string> unsafe = {"../../../etc/passwd", "pic/../x.png", "pic/..", "..", "pic/../../y.png"};
    std::vector<std::string> items;
    // The cached names p0.png to p4.png are plain, so the path alone is what gets these passed
    // over.
    for (size_t i = 0; i < unsafe.size(); ++i) items.push_back(unsafe[i] + ",l;c@p" + std::to_string(i) + ".png");
    items.push_back("pic/..x.png,l;c@dots.png");  // no ".." segment: fetched
    serve(kUnique, config(1, "../hot.png,https://store.example/hot;hotapp@hot.png", items));
    servePicture("pic/..x.png");
    // From /infoapps/, the first path would climb to this address. It is served so that such a
    // request would succeed and leave a file in the caches.
    serve("/etc/passwd", "root:x:0:0");
    launch();
    for (const auto& p : server.paths())
        if (p != kUnique) {
            EXPECT_EQ("/infoapps/pic/..x.png", p);
        }
    EXPECT_EQ(1, requests("/infoapps/pic/..x.png"));
    EXPECT_EQ((std::vector<std::string>{"dots.png"}), names("caches"));
    // The five listed paths and the featured one.
    EXPECT_EQ(unsafe.size() + 1, consoleWith("is unsafe; passed over").size());
    EXPECT_EQ("featured", screen());
    expectOutsideUntouched();
}

TEST_F(PromoInput, StaleTemporariesAreRemovedAtStart) {
    const std::string dead = "999999999";  // above any pid the system hands out
    // The parent process is certain to be running during the test, so its pid stands for another
    // run that is still busy.
    const std::string alive = std::to_string(::getppid());
    const std::string mine = std::to_string(::getpid());  // the run itself has begun none yet
    // A partial download is named file.part-pid-number. It goes if that process is gone or is this
    // one; names that do not fit the pattern, such as 12x in place of a pid, are left alone.
    cache("a.png.part-" + dead + "-3", "half a picture");
    cache("b.png.part-" + alive + "-1", "another run, still downloading");
    cache("c.png.part-" + mine + "-2", "left by an earlier run of this pid");
    cache("notes.part", "not ours");
    cache("d.png.part-12x-1", "not ours");
    writeDocument("config.dat.part-" + dead + "-1", "half a configuration");
    writeDocument("datum.dat.tmp-" + dead, "half a stamp");
    Launch l;
    // Nothing is downloaded, so the files found afterwards are only those the cleaning left.
    l.noWifi = true;
    launch(l);
    EXPECT_TRUE(ended());
    EXPECT_EQ((std::vector<std::string>{"b.png.part-" + alive + "-1", "d.png.part-12x-1", "notes.part"}), names("caches"));
    EXPECT_TRUE(names("documents").empty());
    // Three partial downloads: a.png, c.png and config.dat. The half-written stamp is removed as
    // well, but it is no download and is not counted here.
    EXPECT_EQ(3u, consoleWith("left by a run that ended mid-download").size());
    expectOutsideUntouched();
}

TEST_F(PromoInput, ControlCharactersAreShownEscapedAndNamesHoldingThemArePassedOver) {
    // Built by count, because a NUL inside a plain string literal would end the text there.
    const std::string nul(1, '\0');
    const std::vector<std::string> lines = {
        "1",
        "0",
        "pic/hot.png,https://store.example/\x1b[2J;hotapp@hot.png",
        "pic/e.png,l;c@e\x1b[31m.png",
        "pic/n.png,l;c@n" + nul + "x.png",
        "pic/b.png,l;c@b\a.png",
        "pic/t.png,l;c@t\tx.png",
        "pic/q\x1b.png,l;c@q.png",  // a control character in the path
        "pic/ok.png,l;c@ok.png",
    };
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";  // a CR LF file: each name keeps its CR
    serve(kUnique, text);
    for (const char* p : {"e", "n", "b", "t", "ok"}) servePicture(std::string("pic/") + p + ".png");
    serve("/infoapps/pic/hot.png", "no picture at all");  // cached, but its name reaches the decoder's complaint
    launch();
    // The carriage return at the end of a line stays in the name and is accepted there, unlike the
    // control characters inside the names above.
    EXPECT_EQ((std::vector<std::string>{"hot.png\r", "ok.png\r"}), names("caches"));
    EXPECT_EQ(1, requests("/infoapps/pic/ok.png"));
    for (const char* p : {"e", "n", "b", "t"}) EXPECT_EQ(0, requests(std::string("/infoapps/pic/") + p + ".png")) << p;
    EXPECT_EQ(4u, consoleWith("is no plain file name; passed over").size());
    EXPECT_EQ(1u, consoleWith("is unsafe; passed over").size());
    // The doubled backslashes stand for the visible text \x1B and \x0D: the console shows the
    // codes, not the bytes.
    EXPECT_EQ(1u, consoleWith("\"e\\x1B[31m.png\\x0D\" is no plain file name").size());
    ASSERT_EQ("featured", screen());
    h->tap(880, 680);  // the featured link holds ESC: not opened, and shown escaped
    EXPECT_EQ(1u, consoleWith("\"https://store.example/\\x1B[2J\" is no http or https link").size());
    for (const auto& e : plat::traceEntries())
        for (unsigned char ch : e.text) EXPECT_FALSE(ch < 0x20 || ch == 0x7F) << "a raw control byte in: " << e.text;
}

// Goes through the ways a touch can leave a tile on both grids. A press shows the tile's second
// frame, and the tile acts only if the touch is on it when lifted.
TEST_F(PromoInput, ATileActsOnlyWhenTheTouchEndsOnIt) {
    struct Grid {
        const char* model;
        double x1, y1, x2, y2;  // inside the tiles on places 1 and 2
        std::string frame1Pressed, frame1Normal, frame2Normal, link;
        double startX, startY;
        std::string startPressed, startNormal;
    };
    // The links count from 0 and the pictures from 1, so moreGame19 belongs to kTabletLinks[18]
    // and i_moreGame1 to kPhoneLinks[0].
    const Grid grids[] = {
        {"iPad", 100, 100, 100, 280, "moreGame19_2.png", "moreGame19_1.png", "moreGame16_1.png",
         wordnauts::promo::kTabletLinks[18], 522, 368, "moreStart2.png", "moreStart1.png"},
        {"iPhone", 180, 150, 180, 390, "i_moreGame1b.png", "i_moreGame1a.png", "i_moreGame2a.png",
         wordnauts::promo::kPhoneLinks[0], 509, 514, "i_sun_b.png", "i_sun_a.png"},
    };
    for (const auto& g : grids) {
        SCOPED_TRACE(g.model);
        clearFolders();
        // The featured picture is neither cached nor served, so the grid is the first screen.
        haveConfig(config(2, kHot), 0);
        Launch l;
        l.model = g.model;
        launch(l);
        const size_t mark = opened().size();
        // Pressed, slid onto the next tile and lifted there: nothing opens, both show frame 1.
        h->press(g.x1, g.y1);
        EXPECT_EQ(1u, h->findPicture(g.frame1Pressed).size());
        // The touch stays with the tile it began on: the second tile must not react to being slid
        // onto.
        h->move(g.x2, g.y2);
        h->release(g.x2, g.y2);
        EXPECT_EQ(1u, h->findPicture(g.frame1Normal).size());
        EXPECT_EQ(1u, h->findPicture(g.frame2Normal).size());
        // Slid off onto the start tile: it does not end the program.
        h->press(g.x1, g.y1);
        h->move(g.startX, g.startY);
        h->release(g.startX, g.startY);
        EXPECT_FALSE(ended());
        // Cancelled off it.
        h->press(g.x1, g.y1);
        h->move(g.x2, g.y2);
        h->cancel(g.x2, g.y2);
        EXPECT_EQ(1u, h->findPicture(g.frame1Normal).size());
        // Covers all three gestures above: none of them may have opened a link.
        EXPECT_EQ(opened().size(), mark);
        // Slid off and back on: it opens.
        h->press(g.x1, g.y1);
        h->move(g.x2, g.y2);
        h->move(g.x1, g.y1);
        h->release(g.x1, g.y1);
        const auto urls = opened();
        // Compares everything opened since the mark, so the link must have been opened exactly
        // once.
        EXPECT_EQ(std::vector<std::string>{g.link}, std::vector<std::string>(urls.begin() + std::ptrdiff_t(mark), urls.end()));
        // The start tile pressed and lifted off it shows frame 1 again and hands nothing over.
        h->press(g.startX, g.startY);
        EXPECT_EQ(1u, h->findPicture(g.startPressed).size());
        // A point in the corner, away from the start tile.
        h->move(10, 10);
        h->release(10, 10);
        EXPECT_EQ(1u, h->findPicture(g.startNormal).size());
        EXPECT_FALSE(ended());
        // A plain tap, to show that the start tile still works after the touch that was taken off
        // it.
        h->tap(g.startX, g.startY);
        EXPECT_TRUE(ended());
    }
}

TEST_F(PromoInput, ThePhoneGridsSecondPageLooksOtherThanItsFirst) {
    haveConfig(config(2, kHot), 0);
    Launch l;
    l.model = "iPhone";
    launch(l);
    ASSERT_EQ("phone grid", screen());
    // Every tile picture of its own.
    const std::vector<std::string> ids = {"1", "2", "3", "4", "5", "6", "7", "A1", "A3", "A6", "A7"};
    for (const char* frame : {"a", "b"}) {
        // Equal files fall together in a set, so its size reaches the number of names only if no
        // two pictures are the same.
        std::set<std::string> looks;
        for (const auto& id : ids)
            looks.insert(wordnauts::testing::fileBytes(plat::filePath("i_moreGame" + id + frame + ".png", plat::Dir::Assets)));
        EXPECT_EQ(ids.size(), looks.size()) << "frame " << frame;
    }
    const std::string first = (root / "phone-page1.png").string(), second = (root / "phone-page2.png").string();
    ASSERT_TRUE(h->screenshot(first));
    // Long enough for the grid to turn to its second page by itself.
    h->advance(5100);
    ASSERT_TRUE(h->screenshot(second));
    // The tile's own colour, beside its emblem; places 1, 3, 6 and 7 change tiles, 2, 4, 5 keep theirs.
    const std::vector<std::pair<double, double>> places = {{25, 27}, {25, 271}, {25, 517}, {360, 27}, {690, 27}, {690, 271}, {690, 517}};
    const std::vector<bool> changes = {true, false, true, false, false, true, true};
    for (size_t i = 0; i < places.size(); ++i) {
        // A tenth of the way across and just under half of the way down a tile of 319 x 250. For
        // place 1 that is 25 + 31.9 and 27 + 112.5, so the pixel (56, 139).
        const int x = int(places[i].first + 319 * 0.1), y = int(places[i].second + 250 * 0.45);
        const auto a = pixel(first, x, y), b = pixel(second, x, y);
        // Both pixels must have been read before they are used below.
        ASSERT_TRUE(a && b);
        // The three channel differences added up, from 0 to 765. The threshold of 60 lets a kept
        // tile vary slightly without counting as changed.
        const int diff = std::abs(a->r - b->r) + std::abs(a->g - b->g) + std::abs(a->b - b->b);
        EXPECT_EQ(changes[i], diff > 60) << "place " << i + 1 << " differs by " << diff;
    }
    // If the variable is set, it names an existing folder in which the two screenshots are kept
    // for a look by eye, replacing those of an earlier run.
    if (const char* keep = std::getenv("PROMO_SHOTS")) {
        std::filesystem::copy_file(first, std::string(keep) + "/phone-page1.png", std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(second, std::string(keep) + "/phone-page2.png", std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace
