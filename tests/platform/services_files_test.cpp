/*
 * Checks how plat reads, writes, deletes and lists its files in the documents, caches and assets
 * folders, using real temporary folders. The tests often build an awkward state directly on disk,
 * such as a FIFO, a symbolic link or a leftover temporary, then call plat and look at both its
 * answer and what is left in the folder. Failed writes are produced on demand: a set number of
 * failures is armed and the next writes use them up. Console lines are checked as well, since each
 * problem must be named, but only once.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/app.h"
#include "platform/files.h"
#include "services_support.h"
#include "support/file_bytes.h"

// POSIX leaves it to the program to declare this; posix_spawn below passes it on to the child.
extern char** environ;

namespace {

using plat::Dir;

// The harness is initialized from assets.path(), so assets must stay declared before it. SetUp
// runs after both, so words.txt appears only once the harness already exists.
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
    // The same name in another folder is another file: nothing falls back from documents to
    // assets.
    EXPECT_FALSE(plat::fileExists("words.txt", Dir::Documents));
    // Only builds the path; x.dat does not exist and need not.
    EXPECT_EQ(harness.documentsDir() + "/x.dat", plat::filePath("x.dat", Dir::Documents));
}

// A line feed ends a line and does not start a further one, so "one\n" is one line, while "\n\nx"
// has two empty lines before x. A carriage return is dropped only directly before a line feed.
TEST_F(FilesTest, LinesEndAtLineFeedsAndCrLf) {
    struct Case {
        const char* content;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {"one\ntwo", {"one", "two"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"a\rb\r\n\r\nc\r", {"a\rb", "", "c\r"}},  // a carriage return alone ends nothing
        {"\n\nx", {"", "", "x"}},
        {"T\nF\n60", {"T", "F", "60"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        ASSERT_TRUE(plat::writeFile("f.dat", Dir::Documents, c.content));
        EXPECT_EQ(c.lines, plat::readLines("f.dat", Dir::Documents).value());
        // readAll gives the bytes as written, carriage returns included; only the line readers
        // interpret them.
        EXPECT_EQ(c.content, plat::readAll("f.dat", Dir::Documents).value());
        // An empty file has no lines, yet its first line is an empty string and not a missing
        // value. A missing value is kept for files that cannot be read, as below.
        EXPECT_EQ(c.lines.empty() ? "" : c.lines[0], plat::readFirstLine("f.dat", Dir::Documents).value());
    }
    EXPECT_FALSE(plat::readLines("none.dat", Dir::Documents));
    EXPECT_FALSE(plat::readFirstLine("none.dat", Dir::Caches));
    EXPECT_FALSE(plat::readAll("none.dat", Dir::Assets));
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    ASSERT_TRUE(plat::writeFile("settings.dat", Dir::Documents, "T\nT\n2\n60"));
    // Arms exactly two failures, used up by the next two writes whatever their names: one over an
    // existing file, one for a new file.
    plat::simulateWriteFailures(2);
    EXPECT_FALSE(plat::writeFile("settings.dat", Dir::Documents, "F\nF\n3\n10"));
    EXPECT_FALSE(plat::writeFile("new.dat", Dir::Documents, "something long enough to be cut"));
    EXPECT_TRUE(svc::consoleMentions("settings.dat"));
    EXPECT_EQ("T\nT\n2\n60", plat::readAll("settings.dat", Dir::Documents).value());
    EXPECT_FALSE(plat::fileExists("new.dat", Dir::Documents));
    // Counts whatever lies in the folder, so a temporary under any name would be noticed. Only
    // settings.dat may be left.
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
    // Deleting a file that is already gone returns false.
    EXPECT_FALSE(plat::deleteFile("gone.dat", Dir::Caches));
    EXPECT_FALSE(plat::writeFile("words.txt", Dir::Assets, "changed"));
    EXPECT_FALSE(plat::deleteFile("words.txt", Dir::Assets));
    EXPECT_EQ("a\nb", plat::readAll("words.txt", Dir::Assets).value());
}

TEST_F(FilesTest, UnwritableFolderIsAConsoleLineNotACrash) {
    plat::Options o;
    // Linux lets nobody, root included, create folders under /proc, so this fails the same way for
    // every user running the tests.
    o.documentsDir = "/proc/wordnauts-cannot-be-here";
    // From here on Dir::Documents means this harness's folder, not that of the fixture's harness.
    plat::Harness h(o);
    EXPECT_FALSE(plat::writeFile("a.dat", Dir::Documents, "x"));
    EXPECT_TRUE(svc::consoleMentions("a.dat"));
    EXPECT_FALSE(plat::readAll("a.dat", Dir::Documents));
}

namespace fsys = std::filesystem;

// Whatever stands in a stored file's place, a read ends at once and a write never replaces
// anything that is no regular file; each such place is named once in the run.
TEST_F(FilesTest, OnlyRegularFilesAreReadOrReplaced) {
    // Holds the target of link.dat outside the documents folder, so that a write going through the
    // link could be told from one replacing it.
    svc::TempDir outside;
    std::ofstream(outside.file("real.dat")) << "outside";
    const std::string docs = harness.documentsDir();
    fsys::create_directory(docs + "/folder.dat");
    // Opening a FIFO for reading normally blocks until a writer comes, so a plain open would hang
    // the test here.
    ASSERT_EQ(0, ::mkfifo((docs + "/fifo.dat").c_str(), 0644));
    // Reading /dev/zero never reaches an end, so it must be turned away by its kind, before any
    // attempt to read it to the end.
    fsys::create_symlink("/dev/zero", docs + "/zero.dat");
    fsys::create_symlink(docs + "/folder.dat", docs + "/tofolder.dat");
    fsys::create_symlink(outside.file("real.dat"), docs + "/link.dat");
    struct Case {
        const char* name;
        plat::StoredFile::State state;
        // The words expected in the console line. Null means the place is acceptable: no line is
        // printed and the write succeeds, as for link.dat and the absent none.dat.
        const char* kind;
    };
    using S = plat::StoredFile::State;
    const Case cases[] = {
        {"folder.dat", S::NotRegular, "is a folder"},
        {"fifo.dat", S::NotRegular, "is a FIFO"},
        {"zero.dat", S::NotRegular, "is a device"},
        {"tofolder.dat", S::NotRegular, "is a folder"},
        {"link.dat", S::Read, nullptr},
        {"none.dat", S::Absent, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto f = plat::readStored(c.name, Dir::Documents);
        EXPECT_EQ(f.state, c.state);
        EXPECT_FALSE(plat::readAll(c.name, Dir::Documents).has_value() && c.state != S::Read);
        const bool wrote = plat::writeFile(c.name, Dir::Documents, "new");
        EXPECT_EQ(wrote, c.kind == nullptr);
        // Read once more after the write, so each bad place is met several times before its
        // console lines are counted.
        plat::readStored(c.name, Dir::Documents);
        // The slash before and the space after the name keep folder.dat from also matching the
        // line about tofolder.dat.
        const auto named = wordnauts::testing::consoleLinesWith(std::string("/") + c.name + " ");
        EXPECT_EQ(named.size(), c.kind ? 1u : 0u) << "named once, by the read and the write alike";
        if (c.kind) {
            ASSERT_EQ(named.size(), 1u);
            EXPECT_NE(named[0].find(c.kind), std::string::npos) << named[0];
        }
    }
    EXPECT_EQ(plat::readStored("link.dat", Dir::Documents).text, "new");
    EXPECT_TRUE(fsys::is_directory(docs + "/folder.dat"));
    EXPECT_TRUE(fsys::is_fifo(docs + "/fifo.dat"));
    // The refused write left the link itself alone, still pointing at the device.
    EXPECT_EQ(fsys::read_symlink(docs + "/zero.dat"), "/dev/zero");
    EXPECT_FALSE(fsys::is_symlink(docs + "/link.dat")) << "the link is replaced, not written through";
    EXPECT_EQ(wordnauts::testing::fileBytes(outside.file("real.dat")), "outside");
}

// The cap is inclusive: a file of exactly kStoredFileCap bytes is read, one byte more is TooLarge.
// Writing such a file succeeds; it is the reading that refuses, with empty text and not a cut one.
TEST_F(FilesTest, AStoredFileOverTheCapIsTooLargeAndNeverReadWhole) {
    const std::string atCap(plat::kStoredFileCap, 'x');
    ASSERT_TRUE(plat::writeFile("cap.dat", Dir::Documents, atCap));
    EXPECT_EQ(plat::readStored("cap.dat", Dir::Documents).text, atCap);
    ASSERT_TRUE(plat::writeFile("big.dat", Dir::Documents, atCap + "x"));
    const auto big = plat::readStored("big.dat", Dir::Documents);
    EXPECT_EQ(big.state, plat::StoredFile::State::TooLarge);
    EXPECT_TRUE(big.text.empty());
    EXPECT_FALSE(plat::readLines("big.dat", Dir::Documents));
    // The assets and the downloads are no stored files and have no cap.
    std::ofstream(assets.file("sheet.txt")) << atCap << atCap;
    EXPECT_EQ(plat::readAll("sheet.txt", Dir::Assets)->size(), 2 * atCap.size());
    ASSERT_TRUE(plat::writeFile("config.dat", Dir::Caches, atCap + atCap + atCap));
    EXPECT_EQ(plat::readAll("config.dat", Dir::Caches)->size(), 3 * atCap.size());
}

TEST_F(FilesTest, ConsoleLinesAboutFilesAreSaidOnceAndTruthfully) {
    // The same write fails twice, to show that the repeated failure is printed once.
    plat::simulateWriteFailures(2);
    EXPECT_FALSE(plat::writeFile("fresh.dat", Dir::Documents, "abc"));
    EXPECT_FALSE(plat::writeFile("fresh.dat", Dir::Documents, "abc"));
    // This file has earlier content, so its failure may say that the old file is kept; for
    // fresh.dat that would be untrue.
    ASSERT_TRUE(plat::writeFile("old.dat", Dir::Documents, "kept"));
    plat::simulateWriteFailures(1);
    EXPECT_FALSE(plat::writeFile("old.dat", Dir::Documents, "lost"));
    const auto fresh = wordnauts::testing::consoleLinesWith("fresh.dat");
    ASSERT_EQ(fresh.size(), 1u) << "the same failure once";
    EXPECT_EQ(fresh[0].find("old file"), std::string::npos) << "there was none: " << fresh[0];
    const auto old = wordnauts::testing::consoleLinesWith("the old file is kept");
    ASSERT_EQ(old.size(), 1u);
    EXPECT_NE(old[0].find("old.dat"), std::string::npos);

    struct Shown {
        std::string raw;
        const char* shown;
    };
    // Bytes that are not printable text appear as \x escapes, valid UTF-8 stays as it is, quotes
    // and backslashes are escaped, and long values are cut with their full size added. The second
    // literal is split because \x00b would be read as one escape, and its length of 5 is given
    // because a zero byte would otherwise end the string.
    const Shown cases[] = {
        {"12", "\"12\""},
        {std::string("a\x00" "b\xFF\x1B", 5), "\"a\\x00b\\xFF\\x1B\""},
        {"Zo\xC3\xA9", "\"Zo\xC3\xA9\""},
        {"q\"\\", "\"q\\\"\\\\\""},
        {std::string(30, 'A'), "\"AAAAAAAAAAAAAAAAAAAAAAAA\"... (30 bytes)"},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::shownValue(c.raw), c.shown);
}

TEST(FilesFolder, AFolderThatCannotBeMadeIsNamedOnce) {
    svc::TempDir dir;
    std::ofstream(dir.file("plain")) << "a file, not a folder";
    plat::Options o;
    // The parent of this folder is a regular file, so creating the folder must fail.
    o.documentsDir = dir.file("plain") + "/docs";
    plat::Harness h(o);
    // Each read meets the missing folder again, yet twenty of them may print only one line.
    for (int i = 0; i < 20; ++i) plat::readAll("a.dat", Dir::Documents);
    EXPECT_EQ(wordnauts::testing::consoleLinesWith("cannot create folder").size(), 1u);
}

// Temporary files of writes that a killed run left: those of this process and of processes
// that are gone are removed, those of a run still alive are left to it.
TEST_F(FilesTest, StaleTemporariesOfDeadRunsAreRemoved) {
    pid_t dead = 0;
    {
        // A finished child's id names no running process.
        char* args[] = {const_cast<char*>("/bin/true"), nullptr};
        ASSERT_EQ(0, posix_spawn(&dead, args[0], nullptr, nullptr, args, environ));
        int status = 0;
        // The child must be waited for: until then it stays a zombie and its id still counts as an
        // existing process.
        waitpid(dead, &status, 0);
    }
    // Unlike a plain simulated failure, this one leaves the temporary behind and prints nothing,
    // as if the process had died in the middle of the write.
    plat::simulateWriteFailures(1, plat::WriteFailure::AsKilled);
    ASSERT_FALSE(plat::writeFile("hrac1.dat", Dir::Documents, "Ann,1;1#1"));
    const std::string docs = harness.documentsDir();
    // Temporaries are named after the target file, then .tmp- and the id of the writing process.
    // That id is how the cleanup decides whose they are.
    const std::string own = "hrac1.dat.tmp-" + std::to_string(::getpid());
    ASSERT_TRUE(fsys::exists(docs + "/" + own)) << "the killed write left its temporary";
    EXPECT_TRUE(wordnauts::testing::consoleLinesWith("hrac1.dat").empty()) << "a killed run says nothing";
    std::ofstream(docs + "/tab1_1.dat.tmp-" + std::to_string(dead)) << "---,0;0\n---";
    std::ofstream(docs + "/tab1_2.dat.tmp-1") << "alive";  // process 1 always runs
    // The part after .tmp- is no process id, so the file must survive.
    std::ofstream(docs + "/notes.tmp-x") << "not ours";
    // The name fits and the process is dead, but this is a folder, and only files are removed.
    fsys::create_directory(docs + "/dir.dat.tmp-" + std::to_string(dead));

    plat::removeStaleTemporaries(Dir::Documents);
    std::vector<std::string> left;
    for (const auto& e : fsys::directory_iterator(docs)) left.push_back(e.path().filename().string());
    // A directory iterator promises no order, so the names are sorted before the comparison.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"dir.dat.tmp-" + std::to_string(dead), "notes.tmp-x",
                                              "tab1_2.dat.tmp-1"}));
    // One line for each removed file: the killed write's own temporary and that of the dead child.
    EXPECT_EQ(wordnauts::testing::consoleLinesWith("left by a run that ended mid-write").size(), 2u);
}

}  // namespace
