#include <gtest/gtest.h>

#include <filesystem>

#include "platform/app.h"
#include "platform/files.h"
#include "services_support.h"

namespace {

using plat::Dir;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { std::ofstream(assets.file("words.txt")) << "a\nb"; }
    svc::TempDir assets;
    plat::Harness harness{svc::optionsWithAssets(assets.path())};
};

TEST_F(FilesTest, DirectoriesAreTheOnesTheRunWasGiven) {
    EXPECT_EQ(harness.documentsDir(), plat::dirPath(Dir::Documents));
    EXPECT_EQ(harness.cachesDir(), plat::dirPath(Dir::Caches));
    EXPECT_EQ(assets.path(), plat::dirPath(Dir::Assets));
    EXPECT_TRUE(plat::fileExists("words.txt", Dir::Assets));
    EXPECT_FALSE(plat::fileExists("words.txt", Dir::Documents));
    EXPECT_EQ(harness.documentsDir() + "/x.dat", plat::filePath("x.dat", Dir::Documents));
}

TEST_F(FilesTest, LinesEndAtLineFeedsOnly) {
    struct Case {
        const char* content;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {"one\ntwo", {"one", "two"}},
        {"one\r\ntwo\r\n", {"one\r", "two\r"}},
        {"\n\nx", {"", "", "x"}},
        {"T\nF\n60", {"T", "F", "60"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        ASSERT_TRUE(plat::writeFile("f.dat", Dir::Documents, c.content));
        EXPECT_EQ(c.lines, plat::readLines("f.dat", Dir::Documents).value());
        EXPECT_EQ(c.content, plat::readAll("f.dat", Dir::Documents).value());
        EXPECT_EQ(c.lines.empty() ? "" : c.lines[0], plat::readFirstLine("f.dat", Dir::Documents).value());
    }
    EXPECT_FALSE(plat::readLines("none.dat", Dir::Documents));
    EXPECT_FALSE(plat::readFirstLine("none.dat", Dir::Caches));
    EXPECT_FALSE(plat::readAll("none.dat", Dir::Assets));
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    ASSERT_TRUE(plat::writeFile("settings.dat", Dir::Documents, "T\nT\n2\n60"));
    plat::simulateWriteFailures(2);
    EXPECT_FALSE(plat::writeFile("settings.dat", Dir::Documents, "F\nF\n3\n10"));
    EXPECT_FALSE(plat::writeFile("new.dat", Dir::Documents, "something long enough to be cut"));
    EXPECT_TRUE(svc::consoleMentions("settings.dat"));
    EXPECT_EQ("T\nT\n2\n60", plat::readAll("settings.dat", Dir::Documents).value());
    EXPECT_FALSE(plat::fileExists("new.dat", Dir::Documents));
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(harness.documentsDir())) ++entries;
    EXPECT_EQ(1u, entries);
    // The failures are used up: the next write goes through.
    EXPECT_TRUE(plat::writeFile("settings.dat", Dir::Documents, "F\nF\n3\n10"));
    EXPECT_EQ("F\nF\n3\n10", plat::readAll("settings.dat", Dir::Documents).value());
}

TEST_F(FilesTest, DeleteAndTheReadOnlyAssets) {
    ASSERT_TRUE(plat::writeFile("gone.dat", Dir::Caches, "x"));
    EXPECT_TRUE(plat::deleteFile("gone.dat", Dir::Caches));
    EXPECT_FALSE(plat::fileExists("gone.dat", Dir::Caches));
    EXPECT_FALSE(plat::deleteFile("gone.dat", Dir::Caches));
    EXPECT_FALSE(plat::writeFile("words.txt", Dir::Assets, "changed"));
    EXPECT_FALSE(plat::deleteFile("words.txt", Dir::Assets));
    EXPECT_EQ("a\nb", plat::readAll("words.txt", Dir::Assets).value());
}

TEST_F(FilesTest, UnwritableFolderIsAConsoleLineNotACrash) {
    plat::Options o;
    o.documentsDir = "/proc/wordnauts-cannot-be-here";
    plat::Harness h(o);
    EXPECT_FALSE(plat::writeFile("a.dat", Dir::Documents, "x"));
    EXPECT_TRUE(svc::consoleMentions("a.dat"));
    EXPECT_FALSE(plat::readAll("a.dat", Dir::Documents));
}

}  // namespace
