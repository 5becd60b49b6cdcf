// Pictures are measured from their headers before they are decoded: one that states more
// pixels a side than the program draws is named once and shown as missing, never decoded.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core_pictures.h"
#include "platform/harness.h"
#include "platform/src/picture_file.h"
#include "support/huge_pictures.h"
#include "support/trace_queries.h"

using namespace plat;
using wordnauts::testing::consoleLinesWith;
using wordnauts::testing::hugeBmp;
using wordnauts::testing::hugeJpeg;
using wordnauts::testing::hugePng;

namespace {

namespace fs = std::filesystem;

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The missing-picture box: magenta with black checks (its second check is magenta).
bool missingBoxAt(const coretest::Picture& shot, int x0, int y0) {
    return coretest::near(shot.at(x0 + 4, y0 + 4), {0, 0, 0, 255}) &&
           coretest::near(shot.at(x0 + 24, y0 + 4), {255, 0, 255, 255});
}

class PictureSize : public ::testing::Test {
protected:
    coretest::TempAssets assets;
    std::unique_ptr<Harness> h;

    // Shows the picture at (0, 0), 200 x 100, for a few frames and takes a screenshot.
    std::unique_ptr<coretest::Picture> show(const std::string& name) {
        h.reset();  // the old engine's clean-up must not run over the new one
        h = std::make_unique<Harness>(assets.options());
        newImage(stage(), name, 200, 100);
        h->advance(100);
        EXPECT_TRUE(h->screenshot(assets.path("shot.png")));
        return std::make_unique<coretest::Picture>(assets.path("shot.png"));
    }
};

TEST_F(PictureSize, HugePicturesOfEveryFormatAreRefusedUndecodedAndShownAsMissing) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* stated;
    };
    const std::vector<Case> cases = {
        {"huge.png", hugePng(30000, 30000), "30000 x 30000 pixels, more than 4096 a side"},
        {"huge.jpg", hugeJpeg(30000, 30000), "30000 x 30000 pixels, more than 4096 a side"},
        {"huge.bmp", hugeBmp(30000, -30000), "30000 x 30000 pixels, more than 4096 a side"},
        {"card.png", hugePng(8192, 8192), "8192 x 8192 pixels, more than 4096 a side"},
        {"limit.png", hugePng(2147483647, 1), "2147483647 x 1 pixels, more than 4096 a side"},
        {"beyond.png", hugePng(4294967295u, 4294967295u), "4294967295 x 4294967295 pixels, more than 4096 a side"},
        {"one over.jpg", hugeJpeg(1, 4097), "1 x 4097 pixels, more than 4096 a side"},
        // A name says nothing: the header decides how a file is read and measured.
        {"png inside.jpg", hugePng(30000, 30000), "30000 x 30000 pixels, more than 4096 a side"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(assets.path(c.name), c.bytes);
        EXPECT_LT(c.bytes.size(), 5000u);  // small on disk
        auto shot = show(c.name);
        ASSERT_TRUE(shot->ok());
        EXPECT_TRUE(missingBoxAt(*shot, 0, 0));
        EXPECT_EQ(pictureOversize(c.name), c.stated);
        EXPECT_FALSE(pictureReadable(c.name));
        // One line for all the frames it was drawn in, and no decoder ever asked.
        EXPECT_EQ(consoleLinesWith("Picture \"" + std::string(c.name) + "\"").size(), 1u);
        EXPECT_EQ(consoleLinesWith(std::string("refused (") + c.stated + "); shown as missing").size(), 1u);
        EXPECT_TRUE(consoleLinesWith("could not be read").empty());
    }
}

