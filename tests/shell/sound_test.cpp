// The sound routines over the music, speech, effect and free channels.
#include "shell/sound.h"
#include "shell/state.h"
#include "shell_support.h"

namespace wordnauts::testing {
namespace {

struct Heard {
    int completed = 0, stopped = 0;
    plat::AudioCallback callback() {
        return [this](const plat::AudioEvent& e) { ++(e.completed ? completed : stopped); };
    }
};

// A released handle can no longer be played.
bool released(const plat::SoundRef& s) {
    const int ch = plat::playSound(s, 0);
    if (ch) plat::stopChannel(ch);
    return ch == 0;
}

class SoundTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        startModule();
        nastaveni.hodnoty = {true, true, 2.0, 60.0};
        hudbaPlaying = false;
    }
};

// Speech and effects behave alike, each on its own channel and handle.
struct FixedChannel {
    const char* name;
    int channel;
    void (*start)(const std::string&, plat::AudioCallback, bool);
    void (*stop)();
    plat::SoundRef* handle;
};
const FixedChannel kFixed[] = {
    {"speech", 2, spustMluveni, vypniMluvenyZvuk, &zvukMluveni},
    {"effect", 3, spustEfekt, vypniEfektZvuk, &zvukEfekt},
};

TEST_F(SoundTest, ANewSoundStopsTheOneInItsChannelAndTellsItsCallback) {
    for (const auto& c : kFixed) {
        SCOPED_TRACE(c.name);
        const std::string one = c.channel == 2 ? "speech1.mp3" : "effect1.mp3";
        const std::string two = c.channel == 2 ? "speech2.mp3" : "effect2.mp3";
        Heard first, second;
        const double t0 = plat::nowMs();
        c.start(one, first.callback(), false);
        EXPECT_EQ(soundStarts(c.channel, one, t0), 1);
        const auto oldHandle = *c.handle;
        h->advance(300);
        c.start(two, second.callback(), false);
        h->advance(20);
        EXPECT_EQ(first.stopped, 1);
        EXPECT_EQ(first.completed, 0);
        EXPECT_EQ(soundStarts(c.channel, two, t0), 1);
        EXPECT_TRUE(released(oldHandle));  // the replaced handle does not linger
        h->advance(1200);
        EXPECT_EQ(second.completed, 1);
        EXPECT_EQ(second.stopped, 0);
        EXPECT_FALSE(plat::isChannelPlaying(c.channel));
    }
}

TEST_F(SoundTest, StoppingAFixedChannelActsOnlyWhileItPlays) {
    for (const auto& c : kFixed) {
        SCOPED_TRACE(c.name);
        const std::string file = c.channel == 2 ? "speech1.mp3" : "effect1.mp3";
        Heard heard;
        c.start(file, heard.callback(), false);
        h->advance(1500);  // ended by itself
        EXPECT_EQ(heard.completed, 1);
        const auto kept = *c.handle;
        c.stop();
        EXPECT_EQ(*c.handle, kept);  // idle channel: nothing happens, the handle stays
        ASSERT_TRUE(kept);

        c.start(file, heard.callback(), true);
        h->advance(100);
        c.stop();
        h->advance(20);
        EXPECT_EQ(heard.stopped, 1);
        EXPECT_FALSE(*c.handle);
        EXPECT_FALSE(plat::isChannelPlaying(c.channel));
    }
}

TEST_F(SoundTest, OneOffSoundsOverlapOnFreeChannelsAndOnlyTheLastIsStopped) {
    Heard earlier, last;
    spustVolnyZvuk("long1.mp3", earlier.callback());
    const int firstChannel = volnyKanal;
    h->advance(100);
    spustVolnyZvuk("long2.mp3", last.callback());
    const int lastChannel = volnyKanal;
    EXPECT_GT(firstChannel, 3);
    EXPECT_GT(lastChannel, 3);
    EXPECT_NE(firstChannel, lastChannel);
    EXPECT_TRUE(plat::isChannelPlaying(firstChannel));

    vypniVolnyKanal();
    h->advance(20);
    EXPECT_EQ(last.stopped, 1);
    EXPECT_FALSE(volnyZvuk);
    EXPECT_EQ(volnyKanal, lastChannel);
    EXPECT_TRUE(plat::isChannelPlaying(firstChannel));
    h->advance(3000);
    EXPECT_EQ(earlier.completed, 1);

    vypniVolnyKanal();  // nothing left playing there: nothing happens
    EXPECT_EQ(volnyKanal, lastChannel);
}

