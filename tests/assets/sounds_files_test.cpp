// After the build every sound of the manifest exists, decodes and sounds plausible by measure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "sounds_support.h"

using namespace sounds_test;

namespace {

struct LengthRule {
    const char* what;
    bool (*applies)(const ManifestRow&);
    double minSeconds, maxSeconds;
};

bool isPraise(const ManifestRow& r) {
    return r.kind == "speech" && r.name.rfind("ok", 0) == 0 && r.name.size() <= 8;
}

// The first rule that applies decides.
const LengthRule kLengths[] = {
    {"praise", isPraise, 0.2, 4.0},
    {"speech", [](const ManifestRow& r) { return r.kind == "speech" || r.kind == "word"; }, 0.2, 8.0},
    {"music", [](const ManifestRow& r) { return r.kind == "music"; }, 10.0, 60.0},
    {"effect", [](const ManifestRow& r) { return r.kind == "effect"; }, 0.1, 5.0},
};
constexpr double kShortestEffectSeconds = 0.1;

const LengthRule* ruleFor(const ManifestRow& r) {
    for (const auto& rule : kLengths)
        if (rule.applies(r)) return &rule;
    return nullptr;
}

double setting(const std::string& recipe, const std::string& key) {
    std::stringstream ss(recipe);
    std::string item;
    while (ss >> item)
        if (item.rfind(key + "=", 0) == 0) return std::stod(item.substr(key.size() + 1));
    return 0.0;
}

class SoundFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        rows_ = manifestRows();
        for (const auto& r : rows_) decoded_[r.name] = decode(assetsDir() / r.name);
    }
    static std::vector<ManifestRow> rows_;
    static std::map<std::string, std::optional<Decoded>> decoded_;
};
std::vector<ManifestRow> SoundFiles::rows_;
std::map<std::string, std::optional<Decoded>> SoundFiles::decoded_;

}  // namespace

TEST_F(SoundFiles, EveryEntryExistsDecodesAndHasAPlausibleLength) {
    ASSERT_GT(rows_.size(), 700u);
    for (const auto& r : rows_) {
        ASSERT_TRUE(std::filesystem::exists(assetsDir() / r.name)) << r.name << " was not generated";
        const auto& d = decoded_[r.name];
        ASSERT_TRUE(d.has_value()) << r.name << " does not decode";
        const LengthRule* rule = ruleFor(r);
        ASSERT_NE(rule, nullptr) << r.name;
        EXPECT_GE(d->seconds(), rule->minSeconds) << r.name << " (" << rule->what << ")";
        // A click must be heard for long enough on a small speaker: the encoder's padding
        // and a faded tail do not count.
        if (r.kind == "effect") {
            EXPECT_GE(d->audibleSeconds(), kShortestEffectSeconds) << r.name;
        }
        EXPECT_LE(d->seconds(), rule->maxSeconds) << r.name << " (" << rule->what << ")";
        EXPECT_GT(d->peakDb(), -40.0) << r.name << " is silent";
    }
}

// Alien bingo asks its next word when the chime of a right card ends; that word shares the
// speech channel with the praise, so a shorter chime would cut the praise off.
TEST_F(SoundFiles, AlienBingoChimeOutlastsEveryPraise) {
    const auto& chime = decoded_["hra1_OK.mp3"];
    ASSERT_TRUE(chime.has_value());
    int praises = 0;
    for (const auto& r : rows_) {
        if (!isPraise(r)) continue;
        ++praises;
        const auto& praise = decoded_[r.name];
        ASSERT_TRUE(praise.has_value()) << r.name;
        EXPECT_GE(chime->seconds(), praise->seconds()) << r.name;
    }
    EXPECT_EQ(praises, 42);
}

TEST_F(SoundFiles, NothingClipsAndMusicStaysWellBelowSpeech) {
    double speechRms = 0.0;
    int speechCount = 0;
    for (const auto& r : rows_) {
        const auto& d = decoded_[r.name];
        if (!d) continue;
        if (r.kind == "speech" || r.kind == "word") {
            EXPECT_LE(d->peakDb(), 0.0) << r.name << " clips";
            speechRms += d->rmsDb();
            ++speechCount;
        }
    }
    ASSERT_GT(speechCount, 600);
    speechRms /= speechCount;
    for (const auto& r : rows_) {
        const auto& d = decoded_[r.name];
        if (!d) continue;
        if (r.kind == "music") {
            EXPECT_LE(d->rmsDb(), speechRms - 10.0) << r.name << " would drown the speech";
        }
        if (r.kind == "effect") {
            EXPECT_LE(d->peakDb(), -1.0) << r.name << " is louder than speech";
        }
    }
}

// A small speaker plays every word as loud as the next: each recording sits on one level of
// its speech, whatever its silence.
TEST_F(SoundFiles, SpeechSitsOnOneLevel) {
    constexpr double kSpeechDb = -16.0, kSpeechSpreadDb = 2.0;
    int spoken = 0;
    for (const auto& r : rows_) {
        const auto& d = decoded_[r.name];
        ASSERT_TRUE(d) << r.name;
        if (r.kind == "speech" || r.kind == "word") {
            ++spoken;
            EXPECT_NEAR(d->activeLevelDb(), kSpeechDb, kSpeechSpreadDb) << r.name;
        }
    }
    EXPECT_GT(spoken, 700);
}