TEST_F(PictureSize, DamagedOrForeignHeadersAreRefusedWithTheirReason) {
    std::string notIhdr = hugePng(8, 8);
    notIhdr.replace(12, 4, "tEXt");
    std::string stray = hugeJpeg(8, 8);
    stray.insert(20, "xy");  // after the JFIF segment, bytes where a marker is due
    const std::string soi = "\xFF\xD8\xFF";
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"empty.png", "", "no PNG, JPEG or BMP file"},
        {"gif.png", std::string("GIF89a\x30\x75\x30\x75\x00\x00\x00;", 14), "no PNG, JPEG or BMP file"},
        {"text.png", "hello, not a picture", "no PNG, JPEG or BMP file"},
        {"cut.png", hugePng(8, 8).substr(0, 20), "damaged PNG header"},
        {"chunk.png", notIhdr, "damaged PNG header"},
        {"zero.png", hugePng(0, 5), "PNG of no pixels"},
        {"scan first.jpg", soi + std::string("\xDA\x00\x08", 3) + std::string(6, '\0'), "damaged JPEG header"},
        {"stray.jpg", stray, "damaged JPEG header"},
        {"endless.jpg", soi + std::string("\xE1\x00\x10", 3) + std::string(4, 'x'), "damaged JPEG header"},
        {"no height.jpg", hugeJpeg(8, 0), "JPEG without a stated size"},
        {"cut.bmp", hugeBmp(8, 8).substr(0, 20), "damaged BMP header"},
        {"no width.bmp", hugeBmp(0, 8), "BMP of no pixels"},
        {"widest.bmp", hugeBmp(-2147483647 - 1, 8), "BMP of no pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(assets.path(c.name), c.bytes);
        auto shot = show(c.name);
        ASSERT_TRUE(shot->ok());
        EXPECT_TRUE(missingBoxAt(*shot, 0, 0));
        const auto lines = consoleLinesWith("Picture \"" + std::string(c.name) + "\"");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(std::string("refused (") + c.reason), std::string::npos) << lines[0];
        EXPECT_EQ(pictureOversize(c.name), "");  // damaged, not oversized
    }
}

TEST_F(PictureSize, PicturesUpToTheLargestSideDrawAndAProgramMaySetItsOwn) {
    // Real pictures of each format, the PNG exactly at the largest side.
    ASSERT_TRUE(coretest::writePng(assets.path("wide.png"), 4096, 2, {255, 0, 0, 255}));
    SDL_Surface* blue = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(blue, nullptr, SDL_MapRGBA(blue->format, 0, 0, 255, 255));
    ASSERT_EQ(IMG_SaveJPG(blue, assets.path("blue.jpg").c_str(), 90), 0);
    ASSERT_EQ(SDL_SaveBMP(blue, assets.path("blue.bmp").c_str()), 0);
    SDL_FreeSurface(blue);
    struct Case {
        const char* name;
        coretest::Rgba colour;
    };
    for (const Case& c : {Case{"wide.png", {255, 0, 0, 255}}, Case{"blue.jpg", {0, 0, 255, 255}},
                          Case{"blue.bmp", {0, 0, 255, 255}}}) {
        SCOPED_TRACE(c.name);
        auto shot = show(c.name);
        ASSERT_TRUE(shot->ok());
        EXPECT_TRUE(coretest::near(shot->at(100, 50), c.colour, 24));
        EXPECT_TRUE(consoleLinesWith("Picture \"").empty());
    }

    // A program drawing smaller pictures sets a smaller side; a fresh engine has the default.
    h.reset();
    h = std::make_unique<Harness>(assets.options());
    setLargestPictureSide(2048);
    EXPECT_EQ(pictureOversize("wide.png"), "4096 x 2 pixels, more than 2048 a side");
    EXPECT_FALSE(pictureReadable("wide.png"));
    EXPECT_TRUE(pictureReadable("blue.jpg"));
    h.reset();
    h = std::make_unique<Harness>(assets.options());
    EXPECT_EQ(largestPictureSide(), kLargestPictureSide);
    EXPECT_TRUE(pictureReadable("wide.png"));
}

