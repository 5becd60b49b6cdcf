// A description holds one sheet at a time; destroy disposes of the newest one only.
#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/sprites.h"
#include "sheet_test_support.h"
#include "sheets/catalogue.h"
#include "sheets/sheet_description.h"

namespace wordnauts {
namespace {

// The description is looked up in the shared catalogue, so a sheet it holds can outlast one test
// and reach the next. The engine and its assets folder are built new for each test.
class SheetLifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(carky, nullptr);
        // Loading reads the frames from the assets folder, so the file has to be there before a
        // test calls load or builds a factory.
        engine.assets.write("hra4BlikCarky.frames.tsv", testing::untrimmedFramesFile(carky->values()));
        registrujKatalog();
    }
    // This releases just the sheet held at the end. A test that loads twice has to dispose of the
    // older sheet itself.
    void TearDown() override { carky->destroy(); }

    testing::ScratchEngine engine;
    SheetDescription* carky = findSheetDescription("hra4BlikCarky");
};

TEST_F(SheetLifecycle, DestroyWithoutASheetDoesNothing) {
    carky->destroy();  // whatever an earlier test left is gone now
    EXPECT_FALSE(carky->heldSheet());
    carky->destroy();
    EXPECT_FALSE(carky->heldSheet());
    EXPECT_TRUE(carky->heldSetInfo().empty());

    // The result keeps its own reference to the sheet, which lets the test ask about the sheet
    // after the description has let go of it.
    plat::LoadResult result = carky->load();
    carky->destroy();
    EXPECT_TRUE(plat::sheetDisposed(result.sheet));
    carky->destroy();  // a second destroy touches nothing
    EXPECT_FALSE(carky->heldSheet());
    EXPECT_TRUE(carky->heldSetInfo().empty());
}

TEST_F(SheetLifecycle, LoadAgainAfterDestroyBuildsANewSheet) {
    plat::LoadResult first = carky->load();
    EXPECT_EQ(carky->heldSheet(), first.sheet);
    EXPECT_EQ(carky->heldSetInfo().count("hra4BlikCarky"), 1u);
    carky->destroy();

    plat::LoadResult second = carky->load();
    ASSERT_TRUE(second.sheet);
    EXPECT_NE(second.sheet, first.sheet);
    // The set is compared as well as the sheet, so a new sheet paired with a reused set would fail
    // here.
    EXPECT_NE(second.setInfo.at("hra4BlikCarky").set, first.setInfo.at("hra4BlikCarky").set);
    EXPECT_FALSE(plat::sheetDisposed(second.sheet));
    // SetUp wrote one row per frame from the description's frameCount, so this number has to
    // change together with that value.
    EXPECT_EQ(plat::sheetFrames(second.sheet).size(), 170u);
    EXPECT_EQ(carky->heldSheet(), second.sheet);
}

TEST_F(SheetLifecycle, EveryLoadBuildsNewOnesAndHoldsTheNewest) {
    plat::LoadResult older = carky->load();
    // Loading again without a destroy replaces the held sheet but leaves the first one undisposed.
    plat::LoadResult newer = carky->load();
    EXPECT_NE(older.sheet, newer.sheet);
    EXPECT_EQ(carky->heldSheet(), newer.sheet);
    EXPECT_EQ(carky->heldSetInfo().at("hra4BlikCarky").set, newer.setInfo.at("hra4BlikCarky").set);
    carky->destroy();
    EXPECT_TRUE(plat::sheetDisposed(newer.sheet));
    EXPECT_FALSE(plat::sheetDisposed(older.sheet));
    // The description no longer refers to this sheet, so destroy, in TearDown too, cannot reach
    // it.
    plat::disposeSheet(older.sheet);
}

// Disposing of a factory goes through the shared description, not through the sheet that factory
// was built with. With two factories on one description, the first dispose therefore hits the
// newer sheet and the second finds nothing held.
TEST_F(SheetLifecycle, SecondFactoryThenDisposalByEach) {
    carky->destroy();
    auto kept = plat::newSpriteFactory({"hra4BlikCarky"});  // the factory a game held on to
    // Building the factory has already loaded the sheet, so it is taken from the description here,
    // before the second factory replaces it.
    plat::SheetRef keptSheet = carky->heldSheet();
    ASSERT_TRUE(keptSheet);
    auto figure = kept->newSpriteGroup(plat::stage(), "hra4BlikCarky");
    ASSERT_TRUE(figure);
    figure->play();

    auto later = plat::newSpriteFactory({"hra4BlikCarky"});
    plat::SheetRef laterSheet = carky->heldSheet();
    ASSERT_TRUE(laterSheet);
    EXPECT_NE(laterSheet, keptSheet);
    auto laterFigure = later->newSpriteGroup(plat::stage(), "hra4BlikCarky");
    ASSERT_TRUE(laterFigure);
    laterFigure->play();

    kept->dispose();  // disposes of the newer sheet
    EXPECT_TRUE(plat::sheetDisposed(laterSheet));
    EXPECT_FALSE(plat::sheetDisposed(keptSheet));
    EXPECT_FALSE(carky->heldSheet());

    later->dispose();  // the description holds nothing: nothing happens
    EXPECT_FALSE(plat::sheetDisposed(keptSheet));
    EXPECT_FALSE(carky->heldSheet());

    // Both figures are still on screen, the one over the disposed sheet too, and go on.
    const int keptFrame = figure->currentFrame(), laterFrame = laterFigure->currentFrame();
    // The frame numbers are compared across this step, so it must be long enough to bring both
    // figures to a different frame.
    engine.harness->advance(500);
    EXPECT_TRUE(figure->isPlaying());
    EXPECT_TRUE(laterFigure->isPlaying());
    EXPECT_NE(figure->currentFrame(), keptFrame);
    EXPECT_NE(laterFigure->currentFrame(), laterFrame);
    EXPECT_TRUE(engine.harness->screenshot(engine.assets.path() + "/after-dispose.png"));
    figure->removeSelf();
    laterFigure->removeSelf();
    // Neither factory disposed of this sheet, so the test does it, after the figures using it are
    // gone.
    plat::disposeSheet(keptSheet);
}

TEST_F(SheetLifecycle, FactoryFindsEveryDescriptionByName) {
    // The files are written for the whole table before the factory is built, because building it
    // loads the sheets.
    for (const SheetValues& v : sheetValuesTable())
        engine.assets.write(std::string(v.description) + ".frames.tsv", testing::untrimmedFramesFile(v));
    std::vector<std::string> names;
    for (const SheetValues& v : sheetValuesTable())
        if (std::string(v.description) != "hra1OpakJiskry@2") names.push_back(v.description);
    auto factory = plat::newSpriteFactory(names);
    std::vector<std::string> sets = factory->setNames();
    // The loop below indexes both lists with one counter, so a difference in length has to stop
    // the test here. It also relies on set names coming back in the order the descriptions were
    // asked for.
    ASSERT_EQ(sets.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(sets[i], findSheetDescription(names[i])->values().set);
    }
    factory->dispose();
    for (const std::string& name : names) EXPECT_FALSE(findSheetDescription(name)->heldSheet()) << name;
}

}  // namespace
}  // namespace wordnauts
