// Every description of the catalogue loads the values the screens and games rely on.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "expected_sheets.h"
#include "platform/sprites.h"
#include "sheet_test_support.h"
#include "sheets/catalogue.h"
#include "sheets/sheet_description.h"

namespace wordnauts {
namespace {

using testing::ExpectedSheet;
using testing::kExpectedSheets;

TEST(SheetCatalogue, HoldsExactlyTheExpectedDescriptions) {
    // Equal sizes and no name twice, together with every expected name being found, leave no room
    // for an extra description, provided the expected names differ from each other.
    EXPECT_EQ(sheetValuesTable().size(), kExpectedSheets.size());
    std::set<std::string> names;
    for (const SheetValues& v : sheetValuesTable()) {
        EXPECT_TRUE(names.insert(v.description).second) << "twice: " << v.description;
    }
    for (const ExpectedSheet& e : kExpectedSheets) {
        SheetDescription* d = findSheetDescription(e.description);
        ASSERT_NE(d, nullptr) << e.description;
        EXPECT_STREQ(d->values().description, e.description);
    }
    // The lookup takes whole description names only. A set's name such as "pavuk" finds nothing,
    // nor does a variant or a number that the catalogue lacks.
    for (const char* unknown : {"", "pavuk", "hra1alien1", "hra1OpakJiskry@3", "inGame0"}) {
        EXPECT_EQ(findSheetDescription(unknown), nullptr) << unknown;
    }
}

TEST(SheetCatalogue, EveryDescriptionLoadsItsValues) {
    // The engine comes first because its assets folder has to hold a frames file for each
    // description before that description is loaded.
    testing::ScratchEngine engine;
    for (const SheetValues& v : sheetValuesTable())
        engine.assets.write(std::string(v.description) + ".frames.tsv", testing::untrimmedFramesFile(v));

    for (const ExpectedSheet& e : kExpectedSheets) {
        SCOPED_TRACE(e.description);
        SheetDescription* d = findSheetDescription(e.description);
        ASSERT_NE(d, nullptr);
        plat::LoadResult result = d->load();

        ASSERT_TRUE(result.sheet);
        EXPECT_EQ(plat::sheetFrames(result.sheet).size(), size_t(e.frames));
        // A load yields one set, filed under the set's name and not the description's. The shapes
        // have an entry under the same name, but an empty one.
        ASSERT_EQ(result.setInfo.size(), 1u);
        ASSERT_EQ(result.setInfo.count(e.set), 1u);
        ASSERT_EQ(result.shapes.size(), 1u);
        ASSERT_EQ(result.shapes.count(e.set), 1u);
        EXPECT_TRUE(result.shapes.at(e.set).empty());

        const plat::SetInfo& info = result.setInfo.at(e.set);
        EXPECT_EQ(info.xReference, e.xRef);
        EXPECT_EQ(info.yReference, e.yRef);
        EXPECT_EQ(info.sourceW, e.sourceW);
        EXPECT_EQ(info.sourceH, e.sourceH);
        EXPECT_EQ(info.rectX, e.rectX);
        EXPECT_EQ(info.rectY, e.rectY);
        EXPECT_EQ(info.rectW, e.rectW);
        EXPECT_EQ(info.rectH, e.rectH);
        EXPECT_EQ(info.frames.size(), size_t(e.frames));
        EXPECT_EQ(info.frameRate, e.rate);
        EXPECT_EQ(info.frameCount, e.frames);
        // The rate in frames per millisecond: 30 becomes 0.03.
        EXPECT_DOUBLE_EQ(info.fpss, e.rate / 1000.0);
        EXPECT_EQ(info.startFrame, 1);

        ASSERT_TRUE(info.set);
        EXPECT_EQ(info.set->sheet, result.sheet);
        EXPECT_EQ(info.set->startFrame, 1);
        EXPECT_EQ(info.set->frameCount, e.frames);
        ASSERT_EQ(info.set->sequences.size(), 1u);
        const plat::Sequence& seq = info.set->sequences.front();
        EXPECT_EQ(seq.name, e.set);
        EXPECT_EQ(seq.startFrame, 1);
        EXPECT_EQ(seq.frameCount, e.frames);
        // The same rule as sequenceDurationMs, which the timing tests below check with plain
        // numbers: 24 frames at rate 30 last 400 ms.
        EXPECT_DOUBLE_EQ(seq.durationMs, double(e.frames) / e.rate * 500);
        EXPECT_EQ(seq.loopCount, e.loop);

        const auto& sheetList = plat::sheetFrames(result.sheet);
        // A wrong frame count is only reported above and does not end the test, so the loop also
        // stops at the end of the sheet's own list.
        for (int i = 0; i < e.frames && size_t(i) < sheetList.size(); ++i) {
            // Frames are named after the set and count from 1: the 24 frames of avatarPavouk are
            // pavuk-1 to pavuk-24.
            EXPECT_EQ(sheetList[size_t(i)].name, std::string(e.set) + "-" + std::to_string(i + 1));
            EXPECT_EQ(info.frames[size_t(i)].name, sheetList[size_t(i)].name);
        }
        // Other tests load some of the same descriptions, so each load is undone before going on.
        d->destroy();
    }
}

// The scratch folder holds no pictures, so the engine names the one each load asks for.
TEST(SheetCatalogue, PictureIsNamedAfterTheDescriptionNotTheSet) {
    testing::ScratchEngine engine;
    // In each of these the description and the set have different names, otherwise the two
    // searches below would contradict each other.
    for (const char* name : {"avatarPavouk", "inGame1", "hra1OpakJiskry@2", "hra1Hvezdy"}) {
        SheetDescription* d = findSheetDescription(name);
        ASSERT_NE(d, nullptr) << name;
        engine.assets.write(std::string(name) + ".frames.tsv", testing::untrimmedFramesFile(d->values()));
        ::testing::internal::CaptureStdout();
        d->load();
        // This also ends the capture. Google Test allows one at a time, so it has to be closed
        // before the next pass opens another.
        const std::string console = ::testing::internal::GetCapturedStdout();
        // The space in front and the ending behind make it the whole file name. For
        // "hra1OpakJiskry@2" the set's " hra1OpakJiskry.png" is then no part of the right name, as
        // "@2" stands between.
        EXPECT_NE(console.find(" " + std::string(name) + ".png"), std::string::npos) << console;
        EXPECT_EQ(console.find(" " + std::string(d->values().set) + ".png"), std::string::npos) << console;
        d->destroy();
    }
}

TEST(SheetCatalogue, NineDescriptionsNameTheirSetOtherwise) {
    const std::set<std::pair<std::string, std::string>> own = {
        {"avatarPavouk", "pavuk"},        {"hra1Hvezdy", "bingoHvezdy"},
        {"inGame1", "inHra1"},            {"inGame2", "inHra2"},
        {"inGame3", "inHra3"},            {"inGame4", "inHra4"},
        {"inGame5", "inHra5"},            {"inGame6", "inHra6"},
        {"hra1OpakJiskry@2", "hra1OpakJiskry"},
    };
    std::set<std::pair<std::string, std::string>> differing;
    // One side is made a std::string so that the texts are compared and not the addresses of two
    // character arrays.
    for (const SheetValues& v : sheetValuesTable())
        if (std::string(v.description) != v.set) differing.insert({v.description, v.set});
    // Comparing whole sets catches both a description that lost its own set name and a new one
    // that differs without being listed.
    EXPECT_EQ(differing, own);
}

TEST(SheetCatalogue, SetNamesDifferAmongTheNamedDescriptions) {
    std::set<std::string> sets;
    for (const SheetValues& v : sheetValuesTable()) {
        // This variant shares its set with the normal description by design, as the next test
        // shows, and would count as a repeat here.
        if (std::string(v.description) == "hra1OpakJiskry@2") continue;
        EXPECT_TRUE(sets.insert(v.set).second) << "set named twice: " << v.set;
    }
    // With the variant left out above, 60 sets mean a table of 61 descriptions.
    EXPECT_EQ(sets.size(), 60u);
}

TEST(SheetCatalogue, HighDensityVariantRepeatsTheNormalSet) {
    SheetDescription* normal = findSheetDescription("hra1OpakJiskry");
    SheetDescription* dense = findSheetDescription("hra1OpakJiskry@2");
    ASSERT_TRUE(normal && dense);
    const SheetValues& n = normal->values();
    const SheetValues& d = dense->values();
    EXPECT_STREQ(d.set, n.set);
    EXPECT_EQ(d.frameCount, n.frameCount);
    EXPECT_EQ(d.frameRate, n.frameRate);
    EXPECT_EQ(d.loopCount, n.loopCount);
    // The rectangle stays the same although the picture is larger, so the denser sheet takes the
    // same place on screen.
    EXPECT_EQ(std::tie(d.rectX, d.rectY, d.rectW, d.rectH), std::tie(n.rectX, n.rectY, n.rectW, n.rectH));
    // Nearly but not exactly twice the normal 159 by 109, which would be 318 by 218, so the size
    // cannot be worked out from the normal one.
    EXPECT_EQ(std::pair(d.sourceW, d.sourceH), std::pair(313, 213));
    EXPECT_EQ(std::pair(n.sourceW, n.sourceH), std::pair(159, 109));
}

TEST(SheetCatalogue, OnlyTheListedSetsRepeatWithoutEnd) {
    const std::set<std::string> endless = {
        "hra1Opak",        "hra1OpakOci",     "hra1OpakJiskry", "hra1OpakPusa",  "hra2BudovaLeft",
        "hra2BudovaRight", "hra2TrubkaLeft",  "hra4BlikCarky",  "hra4BlikTecky", "hra1OpakJiskry@2",
    };
    std::set<std::string> loopZero;
    for (const SheetValues& v : sheetValuesTable())
        if (v.loopCount == 0) loopZero.insert(v.description);
    // A loop count of 0 means without end. The high density variant is in the list too, since it
    // repeats the loop count of its normal set.
    EXPECT_EQ(loopZero, endless);
}

TEST(SheetTiming, SequenceLastsFramesOverRateTimesHalfASecond) {
    struct Case {
        int frames, rate;
        double ms;
    };
    // Frames over rate times 500: 63 / 30 * 500 is 1050, and a single frame at 12 still lasts a
    // twelfth of 500. The division must keep its fraction, or 24 / 30 would give 0.
    for (const Case& c : {Case{24, 30, 400}, Case{11, 14, 392.857142857142857}, Case{12, 12, 500},
                          Case{6, 5, 600}, Case{63, 30, 1050}, Case{1, 12, 41.666666666666667}}) {
        EXPECT_DOUBLE_EQ(sequenceDurationMs(c.frames, c.rate), c.ms) << c.frames << " / " << c.rate;
    }
    // Not rounded to whole milliseconds.
    EXPECT_GT(sequenceDurationMs(11, 14), 392.857);
    EXPECT_LT(sequenceDurationMs(11, 14), 392.858);
}

TEST(SheetTiming, PavoukPlaysTwentyFourFramesInFourHundredMs) {
    testing::ScratchEngine engine;
    SheetDescription* d = findSheetDescription("avatarPavouk");
    ASSERT_NE(d, nullptr);
    engine.assets.write("avatarPavouk.frames.tsv", testing::untrimmedFramesFile(d->values()));
    plat::LoadResult result = d->load();
    // The description is asked for as avatarPavouk, but its result is filed under the set's name,
    // so the at() below needs "pavuk".
    ASSERT_EQ(result.setInfo.count("pavuk"), 1u);
    const plat::SpriteSet& set = *result.setInfo.at("pavuk").set;
    ASSERT_EQ(set.sequences.size(), 1u);
    EXPECT_EQ(set.sequences[0].name, "pavuk");
    EXPECT_EQ(set.sequences[0].frameCount, 24);
    // Compared exactly, since 24 / 30 * 500 has to come out as a whole 400.
    EXPECT_EQ(set.sequences[0].durationMs, 400.0);
    EXPECT_EQ(set.sequences[0].loopCount, 1);
    d->destroy();
}

}  // namespace
}  // namespace wordnauts
