// The sound generator remakes only what changed, lets an artist's file win and reports bad input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "sounds_support.h"
#include "support/file_bytes.h"

using namespace sounds_test;
using wordnauts::testing::fileBytes;
namespace fs = std::filesystem;

namespace {

// Each test drives the real generator as a separate program: it writes a manifest into its own
// temporary folder, runs the generator on it, then judges the exit status, the printed text and
// the files left in out. The stamps folder lives beside out, so several runs within one test see
// each other's results, while no test sees another's.
class SoundGenerator : public ::testing::Test {
protected:
    void SetUp() override {
        // A fresh folder of its own: another run of the suite may be making the same test's files.
        std::string pattern = (fs::temp_directory_path() / "sounds_gen_XXXXXX").string();
        // mkdtemp writes the unique name over the six X's in place, so pattern must be a writable
        // string and holds the real path only after this call.
        ASSERT_NE(nullptr, ::mkdtemp(pattern.data()));
        dir_ = pattern;
        fs::create_directories(dir_ / "override");
        // The apostrophe and the capitals are deliberate test input: the files come out as
        // w_go.mp3 and w_don't.mp3. The unnamed stream closes at the end of the statement, so the
        // list is on disk before the generator starts.
        std::ofstream(dir_ / "words.tsv") << "category\tword\n1\tGo\n2\tDon't\n";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Replaces the whole manifest, so a test that wants to keep earlier rows has to pass them
    // again.
    void writeManifest(const std::string& text) { std::ofstream(dir_ / "sounds.tsv") << text; }

    // Returns the generator's exit status: the tests expect 0 for success, 1 for a bad manifest
    // line and 2 for an unknown option. The extra flags follow the standard ones.
    int run(std::string& output, std::vector<std::string> extra = {}) {
        std::vector<std::string> argv = {generatorPath().string(), "--manifest", (dir_ / "sounds.tsv").string(),
                                         "--words", (dir_ / "words.tsv").string(), "--out", (dir_ / "out").string(),
                                         "--stamps", (dir_ / "stamps").string(), "--override",
                                         (dir_ / "override").string()};
        argv.insert(argv.end(), extra.begin(), extra.end());
        return runProgram(argv, output);
    }

    fs::path dir_;
};

const std::string kClick = "click.mp3\teffect\tsynth 0.1 sine 800 fade h 0.005 0.1 0.05\ta click\n";
// Built from kClick, which therefore has to be defined above it. The {word} row yields one file
// for each word of words.tsv, so these three rows make 1 + 2 + 1 = 4 sounds.
const std::string kSmallSet = "# test set\n" + kClick +
                              "w_{word}.mp3\tword\tflite-rms\t{word}\n"
                              "tune.ogg\tmusic\tbpm=120 bars=2 key=60 chords=pop lead=bell seed=1\ta tune\n";

}  // namespace

TEST_F(SoundGenerator, MakesEachFileOnceAndRemakesOnlyChangedLines) {
    ASSERT_TRUE(fs::exists(generatorPath())) << generatorPath();
    writeManifest(kSmallSet);
    std::string out;
    ASSERT_EQ(run(out), 0) << out;
    EXPECT_NE(out.find("4 sounds, 4 made, 0 up to date"), std::string::npos) << out;
    for (const char* f : {"click.mp3", "w_go.mp3", "w_don't.mp3", "tune.ogg"}) {
        const auto d = decode(dir_ / "out" / f);
        ASSERT_TRUE(d) << f;
        EXPECT_GT(d->seconds(), 0.05) << f;
    }

    ASSERT_EQ(run(out), 0) << out;
    EXPECT_NE(out.find("0 made, 4 up to date"), std::string::npos) << out;

    std::string changed = kSmallSet;
    // Both texts are 8 characters long and "sine 800" stands only in the click's row, so one
    // recipe changes and the other three sounds must stay up to date.
    changed.replace(changed.find("sine 800"), 8, "sine 900");
    writeManifest(changed);
    ASSERT_EQ(run(out), 0) << out;
    EXPECT_NE(out.find("1 made, 3 up to date"), std::string::npos) << out;

    // The stamps stay in place here, so a matching stamp alone must not count as up to date: the
    // output file has to exist too.
    fs::remove(dir_ / "out" / "tune.ogg");
    ASSERT_EQ(run(out), 0) << out;
    EXPECT_NE(out.find("1 made, 3 up to date"), std::string::npos) << "a deleted file is made again: " << out;
}

TEST_F(SoundGenerator, MakesTheSameBytesOnEveryRun) {
    writeManifest(kSmallSet);
    std::string out;
    ASSERT_EQ(run(out), 0) << out;
    fs::rename(dir_ / "out", dir_ / "first");
    // With both the output and the stamps gone, the second run has to make everything afresh
    // instead of skipping it.
    fs::remove_all(dir_ / "stamps");
    ASSERT_EQ(run(out), 0) << out;
    for (const char* f : {"click.mp3", "w_go.mp3", "tune.ogg"})
        EXPECT_EQ(fileBytes(dir_ / "first" / f), fileBytes(dir_ / "out" / f)) << f << " differs between runs";
}

TEST_F(SoundGenerator, AnArtistsFileOfTheSameNameWins) {
    writeManifest(kClick);
    // Text that no decoder accepts shows that the artist's file is taken byte for byte, without
    // being decoded or encoded again.
    const std::string art = "not really audio, but the artist's";
    std::ofstream(dir_ / "override" / "click.mp3") << art;
    std::string out;
    ASSERT_EQ(run(out), 0) << out;
    EXPECT_EQ(fileBytes(dir_ / "out" / "click.mp3"), art);

    // The manifest line is the same as before, so the generator has to notice by itself that the
    // override is gone.
    fs::remove(dir_ / "override" / "click.mp3");
    ASSERT_EQ(run(out), 0) << out;
    EXPECT_NE(fileBytes(dir_ / "out" / "click.mp3"), art) << "removing the override brings the generated file back";
    EXPECT_TRUE(decode(dir_ / "out" / "click.mp3"));

    // A game that has the sound open while an artist's file lands keeps the whole old file:
    // the new one takes the name, it is never written over the old bytes.
    const std::string generated = fileBytes(dir_ / "out" / "click.mp3");
    // A hard link is a second name for the same bytes on disk: writing into click.mp3 in place
    // would change held.mp3 as well, while putting a new file under the name leaves it alone.
    fs::create_hard_link(dir_ / "out" / "click.mp3", dir_ / "held.mp3");
    std::ofstream(dir_ / "override" / "click.mp3") << art;
    ASSERT_EQ(run(out), 0) << out;
    EXPECT_EQ(fileBytes(dir_ / "out" / "click.mp3"), art);
    EXPECT_EQ(fileBytes(dir_ / "held.mp3"), generated);
    EXPECT_FALSE(fs::exists(dir_ / "out" / "click.mp3.part"));
}

TEST_F(SoundGenerator, BadLinesAreReportedAndTheRestIsStillMade) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Each line is appended to kClick and so is the manifest's second line, hence "sounds.tsv:2"
    // in the first message.
    const Case cases[] = {
        {"broken line without columns\n", "sounds.tsv:2: expected name, kind, recipe, text"},
        {"x.mp3\tnoise\tsynth 1 sine 300\tx\n", "unknown kind \"noise\""},
        {"x.mp3\tspeech\tnosuchvoice\thello\n", "unknown voice \"nosuchvoice\""},
        {"x.mp3\teffect\tsynth 1 notawave 300\tx\n", "x.mp3: sox failed"},
        {"x.ogg\tmusic\tbpm=120 bars=2 chords=jazz\tx\n", "unknown chords \"jazz\""},
        {"click.mp3\teffect\tsynth 0.2 sine 300\tagain\n", "\"click.mp3\" is listed twice"},
        {"x.mp3\tspeech\tflite-rms speed=2\thello\n", "unknown speech setting \"speed=2\""},
        {"x.mp3\tspeech\tflite-rms stretch=3\thello\n", "\"stretch=3\" is outside 0.8 to 1.6"},
        {"x.mp3\tspeech\tflite-rms lead=soon\thello\n", "bad number in \"lead=soon\""},
        {"x.mp3\tspeech\tflite-rms lead=0.2\thello\n", "\"lead=0.2\" is outside 0 to 0.04"},
        {"x.mp3\teffect\tlevel=-10 synth 0.2 sine 300\tx\n", "\"level=-10\" is not a level from -32 to -20 LUFS"},
        {"x.mp3\teffect\tlevel=quiet synth 0.2 sine 300\tx\n", "\"level=quiet\" is not a level"},
        {"w_stop.mp3\tword\tflite-rms\tstop\n", "\"w_stop.mp3\" is no word of a {word} row above"},
    };
    // The output folder carries over from case to case, so click.mp3 must also survive every later
    // bad manifest, including the one that lists it twice.
    for (const auto& c : cases) {
        writeManifest(kClick + c.line);
        std::string out;
        EXPECT_EQ(run(out), 1) << c.line << out;
        EXPECT_NE(out.find(c.message), std::string::npos) << "for " << c.line << "got: " << out;
        EXPECT_TRUE(decode(dir_ / "out" / "click.mp3")) << c.line;
    }
}

