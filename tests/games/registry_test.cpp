// The registry is the one list of the games: every row launches through the launcher, and the
// games' own display groups draw among the shell's in their fixed order.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game_support.h"
#include "games/hra1/hra1.h"
#include "games/hra2/hra2.h"
#include "games/hra3/hra3.h"
#include "games/hra4/hra4.h"
#include "games/hra5/hra5.h"
#include "games/hra6/hra6.h"
#include "games/registry.h"
#include "shell/game_hooks.h"
#include "shell/games_select/games_select.h"
#include "shell/records/records.h"
#include "shell/screens.h"
#include "shell/state.h"
#include "support/trace_queries.h"

namespace wordnauts::testing {
namespace {

class RegistryTest : public GameTest {
protected:
    bool backgroundShown(const std::string& prefix) const {
        for (const auto& o : g.scena->children())
            if (o->label().rfind(prefix, 0) == 0) return true;
        return false;
    }
    bool selectionShown() const { return !h->findPicture("gamesBack.jpg").empty(); }
};

TEST_F(RegistryTest, EveryRowStartsThroughTheLauncherAndLeavesByTheBackKey) {
    ASSERT_FALSE(gameRegistry().empty());
    for (const auto& row : gameRegistry()) {
        const int n = row.frame.cislo;
        SCOPED_TRACE("game " + std::to_string(n));
        startModule();
        const std::string tableFile = "tab1_" + std::to_string(n) + ".dat";
        const size_t m = traceMark();
        h->start([n] {
            kategorieRekordu = 1;
            vyberHru(n);
        });
        // Game 2 shows its preloader for 300 ms before its background and introduction.
        h->advance(400);
        EXPECT_EQ(aktualniHra, n);
        EXPECT_EQ(zakaz, std::optional<bool>(true));
        EXPECT_EQ(consoleLinesWith("kategorie: 1", m).size(), 1u);
        EXPECT_TRUE(row.skeleton->running());
        EXPECT_TRUE(backgroundShown(row.frame.pozadi)) << row.frame.pozadi;
        const auto speech = soundsSince(m, 2);
        EXPECT_TRUE(std::find(speech.begin(), speech.end(), row.frame.uvod) != speech.end()) << row.frame.uvod;
        // The launcher reads the records table only of a game that keeps records.
        EXPECT_EQ(readDoc(tableFile) != "<missing>", row.frame.maBody) << tableFile;

        h->advance(2000);  // past the lock, which game 5's back key waits for
        h->key("back");
        h->advance(1200);  // game 2 leaves through its preloader
        EXPECT_FALSE(row.skeleton->running());
        EXPECT_TRUE(selectionShown());
        EXPECT_NE(dlazdiceHry(n), nullptr) << "no tile on the selection";
        h.reset();
        SetUp();
    }
}

TEST_F(RegistryTest, ANumberWithoutARowStartsNothingAndTheSelectionOpens) {
    startModule();
    int rows = 0;
    for (const auto& row : gameRegistry()) rows = std::max(rows, row.frame.cislo);
    for (const int n : {0, -1, rows + 1}) {
        SCOPED_TRACE(n);
        const size_t m = traceMark();
        h->start([n] { vyberHru(n); });
        h->advance(100);
        EXPECT_EQ(consoleLinesWith("game " + std::to_string(n) + " is not in the registry", m).size(), 1u);
        EXPECT_TRUE(consoleLinesWith("kategorie: ", m).empty());
        EXPECT_NE(zakaz, std::optional<bool>(true));
        EXPECT_TRUE(selectionShown());
        for (const auto& row : gameRegistry()) EXPECT_FALSE(row.skeleton->running()) << row.frame.cislo;
        h->start([] { uklidGames(); });
    }
}

// A row that the layouts have no place for: the selection shows no tile for it and the records
// card no rows, each saying so; everything else stands as before.
TEST_F(RegistryTest, ARowWithoutAPlaceInTheLayoutsGetsNoTileAndNoRows) {
    startModule();
    std::vector<GameHooks> rows = installedGames();
    GameHooks extra = rows.front();
    extra.number = 9;
    extra.groups.clear();
    rows.push_back(extra);
    installGames(rows);
    size_t m = traceMark();
    h->start([] { spustVyberHry(); });
    h->advance(100);
    EXPECT_EQ(consoleLinesWith("game 9 has no tile place", m).size(), 1u);
    EXPECT_EQ(dlazdiceHry(9), nullptr);
    EXPECT_EQ(g.gamesDlazdice->numChildren(), rows.size() - 1);
    for (const auto& row : gameRegistry()) EXPECT_NE(dlazdiceHry(row.frame.cislo), nullptr) << row.frame.cislo;

    h->start([] { uklidGames(); });
    m = traceMark();
    h->start([] { spustRekordy(); });
    h->advance(100);
    // The carousel's build reads the tables of the five cards it shows.
    EXPECT_EQ(consoleLinesWith("records: game 9 has no place on the card", m).size(), 5u);
    EXPECT_EQ(readDoc("tab1_9.dat"), "<missing>");
    EXPECT_NE(readDoc("tab1_1.dat"), "<missing>");
}

TEST_F(RegistryTest, EveryRowHasItsRoutinesAndANumberOfItsOwn) {
    std::set<int> numbers;
    for (const auto& row : gameRegistry()) {
        EXPECT_TRUE(numbers.insert(row.frame.cislo).second) << "twice: " << row.frame.cislo;
        EXPECT_NE(row.skeleton, nullptr) << row.frame.cislo;
        EXPECT_EQ(row.skeleton ? row.skeleton->number() : 0, row.frame.cislo);
        EXPECT_TRUE(row.start && row.cleanUp && row.reset) << row.frame.cislo;
        EXPECT_FALSE(row.tile.picture.empty() || row.tile.figureSheet.empty() || row.tile.figureSet.empty() ||
                     row.tile.sound.empty() || row.tile.title.empty())
            << row.frame.cislo;
    }
}

// The groups of the six games between the shell's, bottom first, as every screen and game is
// drawn: the main menu's aliens and banner and the records' dialog lie among the games' groups.
TEST_F(RegistryTest, TheGamesGroupsDrawAmongTheShellsInTheirFixedOrder) {
    startModule();
    const std::vector<const plat::GroupPtr*> order = {
        &g.scena, &g.mainKola, &g.mainTlacitka, &g.settObrazek, &g.settZalozky, &g.settCudliky,
        &g.settOvladani, &g.rekordySloupce, &g.rekordyHorni, &g.playersKarty, &g.playersOvladani,
        &g.playersDialog, &g.gamesDlazdice, &g.gamesKategorie, &g.avatarTelo, &g.avatarNohy,
        &g.avatarHlava, &g.ovladani, &hra1Komety, &g.alieny, &hra1Karty, &hra1Ovladani,
        &hra2Tovarna, &hra2Potrubi, &hra2Citace, &hra2Plechovky, &hra2Horni, &hra2Pismena,
        &g.mainBanner, &hra3Oblicej, &hra3Vicka, &hra3Popisky, &hra3Chlivky, &hra3Ovladani,
        &hra3Stats, &hra4Ovladani, &hra4Animace, &hra4Dvere, &hra4Repra, &hra4Stats, &hra4Znacky,
        &hra5Osy, &hra5Zhaveni, &hra5Reproduktory, &hra5Lista, &hra5NasazenaKola, &hra5Ovladani,
        &hra5MalaKola, &hra5VelkaKola, &hra5Skore, &g.dialog, &hra6Karty, &g.hryHorni,
        &g.splashGroup, &g.introAnimGroup};
    ASSERT_EQ(order.size(), 55u);
    std::set<const plat::DisplayObject*> known;
    for (const auto* group : order) {
        ASSERT_TRUE(*group);
        EXPECT_TRUE(known.insert(group->get()).second) << "a group made twice or shared";
    }
    // On the stage in that order; a game added since may put its own groups among them.
    std::vector<const plat::DisplayObject*> onStage;
    for (const auto& child : plat::stage()->children())
        if (known.count(child.get())) onStage.push_back(child.get());
    ASSERT_EQ(onStage.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(onStage[i], order[i]->get()) << i;
    EXPECT_EQ(vsechnySkupiny().size(), plat::stage()->numChildren());
}

}  // namespace
}  // namespace wordnauts::testing
