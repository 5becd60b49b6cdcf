// After the build every sound of the manifest exists, decodes and sounds plausible by measure.
#include <gtest/gtest.h>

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
// its speech, whatever its silence; effects stay a little under speech and are still heard.
TEST_F(SoundFiles, SpeechSitsOnOneLevelAndEffectsJustBelowIt) {
    constexpr double kSpeechDb = -16.0, kSpeechSpreadDb = 2.0;
    constexpr double kEffectLoudestDb = kSpeechDb - 2.0, kEffectQuietestDb = -25.0;
    int spoken = 0, effects = 0;
    for (const auto& r : rows_) {
        const auto& d = decoded_[r.name];
        ASSERT_TRUE(d) << r.name;
        if (r.kind == "speech" || r.kind == "word") {
            ++spoken;
            EXPECT_NEAR(d->activeLevelDb(), kSpeechDb, kSpeechSpreadDb) << r.name;
        } else if (r.kind == "effect") {
            ++effects;
            EXPECT_LE(d->activeLevelDb(), kEffectLoudestDb) << r.name << " is as loud as speech";
            EXPECT_GE(d->activeLevelDb(), kEffectQuietestDb) << r.name << " is hard to hear";
        }
    }
    EXPECT_GT(spoken, 700);
    EXPECT_GT(effects, 60);
}

TEST_F(SoundFiles, MusicLoopsAreWholeBarsStartingAndEndingInSilence) {
    int tracks = 0;
    for (const auto& r : rows_) {
        if (r.kind != "music") continue;
        ++tracks;
        const auto& d = decoded_[r.name];
        ASSERT_TRUE(d) << r.name;
        const double bars = setting(r.recipe, "bars"), bpm = setting(r.recipe, "bpm");
        ASSERT_GT(bars * bpm, 0) << r.name << " has no tempo or bar count";
        EXPECT_NEAR(d->seconds(), bars * 4 * 60.0 / bpm, 0.05) << r.name << " is not whole bars";
        // A restart jumps from the last sample to the first: the tune must start from zero
        // (its first notes then rise from there) and have died away at its end.
        const std::size_t start = std::size_t(d->rate) / 5000, end = std::size_t(d->rate) / 50;  // 0.2 ms, 20 ms
        for (std::size_t i = 0; i < start; ++i)
            ASSERT_LT(std::fabs(d->mono[i]), 0.01f) << r.name << " starts with a click";
        for (std::size_t i = 0; i < end; ++i)
            ASSERT_LT(std::fabs(d->mono[d->mono.size() - 1 - i]), 0.02f) << r.name << " ends with a click";
    }
    EXPECT_EQ(tracks, 5);
}