// A word of its own: its rendering and its spoken form replace what the {word} row gave that
// one word, and only that word's file is made again.
TEST_F(SoundGenerator, AWordsOwnRowReplacesOnlyThatWordsRecording) {
    const std::string words = "w_{word}.mp3\tword\tflite-rms\t{word}\n";
    writeManifest(words);
    std::string out;
    ASSERT_EQ(run(out), 0) << out;
    // Taken before the next run, which replaces w_go.mp3 under the same name.
    const auto plainGo = decode(dir_ / "out" / "w_go.mp3");
    const std::string dont = fileBytes(dir_ / "out" / "w_don't.mp3");
    ASSERT_TRUE(plainGo);

    // The word's own row has to follow the {word} row it refines; without such a row above, it is
    // reported as an error.
    writeManifest(words + "w_go.mp3\tword\tflite-rms stretch=1.4 tail=0.5\tgo\n");
    ASSERT_EQ(run(out), 0) << out;
    EXPECT_NE(out.find("1 made, 1 up to date"), std::string::npos) << out;
    const auto slowGo = decode(dir_ / "out" / "w_go.mp3");
    ASSERT_TRUE(slowGo);
    // 0.35 s more silence and a slower word.
    EXPECT_GT(slowGo->seconds(), plainGo->seconds() + 0.35);
    EXPECT_EQ(fileBytes(dir_ / "out" / "w_don't.mp3"), dont);

    // A spoken form says something else under the same name.
    writeManifest(words + "w_go.mp3\tword\tflite-rms\tgoing going gone\n");
    ASSERT_EQ(run(out), 0) << out;
    const auto sayGone = decode(dir_ / "out" / "w_go.mp3");
    ASSERT_TRUE(sayGone);
    // The file name does not change, so the greater length is the sign that the row's text was
    // spoken in place of the listed word.
    EXPECT_GT(sayGone->seconds(), plainGo->seconds() + 0.4);

    writeManifest(words + "w_go.mp3\tword\tflite-rms\tgo\nw_go.mp3\tword\tflite-slt\tgo\n");
    EXPECT_EQ(run(out), 1);
    EXPECT_NE(out.find("\"w_go.mp3\" is settled twice"), std::string::npos) << out;
}

TEST_F(SoundGenerator, BadFlagsGetAMessage) {
    writeManifest(kClick);
    std::string out;
    EXPECT_EQ(run(out, {"--colour", "red"}), 2);
    EXPECT_NE(out.find("unknown or incomplete option \"--colour\""), std::string::npos) << out;
    // Unlike an unknown option, a bad job count is only reported: the run still ends with status
    // 0.
    EXPECT_EQ(run(out, {"--jobs", "lots"}), 0) << out;
    EXPECT_NE(out.find("bad --jobs \"lots\""), std::string::npos) << out;
}
