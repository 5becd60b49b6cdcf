// The program wordnauts-promo as a user runs it: its flags, a scripted headless run against
// the test server with screenshots of each screen, and its exit.
#include <SDL.h>
#include <SDL_image.h>

#include "promo_support.h"
#include "support/run_program.h"

using namespace promotest;

namespace {

const std::string kProgram = std::string(WORDNAUTS_BINARY_DIR) + "/wordnauts-promo";

// The program runs as a process of its own, so the fixture's harness stays empty and results are
// read from output, screenshots, trace and folders. The short network limits set in SetUp hold
// only in the test's process; the program keeps its own.
class PromoProgram : public PromoTest {
protected:
    std::string out() const { return (root / "out").string(); }
    // Returns the program's exit code and fills output. Every call uses the same documents and
    // caches folders and writes the same script and trace files, so a second run starts with what
    // the first one cached.
    int runScript(const std::string& script, const std::string& model, std::string& output) {
        std::filesystem::create_directories(root / "out");
        std::ofstream(root / "out" / "script.txt") << script;
        return wordnauts::testing::runProgram({kProgram, "--headless", "--server", server.hostPort(), "--documents", docs(),
                                               "--caches", caches(), "--device-model", model, "--script",
                                               out() + "/script.txt", "--trace", out() + "/trace.txt"},
                                              output);
    }
};

TEST_F(PromoProgram, ScriptedRunsShowEachScreenAtTheStagesSize) {
    serve(kUnique, config(3, "pic/hot.png,https://store.example/hot;hotapp@hot.png", {"pic/a.png,la;aapp@a.png"}));
    servePicture("pic/hot.png", {230, 200, 60, 255}, 1024, 768);
    servePicture("pic/a.png");
    std::string output;
    // The first tap, at 670, 700, falls inside the box that pngBytes draws at 612, 672 with a size
    // of 124 x 62, and leads from the featured screen to the grid. The two grid pictures are taken
    // 5000 apart to catch the tiles changing.
    const std::string tablet = "wait 500\nscreenshot " + out() + "/featured.png\n"
                               "tap 670 700\nwait 100\nscreenshot " + out() + "/grid-first.png\n"
                               "wait 5000\nscreenshot " + out() + "/grid-second.png\n"
                               "tap 522 368\nwait 100\n";
    ASSERT_EQ(0, runScript(tablet, "iPad", output)) << output;
    int w = 0, hgt = 0;
    // The point 300, 300 lies outside both darker boxes, which begin at x 612 and y 620, so it
    // must show the plain colour served above.
    const auto featured = pixel(out() + "/featured.png", 300, 300, &w, &hgt);
    ASSERT_TRUE(featured);
    EXPECT_EQ(1024, w);
    EXPECT_EQ(768, hgt);
    EXPECT_NEAR(230, featured->r, 4);  // the downloaded featured picture fills the stage
    EXPECT_NEAR(200, featured->g, 4);
    // Both pictures are read at the same point, and a difference in one colour channel is enough
    // to count as a change.
    const auto first = pixel(out() + "/grid-first.png", 140, 40), second = pixel(out() + "/grid-second.png", 140, 40);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->r == second->r && first->g == second->g && first->b == second->b);  // place 1 changed tiles
    EXPECT_TRUE(cached("hot.png") && cached("a.png"));
    // Read before the phone run, which writes its own trace to the same path.
    const std::string trace = wordnauts::testing::fileBytes(out() + "/trace.txt");
    EXPECT_NE(std::string::npos, trace.find("open url hotapp://curlrunapembrix3001"));

    std::string phoneOutput;
    const std::string phone = "wait 500\nscreenshot " + out() + "/phone.png\ntap 509 514\nwait 100\n";
    ASSERT_EQ(0, runScript(phone, "iPhone", phoneOutput)) << phoneOutput;
    // The pixel's colour is not used; the call is made for the picture's size, and it overwrites w
    // and hgt from the tablet run.
    ASSERT_TRUE(pixel(out() + "/phone.png", 0, 0, &w, &hgt));
    EXPECT_EQ(768, hgt);
    // Kept for a look when PROMO_SHOTS names a folder.
    if (const char* keep = std::getenv("PROMO_SHOTS"))
        for (const char* f : {"featured.png", "grid-first.png", "grid-second.png", "phone.png"})
            std::filesystem::copy_file(out() + "/" + f, std::string(keep) + "/" + f,
                                       std::filesystem::copy_options::overwrite_existing);
}

TEST_F(PromoProgram, ARunWithoutConfigurationOrNetworkEndsByItself) {
    std::string output;
    const int rc = wordnauts::testing::runProgram({kProgram, "--headless", "--no-wifi", "--documents", docs(), "--caches",
                                                   caches(), "--run-for", "600000"},
                                                  output);
    EXPECT_EQ(0, rc) << output;
    // The exit code alone would not say why the run ended, so the reason is looked for in the
    // output.
    EXPECT_NE(std::string::npos, output.find("no featured app code")) << output;
}

TEST_F(PromoProgram, APartialDownloadOfAKilledRunIsRemovedByTheNextRun) {
    // No answer is set for hot.png, so it gets the 404 page and only a.png can leave a partial
    // file behind.
    serve(kUnique, config(2, "pic/hot.png,https://store.example/hot;hotapp@hot.png", {"pic/a.png,la;aapp@a.png"}));
    server.answer("/infoapps/pic/a.png", {TinyServer::Mode::HeadersThenStall, std::string(5000, 'p'), 200});
    // Lists the folder anew at each call, so the same check serves before and after the second
    // run.
    const auto partials = [this] {
        std::vector<std::string> out;
        for (const auto& n : names("caches"))
            if (n.find(".part-") != std::string::npos) out.push_back(n);
        return out;
    };
    // Killed while the picture's transfer hangs.
    std::vector<wordnauts::testing::BoundedRun> runs(1);
    runs[0].argv = {kProgram, "--headless", "--server", server.hostPort(), "--documents", docs(), "--caches", caches()};
    // The limit of 4.0 s must stay below those 5 s. Otherwise the program could give up the try
    // itself and the kill would no longer fall within a transfer.
    wordnauts::testing::runBounded(runs, 1, 4.0);  // each try holds for the 5 s of the stall rule
    // Had the program ended by itself, the rest of the test would say nothing about a killed run.
    ASSERT_TRUE(runs[0].killed) << runs[0].output;
    ASSERT_EQ(1u, partials().size()) << runs[0].output;
    std::string output;
    // The same folders again, but without Wi-Fi: no new transfer can replace the partial file, so
    // its absence afterwards is the work of the clean-up.
    EXPECT_EQ(0, wordnauts::testing::runProgram({kProgram, "--headless", "--no-wifi", "--documents", docs(), "--caches",
                                                  caches(), "--run-for", "1000"},
                                                 output))
        << output;
    EXPECT_TRUE(partials().empty());
    EXPECT_NE(std::string::npos, output.find("left by a run that ended mid-download")) << output;
    expectOutsideUntouched();
}

TEST_F(PromoProgram, ABadServerFlagIsRefused) {
    std::string output;
    // The value has a path where a host and port belong. A refused flag gives exit code 2,
    // distinct from the 0 of a normal end, and the message must name the flag.
    EXPECT_EQ(2, wordnauts::testing::runProgram({kProgram, "--headless", "--server", "host/path"}, output));
    EXPECT_NE(std::string::npos, output.find("--server")) << output;
}

}  // namespace