// Next to a word, an effect seems no louder than it, and one the child must notice is not
// lost under it: each within a few LU below the words, measured as an ear does (K-weighted,
// loudest 400 ms), so a low rumble counts for less than a bright chime of the same power. An
// effect that asks to sit lower (a hum under speech) sits at what it asks for.
TEST_F(SoundFiles, EffectsSeemJustBelowTheSpokenWords) {
    constexpr double kCloseToSpeechLu = 4.0, kOwnLevelLu = 1.0;
    std::vector<double> words;
    for (const auto& r : rows_)
        if (r.kind == "word" && decoded_[r.name]) words.push_back(decoded_[r.name]->loudestLufs());
    ASSERT_GT(words.size(), 600u);
    std::nth_element(words.begin(), words.begin() + long(words.size() / 2), words.end());
    const double speech = words[words.size() / 2];
    int effects = 0;
    for (const auto& r : rows_) {
        if (r.kind != "effect") continue;
        const auto& d = decoded_[r.name];
        ASSERT_TRUE(d) << r.name;
        ++effects;
        const double lufs = d->loudestLufs();
        EXPECT_LE(lufs, speech) << r.name << " seems louder than a spoken word (" << speech << " LUFS)";
        if (r.recipe.rfind("level=", 0) == 0)
            EXPECT_NEAR(lufs, setting(r.recipe, "level"), kOwnLevelLu) << r.name;
        else
            EXPECT_GE(lufs, speech - kCloseToSpeechLu) << r.name << " is hard to hear next to speech at " << speech;
    }
    EXPECT_GT(effects, 60);
}

// The game starts the next sound as soon as a child taps: a word, a letter or a line must be
// heard at once, not after a pause.
TEST_F(SoundFiles, EverySpokenFileStartsAtOnce) {
    constexpr double kLeadInSeconds = 0.05;
    int spoken = 0;
    for (const auto& r : rows_) {
        if (r.kind != "speech" && r.kind != "word") continue;
        const auto& d = decoded_[r.name];
        ASSERT_TRUE(d) << r.name;
        ++spoken;
        EXPECT_LE(d->onsetSeconds(), kLeadInSeconds) << r.name << " waits before it speaks";
    }
    EXPECT_GT(spoken, 700);
}

// The music is restarted whenever it ends, so its end must run into its start as one bar runs
// into the next: sound right up to the last sample and from the first, and no jump between them.
TEST_F(SoundFiles, MusicLoopsAreWholeBarsAndPlayOnThroughTheirJoin) {
    int tracks = 0;
    for (const auto& r : rows_) {
        if (r.kind != "music") continue;
        ++tracks;
        const auto& d = decoded_[r.name];
        ASSERT_TRUE(d) << r.name;
        const double bars = setting(r.recipe, "bars"), bpm = setting(r.recipe, "bpm");
        ASSERT_GT(bars * bpm, 0) << r.name << " has no tempo or bar count";
        EXPECT_NEAR(d->seconds(), bars * 4 * 60.0 / bpm, 0.05) << r.name << " is not whole bars";

        // The join as it is heard: the last two seconds, then the first two.
        const auto& m = d->mono;
        const std::size_t side = std::size_t(2 * d->rate), n = m.size();
        ASSERT_GT(n, 2 * side) << r.name;
        std::vector<float> join(m.end() - long(side), m.end());
        join.insert(join.end(), m.begin(), m.begin() + long(side));

        // No 100 ms around the join much quieter than the loop's usual 100 ms.
        const std::size_t frame = std::size_t(d->rate) / 10;
        const auto power = [](const float* p, std::size_t count) {
            double sum = 0.0;
            for (std::size_t i = 0; i < count; ++i) sum += double(p[i]) * p[i];
            return 10.0 * std::log10(std::max(sum / double(count), 1e-12));
        };
        std::vector<double> frames;
        for (std::size_t from = 0; from + frame <= n; from += frame) frames.push_back(power(&m[from], frame));
        std::nth_element(frames.begin(), frames.begin() + long(frames.size() / 2), frames.end());
        const double usual = frames[frames.size() / 2];
        for (std::size_t from = 0; from + frame <= join.size(); from += frame / 2)
            EXPECT_GT(power(&join[from], frame), usual - 20.0)
                << r.name << " falls silent " << (double(from) / d->rate - 2.0) << " s from its join";

        // No click: the step from the last sample to the first is no bigger than the steps the
        // music takes just before and after it.
        double nearby = 0.0;
        const std::size_t around = std::size_t(d->rate) / 200;  // 5 ms
        for (std::size_t i = side - around; i + 1 < side + around; ++i)
            if (i + 1 != side) nearby = std::max(nearby, double(std::fabs(join[i + 1] - join[i])));
        EXPECT_LE(std::fabs(join[side] - join[side - 1]), 2.0 * nearby + 0.002) << r.name << " clicks at its join";
    }
    EXPECT_EQ(tracks, 5);
}
