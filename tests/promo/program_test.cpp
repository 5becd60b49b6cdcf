// The program wordnauts-promo as a user runs it: its flags, a scripted headless run against
// the test server with screenshots of each screen, and its exit.
#include <SDL.h>
#include <SDL_image.h>

#include "promo_support.h"
#include "support/run_program.h"

using namespace promotest;

namespace {

// Run as a separate process, so the binary must be built before these tests, and the short network
// limits that PromoTest::SetUp sets in this process do not reach it.
const std::string kProgram = std::string(WORDNAUTS_BINARY_DIR) + "/wordnauts-promo";

struct Rgb {
    int r, g, b;
};
// Gives nothing when the file cannot be loaded, and then leaves w and h as they were. x and y must
// lie inside the picture, since they are not checked.
std::optional<Rgb> pixel(const std::string& png, int x, int y, int* w = nullptr, int* h = nullptr) {
    SDL_Surface* raw = IMG_Load(png.c_str());
    if (!raw) return std::nullopt;
    // RGBA32 puts the bytes in the order R, G, B, A on every machine, which the reads of p[0] to
    // p[2] depend on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (w) *w = s->w;
    if (h) *h = s->h;
    // Rows are stepped by pitch, not by width times 4, because a surface may pad its rows.
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    Rgb c{p[0], p[1], p[2]};
    SDL_FreeSurface(s);
    return c;
}

class PromoProgram : public PromoTest {
protected:
    std::string out() const { return (root / "out").string(); }
    // Returns the program's exit code and fills output. The program gets the fixture's own
    // folders, so cached() and document() can read what it left there.
    int runScript(const std::string& script, const std::string& model, std::string& output) {
        std::filesystem::create_directories(root / "out");
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the program starts.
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
    // The tap at 670,700 falls in the second dark box that pngBytes draws in a 1024 x 768 picture
    // (x from 612 to 735, y from 672 to 733) and leads from the featured screen to the grid. The
    // 5000 wait between the two grid shots gives the tiles time to change.
    const std::string tablet = "wait 500\nscreenshot " + out() + "/featured.png\n"
                               "tap 670 700\nwait 100\nscreenshot " + out() + "/grid-first.png\n"
                               "wait 5000\nscreenshot " + out() + "/grid-second.png\n"
                               "tap 522 368\nwait 100\n";
    ASSERT_EQ(0, runScript(tablet, "iPad", output)) << output;
    int w = 0, hgt = 0;
    // The point 300,300 lies outside both dark boxes, so it shows the picture's main colour.
    const auto featured = pixel(out() + "/featured.png", 300, 300, &w, &hgt);
    ASSERT_TRUE(featured);
    EXPECT_EQ(1024, w);
    EXPECT_EQ(768, hgt);
    EXPECT_NEAR(230, featured->r, 4);  // the downloaded featured picture fills the stage
    EXPECT_NEAR(200, featured->g, 4);
    // The same point in both shots, so a difference comes from the change of tiles and not from
    // the place.
    const auto first = pixel(out() + "/grid-first.png", 140, 40), second = pixel(out() + "/grid-second.png", 140, 40);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->r == second->r && first->g == second->g && first->b == second->b);  // place 1 changed tiles
    EXPECT_TRUE(cached("hot.png") && cached("a.png"));
    // Read before the phone run, which is given the same trace path.
    const std::string trace = wordnauts::testing::fileBytes(out() + "/trace.txt");
    EXPECT_NE(std::string::npos, trace.find("open url hotapp://curlrunapembrix3001"));

    std::string phoneOutput;
    // The phone run starts with whatever the tablet run left in the documents and caches folders.
    // That does not change its screen: for display type 3 a phone shows its grid with or without
    // the marker.
    const std::string phone = "wait 500\nscreenshot " + out() + "/phone.png\ntap 509 514\nwait 100\n";
    ASSERT_EQ(0, runScript(phone, "iPhone", phoneOutput)) << phoneOutput;
    ASSERT_TRUE(pixel(out() + "/phone.png", 0, 0, &w, &hgt));
    EXPECT_EQ(768, hgt);
    // Kept for a look when PROMO_SHOTS names a folder.
    if (const char* keep = std::getenv("PROMO_SHOTS"))
        for (const char* f : {"featured.png", "grid-first.png", "grid-second.png", "phone.png"})
            std::filesystem::copy_file(out() + "/" + f, std::string(keep) + "/" + f,
                                       std::filesystem::copy_options::overwrite_existing);
}

// There is no script here, and the documents folder is empty, so the run falls to the built-in
// defaults. Their featured code is empty, and the message looked for below shows that the run took
// that way to its end, which exit code 0 alone would not.
TEST_F(PromoProgram, ARunWithoutConfigurationOrNetworkEndsByItself) {
    std::string output;
    const int rc = wordnauts::testing::runProgram({kProgram, "--headless", "--no-wifi", "--documents", docs(), "--caches",
                                                   caches(), "--run-for", "600000"},
                                                  output);
    EXPECT_EQ(0, rc) << output;
    EXPECT_NE(std::string::npos, output.find("no featured app code")) << output;
}

// The value has a path where only a host and port belong. Exit code 2 sets the refusal apart from
// a normal end, and the output must name the flag so that the user knows which one to correct.
TEST_F(PromoProgram, ABadServerFlagIsRefused) {
    std::string output;
    EXPECT_EQ(2, wordnauts::testing::runProgram({kProgram, "--headless", "--server", "host/path"}, output));
    EXPECT_NE(std::string::npos, output.find("--server")) << output;
}

}  // namespace
