// Pictures whose headers state more pixels than the promotion ever draws, downloaded from a
// server on 127.0.0.1 or already in the cache: never decoded, removed from the cache with one
// line, and the run goes on to its screen.
#include "promo_support.h"
#include "support/huge_pictures.h"
#include "support/trace_queries.h"

using namespace promotest;
using wordnauts::testing::hugeJpeg;
using wordnauts::testing::hugePng;

namespace {

// In an entry, the path before the first comma is what the tests see requested under /infoapps/,
// and the name after the @ is the file they look for in the caches folder.
const std::string kHot = "pic/hot.png,https://store.example/hot;hotapp@hot.png";
const std::string kItems[] = {"pic/big.jpg,lb;bigapp@big.jpg", "pic/good.png,lg;goodapp@good.png"};

class PromoOversized : public PromoTest {
protected:
    std::map<std::string, std::string> outsideBefore;
    void SetUp() override {
        PromoTest::SetUp();
        outsideBefore = filesUnder(root / "outside");
        // Each test starts from type 3 with one featured entry and two items. Only good.png gets a
        // picture here, so a test has to supply hot.png and big.jpg itself.
        serve(kUnique, config(3, kHot, {kItems[0], kItems[1]}));
        // An ordinary 64 x 64 picture. It has to survive the runs that drop the others, which
        // shows that the cache is not simply emptied.
        servePicture("pic/good.png");
    }
    static std::vector<std::string> consoleWith(const std::string& part) {
        return wordnauts::testing::consoleLinesWith(part);
    }
    // The names come out of a map and are therefore sorted, so expected lists must be in
    // alphabetical order.
    std::vector<std::string> cachedNames() const {
        std::vector<std::string> out;
        for (const auto& [name, bytes] : filesUnder(root / "caches")) out.push_back(name);
        return out;
    }
    // The featured screen shows the background where the picture would be.
    bool featuredWithoutItsPicture() const {
        // screen() is content with a single moreBack.png. The count of 2 is what shows the
        // background drawn a second time in the picture's place.
        return screen() == "featured" && h->findPicture("moreBack.png").size() == 2 &&
               h->findPicture(plat::cachesPicture("hot.png")).empty();
    }
    // Empties both folders so that no picture or configuration of the case before can serve the
    // next one. The server is not reset.
    void freshRun() {
        std::filesystem::remove_all(root / "caches");
        std::filesystem::create_directories(root / "caches");
        std::filesystem::remove_all(root / "documents");
        std::filesystem::create_directories(root / "documents");
    }
};

TEST_F(PromoOversized, AHugeDownloadIsAFailedDownloadRemovedFromTheCacheAndNotAskedAgain) {
    struct Case {
        const char* what;
        std::string hot;
        const char* stated;
    };
    // The last case is a complete, decodable PNG just one pixel over the limit of 2048, so nothing
    // but the size check can turn it down.
    const std::vector<Case> cases = {
        {"PNG of 30000 a side", hugePng(30000, 30000), "30000 x 30000 pixels, more than 2048 a side"},
        {"JPEG of 30000 a side", hugeJpeg(30000, 30000), "30000 x 30000 pixels, more than 2048 a side"},
        {"PNG one pixel too wide", pngBytes(2049, 8, {90, 90, 200, 255}), "2049 x 8 pixels, more than 2048 a side"},
    };
    server.answer("/infoapps/pic/big.jpg", {TinyServer::Mode::Full, hugeJpeg(12000, 12000), 200});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshRun();
        server.answer("/infoapps/pic/hot.png", {TinyServer::Mode::Full, c.hot, 200});
        // The server counts over the whole test, so each case compares with the counts from before
        // its own launch.
        const int hotBefore = requests("/infoapps/pic/hot.png"), bigBefore = requests("/infoapps/pic/big.jpg");
        launch();
        EXPECT_EQ(requests("/infoapps/pic/hot.png") - hotBefore, 1);  // its size will not change on a retry
        EXPECT_EQ(requests("/infoapps/pic/big.jpg") - bigBefore, 1);
        EXPECT_TRUE(featuredWithoutItsPicture());
        EXPECT_EQ(cachedNames(), std::vector<std::string>{"good.png"});  // no part of either stays
        EXPECT_EQ(consoleWith("promotion: picture \"hot.png\" is " + std::string(c.stated) + "; removed from the cache")
                      .size(),
                  1u);
        // This text is the same in all three cases, so a count of 1 also relies on the console
        // lines starting afresh with each launch.
        EXPECT_EQ(consoleWith("promotion: picture \"big.jpg\" is 12000 x 12000 pixels, more than 2048 a side; removed "
                              "from the cache")
                      .size(),
                  1u);
        EXPECT_TRUE(consoleWith("could not be read").empty());  // no decoder was asked
        EXPECT_EQ(outsideBefore, filesUnder(root / "outside"));
    }
}