// In a window pictures are decoded on worker threads: the same check comes first there.
TEST_F(PictureSize, InAWindowTooAHugePictureIsRefusedBeforeAnyWorkerDecodesIt) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);  // as the other window tests: no GL offscreen driver
    writeBytes(assets.path("huge.png"), hugePng(30000, 30000));
    ASSERT_TRUE(coretest::writePng(assets.path("red.png"), 64, 64, {255, 0, 0, 255}));
    std::ofstream(assets.path("window.txt")) << "wait 300\nscreenshot " << assets.path("window.png") << "\n";
    Options o = assets.options();
    o.scriptFile = assets.path("window.txt");
    o.traceFile = assets.path("trace.log");
    o.documentsDir = assets.path("docs");
    o.cachesDir = assets.path("caches");
    const int code = run(o, [] {
        newImage(stage(), "huge.png", 200, 100);
        newImage(stage(), "red.png", 200, 100)->y = 200;
    });
    if (code == 1 && !fs::exists(assets.path("window.png"))) GTEST_SKIP() << "no SDL video driver here";
    EXPECT_EQ(code, 0);
    coretest::Picture shot(assets.path("window.png"));
    ASSERT_TRUE(shot.ok());
    EXPECT_TRUE(missingBoxAt(shot, 0, 0));
    EXPECT_TRUE(coretest::near(shot.at(100, 250), {255, 0, 0, 255}));  // decoded by a worker meanwhile
    std::ifstream in(assets.path("trace.log"));
    std::string line;
    int refused = 0, unread = 0;
    while (std::getline(in, line)) {
        refused += line.find("Picture \"huge.png\" refused (30000 x 30000 pixels") != std::string::npos;
        unread += line.find("could not be read") != std::string::npos;
    }
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(unread, 0);
}

// The crafted pictures are their formats' own: at a small size SDL_image's decoders read them
// whole, to the size their headers state.
TEST(CraftedPictures, DecodeAtASmallSizeToTheStatedSize) {
    const fs::path dir = fs::temp_directory_path() / ("wordnauts-crafted-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    struct Case {
        const char* name;
        std::string bytes;
        int w, h;
    };
    for (const Case& c : {Case{"a.png", hugePng(8, 8), 8, 8}, Case{"a.jpg", hugeJpeg(8, 8), 8, 8},
                          Case{"a.bmp", hugeBmp(4, -4), 4, 4}}) {
        SCOPED_TRACE(c.name);
        const std::string path = (dir / c.name).string();
        writeBytes(path, c.bytes);
        SDL_Surface* s = IMG_Load(path.c_str());
        ASSERT_NE(s, nullptr) << IMG_GetError();
        EXPECT_EQ(s->w, c.w);
        EXPECT_EQ(s->h, c.h);
        SDL_FreeSurface(s);
        std::FILE* f = std::fopen(path.c_str(), "rb");
        std::string why;
        const auto header = internal::readPictureHeader(f, why);
        std::fclose(f);
        ASSERT_TRUE(header) << why;
        EXPECT_EQ(header->w, c.w);
        EXPECT_EQ(header->h, c.h);
    }
    fs::remove_all(dir);
}

// Every picture the build generates is within the game's largest side, and its header tells
// the size its decoder gives.
TEST(GeneratedPictures, AllFitTheLargestSideAndTheirHeadersTellTheirSize) {
    const fs::path dir = fs::path(WORDNAUTS_BINARY_DIR) / "assets";
    ASSERT_TRUE(fs::is_directory(dir)) << dir;
    int pictures = 0;
    bool jpegDecoded = false;
    long long widest = 0, highest = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string ext = e.path().extension().string();
        if (ext != ".png" && ext != ".jpg") continue;
        ++pictures;
        const std::string path = e.path().string();
        EXPECT_EQ(internal::pictureFileRefusal(path), "") << path;
        std::FILE* f = std::fopen(path.c_str(), "rb");
        std::string why;
        const auto header = internal::readPictureHeader(f, why);
        std::fclose(f);
        ASSERT_TRUE(header) << path << ": " << why;
        widest = std::max(widest, header->w);
        highest = std::max(highest, header->h);
        // Decoding them all would be slow here: every twentieth, and each kind once at least.
        if (pictures % 20 != 1 && (ext != ".jpg" || jpegDecoded)) continue;
        SDL_Surface* s = IMG_Load(path.c_str());
        ASSERT_NE(s, nullptr) << path;
        EXPECT_EQ(std::pair((long long)s->w, (long long)s->h), std::pair(header->w, header->h)) << path;
        SDL_FreeSurface(s);
        jpegDecoded = jpegDecoded || ext == ".jpg";
    }
    EXPECT_GT(pictures, 500);
    EXPECT_LE(std::max(widest, highest), kLargestPictureSide);
    std::printf("generated pictures: %d, widest %lld, highest %lld pixels\n", pictures, widest, highest);
}

}  // namespace
