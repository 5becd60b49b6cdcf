// A run killed while it writes a stored file: the next start clears what the write left and
// finds every file whole.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "games/registry.h"
#include "platform/files.h"
#include "players_fixture.h"
#include "support/file_bytes.h"
#include "support/trace_queries.h"
#include "shell/game_hooks.h"

namespace wordnauts::testing {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> folderBytes(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out[e.path().filename().string()] = fileBytes(e.path());
    return out;
}

bool menuShown(const plat::Harness& h) { return !h.findPicture("mainBack.jpg").empty(); }

void openMenu(plat::Harness& h) {
    h.start([] {
        installGames();
        loadMainModule();
    });
    h.tap(512, 300);
    ASSERT_TRUE(h.advanceUntil([&] { return menuShown(h); }, 2000));
}

TEST(KilledWrite, ALaterStartLeavesNoTemporaryFileAndEveryFileWhole) {
    std::string pattern = (fs::temp_directory_path() / "wordnauts-killed-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const fs::path docs = pattern;
    plat::Options o;
    o.headless = true;
    o.seed = 7;
    o.documentsDir = docs.string();
    const std::string own = "hrac1.dat.tmp-" + std::to_string(::getpid());

    std::map<std::string, std::string> whole;
    {
        plat::Harness h(o);
        openMenu(h);  // the first visit makes every file
        h.tap(kMenuStart.x, kMenuStart.y);
        ASSERT_TRUE(h.advanceUntil([&] { return !h.findPicture("playersBack.jpg").empty(); }, 1000));
        h.tap(kCentreCard.x, kCentreCard.y);
        ASSERT_TRUE(h.advanceUntil([&] { return !h.findPicture("avatarBack.jpg").empty(); }, 1000));
        h.tap(kNameField.x, kNameField.y);
        h.advance(kFrameMs);
        h.type("Max");
        // The run dies half way through writing the player: the temporary file stays.
        plat::simulateWriteFailures(1, plat::WriteFailure::AsKilled);
        h.tap(kAvatarStart.x, kAvatarStart.y);
        ASSERT_TRUE(fs::exists(docs / own)) << "the write was under way";
        EXPECT_EQ(fileBytes(docs / "hrac1.dat"), "Player 1,0;0#0") << "the old file is untouched";
        whole = folderBytes(docs);
        whole.erase(own);
        size_t scored = 0;
        for (const auto& game : installedGames()) scored += game.keepsRecords ? 1 : 0;
        // settings, six word files, five players and a records table per category of each
        // game that keeps records
        EXPECT_EQ(whole.size(), 12u + 6u * scored);
    }
    // Another run of the same kind that died earlier, long gone.
    std::ofstream(docs / "tab2_2.dat.tmp-999999999") << "Ann,5;";

    {
        plat::Harness h(o);
        openMenu(h);  // the menu reads every file again
        EXPECT_EQ(folderBytes(docs), whole) << "no temporary file, every file as it was";
        EXPECT_TRUE(consoleLinesWith("damaged").empty());
        EXPECT_EQ(consoleLinesWith("left by a run that ended mid-write").size(), 2u);
        h.tap(kMenuStart.x, kMenuStart.y);
        ASSERT_TRUE(h.advanceUntil([&] { return !h.findPicture("playersBack.jpg").empty(); }, 1000));
        EXPECT_FALSE(h.findText("Player 1").empty());
    }
    fs::remove_all(docs);
}

}  // namespace
}  // namespace wordnauts::testing