TEST_F(PromoOversized, APictureAtTheLargestSideIsKeptAndShown) {
    // The limit refuses sides of more than 2048, so a width of exactly 2048 passes, although it is
    // twice the stage's 1024.
    server.answer("/infoapps/pic/hot.png", {TinyServer::Mode::Full, pngBytes(2048, 1536, {30, 160, 30, 255}), 200});
    // The other picture is still too large, so the same run must keep one and drop the other.
    server.answer("/infoapps/pic/big.jpg", {TinyServer::Mode::Full, hugeJpeg(12000, 12000), 200});
    launch();
    EXPECT_EQ(screen(), "featured");
    EXPECT_EQ(h->findPicture(plat::cachesPicture("hot.png")).size(), 1u);
    EXPECT_EQ(cachedNames(), (std::vector<std::string>{"good.png", "hot.png"}));
    EXPECT_TRUE(consoleWith("\"hot.png\"").empty());
}

TEST_F(PromoOversized, AHugePictureAlreadyCachedIsRemovedBeforeUseAndFetchedAgain) {
    servePicture("pic/hot.png", {0, 0, 0, 255}, 1024, 768);
    server.answer("/infoapps/pic/big.jpg", {TinyServer::Mode::Full, pngBytes(64, 64, {1, 2, 3, 255}), 200});
    // The stream is a temporary that closes at the end of the statement, so the whole file is on
    // disk before the launch.
    std::ofstream(root / "caches" / "hot.png", std::ios::binary) << hugePng(30000, 30000);
    std::ofstream(root / "caches" / "big.jpg", std::ios::binary) << hugeJpeg(30000, 30000);
    launch();
    EXPECT_EQ(consoleWith("promotion: picture \"hot.png\" is 30000 x 30000 pixels, more than 2048 a side; removed "
                          "from the cache")
                  .size(),
              1u);
    EXPECT_EQ(consoleWith("\"big.jpg\" is 30000 x 30000 pixels").size(), 1u);
    // Missing now, so fetched again like any missing picture: the server's is sound.
    EXPECT_EQ(requests("/infoapps/pic/hot.png"), 1);
    // The server is new for each test and there is one launch, so the plain count will do here.
    EXPECT_EQ(requests("/infoapps/pic/big.jpg"), 1);
    EXPECT_EQ(screen(), "featured");
    EXPECT_EQ(h->findPicture(plat::cachesPicture("hot.png")).size(), 1u);
    // Comparing bytes tells the server's picture from the planted one, which had the same name.
    EXPECT_EQ(cached("hot.png"), pngBytes(1024, 768, {0, 0, 0, 255}));
    EXPECT_EQ(outsideBefore, filesUnder(root / "outside"));
}

TEST_F(PromoOversized, WithoutWifiAHugeCachedPictureIsStillNeverDrawn) {
    // No configuration can be downloaded without Wi-Fi, so it is put into the documents folder
    // beforehand.
    writeDocument("config.dat", config(3, kHot, {kItems[1]}));
    std::ofstream(root / "caches" / "hot.png", std::ios::binary) << hugePng(30000, 30000);
    launch({.noWifi = true});
    EXPECT_TRUE(featuredWithoutItsPicture());
    // Name and size are looked for separately, so the exact wording and the number of lines are
    // left open here.
    EXPECT_FALSE(consoleWith("\"hot.png\"").empty());
    EXPECT_FALSE(consoleWith("30000 x 30000 pixels, more than 2048 a side").empty());
    EXPECT_EQ(outsideBefore, filesUnder(root / "outside"));
}

}  // namespace
