// An assets folder where an artist's files (or a damaged build) hold pictures whose headers
// state huge sizes: the game starts, names each once, draws the missing-picture box in their
// place and decodes none of them.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "support/file_bytes.h"
#include "support/huge_pictures.h"
#include "support/run_program.h"

namespace wordnauts::testing {
namespace {

namespace fs = std::filesystem;

int countLines(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(OversizedAssets, TheGameStartsShowingTheMissingBoxWhereTheyWouldBe) {
    const fs::path built = fs::path(WORDNAUTS_BINARY_DIR) / "assets";
    const fs::path root = fs::temp_directory_path() / ("wordnauts-oversized-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "assets");
    // The build's assets, but for three of the intro's pictures: its background (JPEG), its sun
    // (PNG) and the bird's sheet (PNG).
    const std::map<std::string, std::string> replaced = {
        {"introBack.jpg", hugeJpeg(30000, 30000)},
        {"introSlunce.png", hugePng(30000, 30000)},
        {"introPtak.png", hugePng(8192, 8192)},
    };
    for (const auto& e : fs::directory_iterator(built)) {
        const std::string name = e.path().filename().string();
        if (replaced.count(name))
            std::ofstream(root / "assets" / name, std::ios::binary) << replaced.at(name);
        else
            fs::create_symlink(e.path(), root / "assets" / name);
    }
    std::ofstream(root / "intro.txt") << "wait 1500\nscreenshot " << (root / "intro.png").string() << "\n";

    std::vector<BoundedRun> runs(1);
    runs[0].argv = {(fs::path(WORDNAUTS_BINARY_DIR) / "wordnauts").string(), "--headless", "--seed", "3",
                    "--assets", (root / "assets").string(), "--script", (root / "intro.txt").string(),
                    "--documents", (root / "docs").string(), "--caches", (root / "caches").string()};
    runBounded(runs, 1, 300);
    const BoundedRun& run = runs[0];
    EXPECT_EQ(run.status, 0) << run.output;
    for (const auto& [name, bytes] : replaced) {
        SCOPED_TRACE(name);
        EXPECT_EQ(countLines(run.output, "Picture \"" + name + "\""), 1);
        EXPECT_EQ(fileBytes(root / "assets" / name), bytes);  // read, never changed
    }
    EXPECT_EQ(countLines(run.output, "Picture \"introBack.jpg\" refused (30000 x 30000 pixels, more than 4096 a side)"), 1);
    EXPECT_EQ(countLines(run.output, "Picture \"introPtak.png\" refused (8192 x 8192 pixels, more than 4096 a side)"), 1);
    EXPECT_EQ(countLines(run.output, "could not be read"), 0);
    std::printf("peak memory of the run: %ld KB\n", run.peakMemoryKb);

    // The background's place shows the missing box's magenta over much of the screen.
    SDL_Surface* raw = IMG_Load((root / "intro.png").string().c_str());
    ASSERT_NE(raw, nullptr);
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    long magenta = 0;
    for (int y = 0; y < shot->h; ++y) {
        const auto* row = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch;
        for (int x = 0; x < shot->w; ++x) magenta += row[x * 4] == 255 && row[x * 4 + 1] == 0 && row[x * 4 + 2] == 255;
    }
    SDL_FreeSurface(shot);
    EXPECT_GT(magenta, long(1024 * 600 / 20)) << "magenta pixels: " << magenta;
    fs::remove_all(root);
}

}  // namespace
}  // namespace wordnauts::testing
