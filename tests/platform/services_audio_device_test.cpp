// The SDL_mixer back end, on SDL's dummy audio driver: ends come from the mixer's thread.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/app.h"
#include "platform/audio.h"
#include "services_support.h"

namespace {

TEST(AudioDeviceTest, MixerEndsAndStopsReachTheMainLoopOnceEach) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    svc::TempDir assets;
    svc::writeWav(assets.file("short.wav"), 300);
    svc::writeWav(assets.file("long.wav"), 3000);
    plat::Options o;
    o.assetsDir = assets.path();
    o.runForMs = 1500;
    std::vector<std::string> heard;
    auto note = [&heard](const std::string& what) {
        return [&heard, what](const plat::AudioEvent& e) { heard.push_back(what + (e.completed ? "+" : "-")); };
    };
    int freeChannel = 0;
    plat::run(o, [&] {
        plat::reserveChannels(3);
        plat::playSound(plat::loadSound("short.wav"), 2, note("short"));
        freeChannel = plat::playSound(plat::loadSound("long.wav"), 0, note("free"));
        auto music = plat::loadStream("long.wav");
        plat::playSound(music, 1, note("music"));
        plat::timerStart(100, [&](const plat::TimerEvent&) { plat::stopChannel(freeChannel); });
        plat::timerStart(900, [music](const plat::TimerEvent&) mutable { plat::releaseSound(music); });
    });
    EXPECT_GT(freeChannel, 3);
    EXPECT_EQ((std::vector<std::string>{"free-", "short+", "music-"}), heard);
}

}  // namespace
