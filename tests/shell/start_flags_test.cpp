// Flags naming what cannot serve (a script that is a device, a FIFO or a folder, an assets
// folder that is not there, a trace that cannot be written) are refused at start by both
// programs, which share the flags: exit code 2 and one line that says what is wrong.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/file_bytes.h"
#include "support/run_program.h"

namespace wordnauts::testing {
namespace {

namespace fs = std::filesystem;

class StartFlags : public ::testing::Test {
protected:
    fs::path root;
    void SetUp() override {
        root = fs::temp_directory_path() / ("wordnauts-flags-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "folder");
        ASSERT_EQ(::mkfifo((root / "fifo").c_str(), 0600), 0);
        std::ofstream(root / "script.txt") << "wait 200\n";
        std::ofstream(root / "plain file") << "not a folder";
        std::string big;
        while (big.size() <= 1024 * 1024) big += "wait 1\n";
        std::ofstream(root / "big.txt") << big;
    }
    void TearDown() override { fs::remove_all(root); }

    std::string at(const char* name) const { return (root / name).string(); }

    // Both programs, each flag on its own, with every other flag sound.
    std::vector<BoundedRun> runAll(const std::vector<std::pair<std::string, std::string>>& flags) const {
        std::vector<BoundedRun> runs;
        for (const char* program : {"wordnauts", "wordnauts-promo"}) {
            const std::string bin = (fs::path(WORDNAUTS_BINARY_DIR) / program).string();
            for (const auto& [flag, value] : flags) {
                const std::string run = root / (std::string(program) + "-" + std::to_string(runs.size()));
                BoundedRun r;
                r.argv = {bin, "--headless", "--no-network-status", "--run-for", "3000", "--documents",
                          run + "/docs", "--caches", run + "/caches", flag, value};
                runs.push_back(std::move(r));
            }
        }
        runBounded(runs, 4, 120);
        return runs;
    }
};

TEST_F(StartFlags, WhatCannotServeIsRefusedAtStartWithExitTwoAndOneLine) {
    struct Case {
        std::string flag, value, says;
    };
    const std::vector<Case> cases = {
        {"--script", "/dev/zero", "the script \"/dev/zero\" cannot be run: it is a device"},
        {"--script", at("fifo"), "the script \"" + at("fifo") + "\" cannot be run: it is a FIFO"},
        {"--script", at("folder"), "the script \"" + at("folder") + "\" cannot be run: it is a folder"},
        {"--script", at("big.txt"), "the script \"" + at("big.txt") + "\" cannot be run: it is larger than 1048576 bytes"},
        {"--script", at("none.txt"), "the script \"" + at("none.txt") + "\" cannot be run: it is missing"},
        {"--assets", at("no such folder"), "the assets folder \"" + at("no such folder") + "\" does not exist"},
        {"--assets", at("plain file"), "the assets folder \"" + at("plain file") + "\" is no folder"},
        {"--trace", "/dev/full", "the trace file \"/dev/full\" is a device, not a regular file"},
        {"--trace", at("folder"), "the trace file \"" + at("folder") + "\" is a folder, not a regular file"},
        {"--trace", at("fifo"), "the trace file \"" + at("fifo") + "\" is a FIFO, not a regular file"},
        {"--trace", at("no such folder") + "/trace.log",
         "the trace file \"" + at("no such folder") + "/trace.log\" cannot be written (No such file or directory)"},
    };
    std::vector<std::pair<std::string, std::string>> flags;
    for (const Case& c : cases) flags.emplace_back(c.flag, c.value);
    const auto runs = runAll(flags);
    ASSERT_EQ(runs.size(), 2 * cases.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        const Case& c = cases[i % cases.size()];
        SCOPED_TRACE(runs[i].argv[0] + " " + c.flag + " " + c.value);
        EXPECT_FALSE(runs[i].killed);  // at once: no read of an endless device, no wait on a FIFO
        EXPECT_EQ(runs[i].status, 2);
        EXPECT_EQ(runs[i].output, "wordnauts: " + c.says + "\n");
    }
    // What the flags named is as it was.
    EXPECT_TRUE(fs::is_fifo(root / "fifo"));
    EXPECT_TRUE(fs::is_empty(root / "folder"));
    EXPECT_FALSE(fs::exists(root / "no such folder"));
    EXPECT_EQ(fileBytes(root / "plain file"), "not a folder");
}

TEST_F(StartFlags, SoundFlagsStillRunBothPrograms) {
    const std::string assets = (fs::path(WORDNAUTS_BINARY_DIR) / "assets").string();
    std::vector<BoundedRun> runs;
    for (const char* program : {"wordnauts", "wordnauts-promo"}) {
        BoundedRun r;
        const std::string trace = at(program) + ".trace";
        r.argv = {(fs::path(WORDNAUTS_BINARY_DIR) / program).string(), "--headless", "--no-network-status",
                  "--script", at("script.txt"), "--assets", assets, "--trace", trace,
                  "--documents", at(program) + "/docs", "--caches", at(program) + "/caches"};
        runs.push_back(std::move(r));
    }
    runBounded(runs, 2, 120);
    for (const auto& r : runs) {
        SCOPED_TRACE(r.argv[0]);
        EXPECT_EQ(r.status, 0) << r.output;
        const fs::path trace = r.argv[8];
        EXPECT_NE(fileBytes(trace).find(" console "), std::string::npos);
    }
}

// A trace that fills its disk mid-run (here: the file size limit of the run) is named once on
// standard error; the run goes on to its end.
TEST_F(StartFlags, ATraceThatCannotBeWrittenMidRunIsNamedOnceAndTheRunGoesOn) {
    if (!fs::exists("/usr/bin/prlimit")) GTEST_SKIP() << "no prlimit here";
    std::string script = "wait 300\n";
    for (int i = 0; i < 60; ++i) script += "dump\n";  // far more trace than the limit lets through
    std::ofstream(root / "dumps.txt") << script;
    ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the run
    std::vector<BoundedRun> runs(1);
    runs[0].argv = {"/usr/bin/prlimit", "--fsize=65536", (fs::path(WORDNAUTS_BINARY_DIR) / "wordnauts").string(),
                    "--headless", "--script", at("dumps.txt"), "--trace", at("full.trace"), "--documents", at("docs"),
                    "--caches", at("caches")};
    runBounded(runs, 1, 120);
    ::signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(runs[0].status, 0) << runs[0].output;
    const std::string said = "wordnauts: the trace file \"" + at("full.trace") +
                             "\" could not be written (File too large); the trace stops here\n";
    const auto first = runs[0].output.find(said);
    EXPECT_NE(first, std::string::npos) << runs[0].output;
    EXPECT_EQ(runs[0].output.find(said, first + 1), std::string::npos);  // once
    EXPECT_LE(fs::file_size(root / "full.trace"), 65536u);
    EXPECT_NE(fileBytes(root / "full.trace").find("dump "), std::string::npos);
}

}  // namespace
}  // namespace wordnauts::testing