TEST_F(SoundTest, ReplacedOneOffHandlesAreReleasedOnceTheyHaveEnded) {
    spustVolnyZvuk("button.mp3");
    const auto ended = volnyZvuk;
    h->advance(400);
    spustVolnyZvuk("long1.mp3");
    const auto stillPlaying = volnyZvuk;
    EXPECT_TRUE(released(ended));
    spustVolnyZvuk("button.mp3");
    h->advance(20);
    EXPECT_FALSE(released(stillPlaying));  // still in play: kept until it ends
    h->advance(3200);
    EXPECT_TRUE(released(stillPlaying));
    EXPECT_FALSE(released(volnyZvuk));  // the last one is the global's to keep
}

TEST_F(SoundTest, MusicStartsOnceAndLoopsWhileItEndsByItself) {
    const double t0 = plat::nowMs();
    spustHudbu("menuBack.ogg");
    EXPECT_EQ(hudbaPlaying, std::optional<bool>(true));
    EXPECT_EQ(soundStarts(1, "menuBack.ogg", t0), 1);
    h->advance(500);
    spustHudbu("menuBack.ogg");  // back on a menu: it runs on without a break
    spustHudbu("hra1_hudba.ogg");
    EXPECT_EQ(soundStarts(1, "menuBack.ogg", t0), 1);
    EXPECT_EQ(soundStarts(1, "hra1_hudba.ogg", t0), 0);
    h->advance(2 * kMusicMs);
    EXPECT_EQ(soundStarts(1, "menuBack.ogg", t0), 3);
    EXPECT_TRUE(plat::isChannelPlaying(1));

    const auto music = hudbaPozadi;
    vypniHudbu();
    EXPECT_EQ(hudbaPlaying, std::optional<bool>(false));
    EXPECT_FALSE(hudbaPozadi);
    h->advance(3 * kMusicMs);
    EXPECT_EQ(soundStarts(1, "menuBack.ogg", t0), 3);
    EXPECT_FALSE(plat::isChannelPlaying(1));

    // A late completion of the released music restarts nothing, neither it nor the next music.
    opakujHudbu(plat::AudioEvent{true, 1, music});
    EXPECT_FALSE(plat::isChannelPlaying(1));
    spustHudbu("hra1_hudba.ogg");
    h->advance(500);
    opakujHudbu(plat::AudioEvent{true, 1, music});
    h->advance(20);
    EXPECT_EQ(soundStarts(1, "hra1_hudba.ogg", t0), 1);
}

TEST_F(SoundTest, VypniHudbuWithoutMusicKeepsHudbaPlaying) {
    for (bool value : {true, false}) {
        hudbaPlaying = value;
        vypniHudbu();
        EXPECT_EQ(hudbaPlaying, std::optional<bool>(value));
    }
    hudbaPlaying.reset();
    vypniHudbu();
    EXPECT_FALSE(hudbaPlaying.has_value());
}

TEST_F(SoundTest, MusicSwitchedOffInTheSettingsFilePlaysNowhere) {
    newEngine();
    writeDoc("settings.dat", "T\nF\n2\n60");
    startApp();
    const double t0 = plat::nowMs();
    spustHudbu("menuBack.ogg");
    spustHudbu("hra1_hudba.ogg");
    h->advance(100);
    EXPECT_EQ(hudbaPlaying, std::optional<bool>(false));
    EXPECT_FALSE(plat::isChannelPlaying(1));
    EXPECT_EQ(soundStarts(1, "menuBack.ogg", t0) + soundStarts(1, "hra1_hudba.ogg", t0), 0);

    // Before main has run the flag is unset, which the start rule does not take for false.
    newEngine();
    startModule();
    nastaveni.hodnoty = {true, true, 2.0, 60.0};
    spustHudbu("menuBack.ogg");
    EXPECT_FALSE(hudbaPlaying.has_value());
    EXPECT_FALSE(plat::isChannelPlaying(1));
}

TEST_F(SoundTest, TheSettingsToggleStartsMusicWithoutTheTest) {
    nastaveni.hodnoty = {true, false, 2.0, 60.0};
    hudbaPlaying = true;  // stale flag: the toggle still starts it
    spustHudbuBezTestu("menuBack.ogg");
    EXPECT_TRUE(plat::isChannelPlaying(1));
    const auto first = hudbaPozadi;
    spustHudbuBezTestu("menuBack.ogg");
    h->advance(20);
    EXPECT_TRUE(released(first));  // one music at a time, the old one let go
    EXPECT_TRUE(plat::isChannelPlaying(1));
    h->advance(kMusicMs + 100);
    EXPECT_TRUE(plat::isChannelPlaying(1));  // the new one loops, the old one stays silent
}

TEST_F(SoundTest, NajdiVolnyKanalNeverGivesAFixedChannel) {
    for (int i = 0; i < 6; ++i) {
        spustVolnyZvuk("long1.mp3");
        EXPECT_GT(volnyKanal, 3);
    }
    const int found = najdiVolnyKanal();
    EXPECT_EQ(found, volnyKanal);
    EXPECT_FALSE(plat::isChannelPlaying(found));
}

}  // namespace
}  // namespace wordnauts::testing
