/*
 * Exercises the sound calls of plat against short WAV files made for each test, with time moved by
 * hand through a Harness. A sound is loaded, played on a channel with a callback, and the clock is
 * then advanced to just before or after the moment it should end. What the callback received, what
 * the channel reports and what the trace holds must then agree. The tests pin down that each play
 * reports once, as completed or stopped, and that a stop, a release or a new sound on the channel
 * wins over an end not yet delivered.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "platform/app.h"
#include "platform/audio.h"
#include "services_support.h"

namespace {

using svc::TempDir;

// Collects the events of the plays that were given its callback. The callback keeps a raw pointer
// to this object, so a Heard must stay where it is, neither moved nor copied for use elsewhere,
// while such a play can still report.
struct Heard {
    std::vector<plat::AudioEvent> events;
    plat::AudioCallback callback() {
        return [this](const plat::AudioEvent& e) { events.push_back(e); };
    }
};

class AudioTest : public ::testing::Test {
protected:
    // The last argument of writeWav is the length in milliseconds, and the tests do their timing
    // from it: half.wav ends 500 ms after its start. The harness is built here and not as a plain
    // member, so the files are in place before it.
    void SetUp() override {
        svc::writeWav(assets.file("half.wav"), 500);
        svc::writeWav(assets.file("short.wav"), 100);
        svc::writeWav(assets.file("long.wav"), 2000);
        harness = std::make_unique<plat::Harness>(svc::optionsWithAssets(assets.path()));
    }
    TempDir assets;
    // Declared after assets, so it is destroyed before the folder object it was given.
    std::unique_ptr<plat::Harness> harness;
};

// The sound lasts 1234 ms, a length unlikely to come out right by rounding or by a default. The
// copies without an extension show that the format is found from the content.
TEST_F(AudioTest, LengthsComeFromTheFilesThemselves) {
    // MP3 and Ogg made from a WAV of known length; one copy without an extension.
    svc::writeWav(assets.file("tone.wav"), 1234, 44100);  // large enough frames for the encoder's gap tag
    std::string a = assets.path();
    // Needs lame here and oggenc below on the path. A missing tool gives a non-zero status and
    // ends the test, since the cases below cannot load files that were never made.
    ASSERT_EQ(0, std::system(("lame --quiet " + a + "/tone.wav " + a + "/tone.mp3").c_str()));
    ASSERT_EQ(0, std::system(("oggenc -Q " + a + "/tone.wav -o " + a + "/tone.ogg").c_str()));
    std::filesystem::copy_file(a + "/tone.mp3", a + "/tonemp3");
    std::filesystem::copy_file(a + "/tone.ogg", a + "/toneogg");
    struct Case {
        const char* file;
        bool stream;
        // 1234 ms at 44100 Hz is 54419.4 samples, so even the WAV cannot match exactly. One sample
        // is about 0.023 ms, well inside 0.1; the encoded formats get more room.
        double toleranceMs;
    };
    // MP3 and Ogg each go through both loadSound and loadStream, so neither loader can handle just
    // one of them.
    for (const Case& c : {Case{"tone.wav", false, 0.1}, Case{"tone.mp3", false, 2}, Case{"tone.ogg", true, 1},
                          Case{"tonemp3", true, 2}, Case{"toneogg", false, 1}}) {
        SCOPED_TRACE(c.file);
        auto s = c.stream ? plat::loadStream(c.file) : plat::loadSound(c.file);
        EXPECT_NEAR(1234, plat::soundLengthMs(s), c.toleranceMs);
        EXPECT_EQ(c.file, plat::soundFile(s));
    }
}

TEST_F(AudioTest, SoundEndsByItselfAfterItsLengthAndTracesStartAndEnd) {
    Heard heard;
    auto s = plat::loadSound("half.wav");
    // Moves the start away from the clock's first moment, so that an end time counted from zero
    // instead of from the start would show.
    harness->advance(100);
    double started = plat::nowMs();
    EXPECT_EQ(5, plat::playSound(s, 5, heard.callback()));
    EXPECT_TRUE(plat::isChannelPlaying(5));
    // 450 ms into a sound of 500 ms it must still play; the next step takes it to 550 ms, past the
    // end.
    harness->advance(450);
    EXPECT_TRUE(heard.events.empty());
    EXPECT_TRUE(plat::isChannelPlaying(5));
    harness->advance(100);
    ASSERT_EQ(1u, heard.events.size());
    EXPECT_TRUE(heard.events[0].completed);
    EXPECT_EQ(5, heard.events[0].channel);
    EXPECT_EQ(s, heard.events[0].handle);
    EXPECT_FALSE(plat::isChannelPlaying(5));

    ASSERT_EQ(1u, svc::traceLinesStarting("sound start").size());
    EXPECT_EQ("sound start ch=5 file=half.wav", svc::traceLinesStarting("sound start")[0]);
    EXPECT_EQ("sound end ch=5 file=half.wav", svc::traceLinesStarting("sound end").at(0));
    for (const auto& e : plat::traceEntries()) {
        if (e.text.rfind("sound end", 0) == 0) {
            // The end may be noticed up to two display frames, about 33 ms, away from the exact
            // time.
            EXPECT_NEAR(started + 500, e.timeMs, 2 * 1000.0 / 60);
        }
    }
    // A second more without a new event shows that the end is not reported again.
    harness->advance(1000);
    EXPECT_EQ(1u, heard.events.size());
}

TEST_F(AudioTest, StopTellsStoppedOnceAndNeverCompletedLater) {
    Heard heard;
    auto s = plat::loadSound("half.wav");
    plat::playSound(s, 2, heard.callback());
    harness->advance(200);
    plat::stopChannel(2);
    // Checked with no time advanced: the channel is idle as soon as the stop returns, whenever the
    // callback is told.
    EXPECT_FALSE(plat::isChannelPlaying(2));
    plat::stopChannel(2);  // idle now: nothing more
    // Runs from 200 ms to 1200 ms after the start, well past the natural end at 500 ms, where a
    // forgotten completion would turn up.
    harness->advance(1000);
    ASSERT_EQ(1u, heard.events.size());
    EXPECT_FALSE(heard.events[0].completed);
    EXPECT_EQ("sound stop ch=2 file=half.wav", svc::traceLinesStarting("sound stop").at(0));
    EXPECT_TRUE(svc::traceLinesStarting("sound end").empty());
}

TEST_F(AudioTest, StopRacingTheNaturalEndCountsAsStopped) {
    // The end is seen (the mixer has posted it) but not yet handled when the stop comes.
    Heard heard;
    auto s = plat::loadSound("short.wav");
    double end = plat::nowMs() + 100;
    plat::playSound(s, 3, heard.callback());
    // Halts at the first moment the clock has reached the end. The check that no event has arrived
    // yet proves that the stop below really falls between the end and its delivery.
    ASSERT_TRUE(harness->advanceUntil([&] { return plat::nowMs() >= end; }, 1000));
    ASSERT_TRUE(heard.events.empty());
    plat::stopChannel(3);
    harness->advance(200);
    ASSERT_EQ(1u, heard.events.size());
    EXPECT_FALSE(heard.events[0].completed);

    // The same race with a new sound started on the channel: the old end must not end it.
    Heard first, next;
    end = plat::nowMs() + 100;
    plat::playSound(s, 3, first.callback());
    ASSERT_TRUE(harness->advanceUntil([&] { return plat::nowMs() >= end; }, 1000));
    double restarted = plat::nowMs();
    // Playing on channel 3 stops whatever is there, so the first sound gets its stopped event
    // while its own end is still waiting.
    plat::playSound(plat::loadSound("half.wav"), 3, next.callback());
    // Enough time for the old end to be handled, but only 100 of the new sound's 500 ms, so it
    // must still be playing.
    harness->advance(100);
    ASSERT_EQ(1u, first.events.size());
    EXPECT_FALSE(first.events[0].completed);
    EXPECT_TRUE(plat::isChannelPlaying(3));
    EXPECT_TRUE(next.events.empty());
    harness->advanceUntil([&] { return !next.events.empty(); }, 1000);
    EXPECT_NEAR(restarted + 500, plat::nowMs(), 3 * 1000.0 / 60);
}

TEST_F(AudioTest, ReleasingTheHandleStopsItAndReportsStopped) {
    Heard heard, raced;
    auto s = plat::loadSound("half.wav");
    plat::playSound(s, 2, heard.callback());
    harness->advance(100);
    plat::releaseSound(s);
    // The release also clears the caller's variable.
    EXPECT_EQ(nullptr, s);
    EXPECT_FALSE(plat::isChannelPlaying(2));
    harness->advance(100);
    ASSERT_EQ(1u, heard.events.size());
    EXPECT_FALSE(heard.events[0].completed);

    // Ended by itself, but released before the end was handed to the callback.
    auto t = plat::loadSound("short.wav");
    double end = plat::nowMs() + 100;
    plat::playSound(t, 3, raced.callback());
    ASSERT_TRUE(harness->advanceUntil([&] { return plat::nowMs() >= end; }, 1000));
    ASSERT_TRUE(raced.events.empty());
    // The sound has run its full 100 ms, yet the release comes before the delivery, so the event
    // says stopped and not completed.
    plat::releaseSound(t);
    harness->advance(100);
    ASSERT_EQ(1u, raced.events.size());
    EXPECT_FALSE(raced.events[0].completed);
}

TEST_F(AudioTest, PlayingOnABusyChannelStopsTheSoundThereFirst) {
    Heard first, second;
    auto a = plat::loadSound("long.wav");
    auto b = plat::loadSound("short.wav");
    plat::playSound(a, 2, first.callback());
    harness->advance(100);
    plat::playSound(b, 2, second.callback());
    // By now the 100 ms sound is over by itself, while the 2000 ms one was cut off after 100 ms.
    harness->advance(300);
    ASSERT_EQ(1u, first.events.size());
    EXPECT_FALSE(first.events[0].completed);
    ASSERT_EQ(1u, second.events.size());
    EXPECT_TRUE(second.events[0].completed);
    // Goes past the moment the first sound would have ended had it gone on, to catch a late second
    // event for it.
    harness->advance(3000);
    EXPECT_EQ(1u, first.events.size());
}

// Both plays share one callback, so the order of events tells them apart: the first is the stop
// caused by the replay, the second the replay's own end.
TEST_F(AudioTest, ReplayingAHandleStartsItFromTheBeginning) {
    Heard heard;
    auto s = plat::loadSound("half.wav");
    plat::playSound(s, 4, heard.callback());
    harness->advance(300);
    double again = plat::nowMs();
    plat::playSound(s, 4, heard.callback());
    harness->advance(400);  // the first play would have ended 200 ms ago
    ASSERT_EQ(1u, heard.events.size());
    EXPECT_FALSE(heard.events[0].completed);
    // 400 ms into the replay 100 ms are left. Had it resumed at 300 ms, it would have been over
    // after 200 ms.
    EXPECT_TRUE(plat::isChannelPlaying(4));
    harness->advanceUntil([&] { return heard.events.size() == 2; }, 1000);
    ASSERT_EQ(2u, heard.events.size());
    EXPECT_TRUE(heard.events[1].completed);
    EXPECT_NEAR(again + 500, plat::nowMs(), 3 * 1000.0 / 60);
}

TEST_F(AudioTest, FreeChannelsSkipTheReservedOnesAndGrowForOverlappingSounds) {
    plat::reserveChannels(3);
    EXPECT_EQ(3, plat::reservedChannels());
    auto s = plat::loadSound("long.wav");
    std::set<int> used;
    // No time passes in this loop, so all 40 sounds overlap. Channel 0 asks playSound to pick a
    // channel, and the set would stay smaller than 40 if one were given twice.
    for (int i = 0; i < 40; ++i) {
        int free = plat::findFreeChannel();
        EXPECT_GT(free, 3);
        EXPECT_FALSE(plat::isChannelPlaying(free));
        int ch = plat::playSound(s, 0);
        EXPECT_GT(ch, 3);
        used.insert(ch);
    }
    EXPECT_EQ(40u, used.size());  // every one-off on its own channel
    // With the reserved channels idle, a free one is still never among them.
    EXPECT_FALSE(plat::isChannelPlaying(1));
    EXPECT_GT(plat::findFreeChannel(), 3);
    // All the 2000 ms sounds are over, so the lowest channel above the three reserved ones is
    // offered again.
    harness->advance(2100);
    EXPECT_EQ(4, plat::findFreeChannel());
}

// A file that cannot be loaded still gives a usable handle of length 0. Playing it returns a
// channel and reports completed, so a caller waiting for the end is not left hanging.
TEST_F(AudioTest, MissingFileIsNamedOnTheConsoleAndCompletesAtOnce) {
    Heard heard;
    auto s = plat::loadSound("nothere.mp3");
    ASSERT_NE(nullptr, s);
    EXPECT_TRUE(svc::consoleMentions("nothere.mp3"));
    EXPECT_EQ(0, plat::soundLengthMs(s));
    // Not a sound file at all: the same.
    std::ofstream(assets.file("junk.mp3")) << "this is no sound";
    auto junk = plat::loadStream("junk.mp3");
    EXPECT_TRUE(svc::consoleMentions("junk.mp3"));
    Heard junkHeard;
    EXPECT_EQ(2, plat::playSound(s, 2, heard.callback()));
    plat::playSound(junk, 0, junkHeard.callback());
    // Three display frames, 50 ms, are ample for a sound with no length.
    harness->advance(3 * 1000.0 / 60);
    ASSERT_EQ(1u, heard.events.size());
    EXPECT_TRUE(heard.events[0].completed);
    ASSERT_EQ(1u, junkHeard.events.size());
    EXPECT_TRUE(junkHeard.events[0].completed);
}

TEST_F(AudioTest, CompletionsArriveInTheOrderTheSoundsEnded) {
    std::vector<std::string> order;
    auto note = [&](const std::string& what) {
        return [&order, what](const plat::AudioEvent& e) { order.push_back(what + (e.completed ? "+" : "-")); };
    };
    svc::writeWav(assets.file("a.wav"), 300);
    svc::writeWav(assets.file("b.wav"), 305);  // ends within the same display frame as a.wav
    auto a = plat::loadSound("a.wav");
    auto b = plat::loadSound("b.wav");
    auto c = plat::loadSound("long.wav");
    // b is started before a although it ends 5 ms later, so reports given in order of start would
    // come out wrong.
    plat::playSound(b, 5, note("b"));
    plat::playSound(a, 6, note("a"));
    plat::playSound(c, 7, note("c"));
    harness->advance(1000.0 / 60);
    // Stopped after one frame, long before the others end, so c comes first although it is the
    // longest and was started last.
    plat::stopChannel(7);
    harness->advance(600);
    EXPECT_EQ((std::vector<std::string>{"c-", "a+", "b+"}), order);
}

// A refused play returns 0 but still tells its callback, as stopped. A caller can therefore rely
// on hearing back whether or not the sound started.
TEST_F(AudioTest, BadChannelOrNoSoundTellsStoppedAndPlaysNothing) {
    Heard heard;
    EXPECT_EQ(0, plat::playSound(nullptr, 2, heard.callback()));
    EXPECT_EQ(0, plat::playSound(plat::loadSound("half.wav"), -1, heard.callback()));
    harness->advance(100);
    ASSERT_EQ(2u, heard.events.size());
    EXPECT_FALSE(heard.events[0].completed);
    EXPECT_FALSE(heard.events[1].completed);
    EXPECT_FALSE(plat::isChannelPlaying(-1));
    // A channel that never played anything may be stopped without effect.
    plat::stopChannel(999);
    EXPECT_TRUE(svc::traceLinesStarting("sound start").empty());
}

}  // namespace
