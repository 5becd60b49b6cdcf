/*
 * Checks what the platform tells the program about its surroundings: launch values, opened URLs,
 * wall clock and the wish to exit. A harness sets up this state, and constructing another one puts
 * it back to its defaults, which several tests use to show that nothing carries over.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/app.h"
#include "platform/src/core.h"
#include "platform/system.h"
#include "services_support.h"

namespace {

TEST(SystemTest, LaunchValuesComeFromTheOptions) {
    struct Case {
        std::vector<const char*> args;
        std::string url, model;
    };
    const Case cases[] = {
        {{"wordnauts"}, "", "iPad"},
        {{"wordnauts", "--url", "apembrix3001://curlrunother", "--device-model", "iPhone"},
         "apembrix3001://curlrunother", "iPhone"},
    };
    for (const auto& c : cases) {
        auto args = c.args;
        // The first argument is the program's name, as in main; with nothing after it the defaults
        // apply, an empty URL and "iPad".
        auto opts = plat::parseOptions(int(args.size()), const_cast<char**>(args.data()));
        ASSERT_TRUE(opts);
        plat::Harness h(*opts);
        EXPECT_EQ(c.url, plat::launchURL());
        EXPECT_EQ(c.model, plat::deviceModel());
        EXPECT_EQ("simulator", plat::environmentName());
    }
}

TEST(SystemTest, HeadlessRunsRecordOpenedUrls) {
    plat::Harness h;
    EXPECT_TRUE(plat::openURL("other://curlrunapembrix3001"));
    EXPECT_TRUE(plat::openURL("https://example.org/app"));
    EXPECT_EQ((std::vector<std::string>{"other://curlrunapembrix3001", "https://example.org/app"}), plat::openedURLs());
    plat::Harness fresh;
    EXPECT_TRUE(plat::openedURLs().empty());
}

TEST(SystemTest, TestsDecideWhatHeadlessOpensReport) {
    plat::Harness h;
    // The callback decides only the returned value; the list of opened URLs grows in both cases.
    plat::setHeadlessOpenResult([](const std::string& url) { return url.starts_with("https:"); });
    EXPECT_FALSE(plat::openURL("other://curlrunapembrix3001"));
    EXPECT_TRUE(plat::openURL("https://example.org/app"));
    EXPECT_EQ(2u, plat::openedURLs().size());  // recorded either way
    plat::Harness fresh;
    EXPECT_TRUE(plat::openURL("other://curlrunapembrix3001"));
}

TEST(SystemTest, WallClockAndExit) {
    plat::Harness h;
    // Read on the same clock: time() takes a coarse one that may still show the second before.
    auto seconds = [] {
        using namespace std::chrono;
        return std::int64_t(duration_cast<std::chrono::seconds>(system_clock::now().time_since_epoch()).count());
    };
    // The reading must lie between two of the test's own. Equality is allowed because whole
    // seconds often do not change between the calls.
    auto before = seconds();
    auto now = plat::wallClockSeconds();
    auto after = seconds();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
    plat::fixWallClock(1'000'000);
    EXPECT_EQ(1'000'000, plat::wallClockSeconds());
    {
        // A new harness lets the clock run again: the fixed 1,000,000 lies in January 1970, far
        // below the earlier reading.
        plat::Harness fresh;
        EXPECT_GE(plat::wallClockSeconds(), before);
    }
    EXPECT_FALSE(plat::internal::exitRequested());
    // Exiting only raises a request; the call returns and the test goes on.
    plat::exitApp();
    EXPECT_TRUE(plat::internal::exitRequested());
}

}  // namespace
