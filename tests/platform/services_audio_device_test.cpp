// The SDL_mixer back end, on SDL's dummy audio driver: ends come from the mixer's thread.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/app.h"
#include "platform/audio.h"
#include "services_support.h"

namespace {

// Each step waits for the report before it instead of a time, so the mixer thread's pace
// under load cannot reorder the reports.
TEST(AudioDeviceTest, MixerEndsAndStopsReachTheMainLoopOnceEach) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    svc::TempDir assets;
    svc::writeWav(assets.file("short.wav"), 300);
    svc::writeWav(assets.file("long.wav"), 10000);  // never ends by itself within the run
    plat::Options o;
    o.assetsDir = assets.path();
    o.documentsDir = assets.file("docs");
    o.cachesDir = assets.file("caches");
    o.runForMs = 8000;  // only a hung run gets this far
    std::vector<std::string> heard;
    auto note = [&heard](const std::string& what, std::function<void()> then = {}) {
        return [&heard, what, then](const plat::AudioEvent& e) {
            heard.push_back(what + (e.completed ? "+" : "-"));
            if (then) then();
        };
    };
    // Late duplicates still have a while to arrive before the run ends.
    auto endSoon = [] { plat::timerStart(300, [](const plat::TimerEvent&) { plat::requestExit(0); }); };
    int freeChannel = 0;
    plat::run(o, [&] {
        plat::reserveChannels(3);
        freeChannel = plat::playSound(plat::loadSound("long.wav"), 0, note("free"));
        auto music = plat::loadStream("long.wav");
        plat::playSound(music, 1, note("music", endSoon));
        plat::stopChannel(freeChannel);
        plat::playSound(plat::loadSound("short.wav"), 2, note("short", [music]() mutable { plat::releaseSound(music); }));
    });
    EXPECT_GT(freeChannel, 3);
    EXPECT_EQ((std::vector<std::string>{"free-", "short+", "music-"}), heard);
}

}  // namespace
