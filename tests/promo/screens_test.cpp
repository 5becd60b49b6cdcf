// The featured screen, the tablet grid and the phone grid: what shows where, the paging
// every 5000 ms, the featured areas' strict bounds, and what each tile opens.
#include <regex>

#include "promo/config.h"
#include "promo_support.h"

using namespace promotest;
namespace cfg = wordnauts::promo;

namespace {

// Launches the promotion on a stored config and judges it by the pictures on display, the pages
// opened and whether it has ended. open() writes the files, serves the featured picture and
// launches; the tests then touch the screen and advance the harness clock. For the grids,
// tilesShown() collects the tile pictures, tileId() turns their names into IDs and idsOnPlaces()
// sorts those by position, so a whole page compares as one vector. The list of opened pages keeps
// growing, so tests note its size as a mark and read on from there with openedSince().
const std::string kHot = "pic/hot.png,https://store.example/hot;hotapp@hot.png";

struct Place {
    double x, y;
};
const std::vector<Place> kTabletPlaces = {{25, 18},  {25, 187},  {25, 369},  {25, 534},  {290, 25},  {287, 569},
                                          {530, 25}, {527, 569}, {785, 10}, {785, 183}, {782, 361}, {780, 538}};
const std::vector<Place> kPhonePlaces = {{25, 27}, {25, 271}, {25, 517}, {360, 27}, {690, 27}, {690, 271}, {690, 517}};
// One ID per entry of kTabletPlaces: the place at (25, 18) shows ID 19 first and ID 1 after the
// turn. IDs 3, 6 and 20 keep their places on both pages.
const std::vector<int> kTabletFirst = {19, 16, 3, 17, 11, 6, 14, 20, 15, 21, 13, 18};
const std::vector<int> kTabletSecond = {1, 2, 3, 4, 8, 6, 7, 20, 9, 10, 5, 12};

class PromoScreens : public PromoTest {
protected:
    // As the tests use it, type 1 gives the featured screen alone, 2 the grid alone, and 3 the
    // featured screen with the grid behind its next area; on a phone, type 3 shows the grid at
    // once. The files and the picture must be in place before launch().
    void open(int type, const std::string& model = "iPad") {
        std::filesystem::remove(root / "documents" / "hotapp.dat");  // not installed yet
        writeDocument("config.dat", config(type, kHot));
        writeDocument("datum.dat", std::to_string(now));  // fresh: no refresh
        servePicture("pic/hot.png", {230, 200, 60, 255}, 1024, 768);
        Launch l;
        l.model = model;
        launch(l);
    }

    // The ID of the visible game tile on each place (0: none, -1: more than one).
    std::vector<int> idsOnPlaces(const std::vector<Place>& places, bool phone) const {
        std::vector<int> ids(places.size(), 0);
        for (const auto& o : tilesShown(phone)) {
            const auto b = o->contentBounds();
            // Corners are compared exactly. A second tile on a place turns its entry into -1, and
            // a third leaves it so, because -1 is non-zero too; overlapping tiles therefore fail
            // the comparison.
            for (size_t i = 0; i < places.size(); ++i)
                if (b.xMin == places[i].x && b.yMin == places[i].y) ids[i] = ids[i] ? -1 : tileId(o->label(), phone);
        }
        return ids;
    }
    // Every visible game tile, by the names of both frames of every ID.
    std::vector<plat::ObjPtr> tilesShown(bool phone) const {
        // Must hold the same names as the list in tileId(): one missing here is never looked for,
        // one missing there reads as ID 0.
        static const std::vector<std::string> phoneNames = {"1", "2", "3", "4", "5", "6", "7", "A1", "A3", "A6", "A7"};
        std::vector<std::string> names;
        if (phone) {
            for (const auto& n : phoneNames) names.insert(names.end(), {"i_moreGame" + n + "a.png", "i_moreGame" + n + "b.png"});
        } else {
            for (int id = 1; id <= 21; ++id)
                names.insert(names.end(), {"moreGame" + std::to_string(id) + "_1.png", "moreGame" + std::to_string(id) + "_2.png"});
        }
        std::vector<plat::ObjPtr> out;
        for (const auto& n : names)
            for (const auto& o : h->findPicture(n)) out.push_back(o);
        return out;
    }
    // Takes the ID from the picture name, whichever frame shows: moreGame19_2.png gives 19. Phone
    // names are not all numbers, so there the position in the list counts: i_moreGameA3b.png
    // captures A3, at index 8, which is ID 9.
    static int tileId(const std::string& picture, bool phone) {
        std::smatch m;
        if (!phone && std::regex_match(picture, m, std::regex("moreGame(\\d+)_[12]\\.png"))) return std::stoi(m[1]);
        static const std::vector<std::string> phoneNames = {"1", "2", "3", "4", "5", "6", "7", "A1", "A3", "A6", "A7"};
        if (phone && std::regex_match(picture, m, std::regex("i_moreGame(\\w+)[ab]\\.png")))
            for (size_t i = 0; i < phoneNames.size(); ++i)
                if (phoneNames[i] == m[1]) return int(i) + 1;
        return 0;
    }
    std::vector<std::string> openedSince(size_t mark) const {
        const auto all = opened();
        return {all.begin() + std::ptrdiff_t(std::min(mark, all.size())), all.end()};
    }
};

TEST_F(PromoScreens, TheTabletGridTurnsItsPageEvery5000Ms) {
    open(2);
    ASSERT_EQ("tablet grid", screen());
    EXPECT_EQ(kTabletFirst, idsOnPlaces(kTabletPlaces, false));
    h->advance(4900);
    EXPECT_EQ(kTabletFirst, idsOnPlaces(kTabletPlaces, false));
    h->advance(200);
    EXPECT_EQ(kTabletSecond, idsOnPlaces(kTabletPlaces, false));
    // The clock stands at 5100 ms, so each further 5000 ms lands 100 ms after a turn, at 10100 and
    // 15100. A turn later than that would still show the old page.
    h->advance(5000);
    EXPECT_EQ(kTabletFirst, idsOnPlaces(kTabletPlaces, false));
    h->advance(5000);
    EXPECT_EQ(kTabletSecond, idsOnPlaces(kTabletPlaces, false));
    // The company tiles and the start tile never hide.
    for (const char* fixed : {"moreCorp1_1.png", "moreCorp2_1.png", "moreStart1.png"})
        EXPECT_EQ(1u, h->findPicture(fixed).size()) << fixed;
    EXPECT_EQ(1u, h->findPicture("moreBack.png").size());
}

TEST_F(PromoScreens, ThePhoneGridTurnsItsPageEvery5000Ms) {
    open(2, "iPhone");
    ASSERT_EQ("phone grid", screen());
    const std::vector<int> first = {1, 2, 3, 4, 5, 6, 7}, second = {8, 2, 9, 4, 5, 10, 11};
    EXPECT_EQ(first, idsOnPlaces(kPhonePlaces, true));
    h->advance(4900);
    EXPECT_EQ(first, idsOnPlaces(kPhonePlaces, true));
    h->advance(200);
    EXPECT_EQ(second, idsOnPlaces(kPhonePlaces, true));
    h->advance(5000);
    EXPECT_EQ(first, idsOnPlaces(kPhonePlaces, true));
    EXPECT_EQ(1u, h->findPicture("i_sun_a.png").size());
}

TEST_F(PromoScreens, TheFeaturedAreasHaveStrictBounds) {
    struct Case {
        double x, y;
        const char* what;  // "link", "next" or "nothing"
    };
    // The edges themselves lie outside: the link needs 754 < x < 1006 and 612 < y < 757, next
    // needs 606 < x < 741 and 665 < y < 739. Each edge is tapped with the other coordinate well
    // inside, so a failure points to one edge; the fractional points lie just inside a corner.
    const Case cases[] = {
        {754, 700, "nothing"},  {755, 613, "link"},   {1006, 700, "nothing"}, {1005.5, 756.5, "link"},
        {880, 612, "nothing"},  {880, 757, "nothing"}, {606, 700, "nothing"},  {607, 700, "next"},
        {740.5, 738.5, "next"}, {741, 700, "nothing"}, {700, 665, "nothing"},  {700, 739, "nothing"},
        {300, 300, "nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        // A tap on next ends the promotion, so each case needs its own launch.
        open(1);
        ASSERT_EQ("featured", screen());
        ASSERT_EQ(1u, h->findPicture(plat::cachesPicture("hot.png")).size());
        const size_t mark = opened().size();
        h->tap(c.x, c.y);
        h->advance(100);
        const std::string what = c.what;
        EXPECT_EQ(what == "link" ? std::vector<std::string>{"https://store.example/hot"} : std::vector<std::string>{},
                  openedSince(mark));
        EXPECT_EQ(what == "next", ended());  // display type 1: "next" hands over
        EXPECT_EQ(what == "next" ? "none" : "featured", screen());
    }
}

// With type 3 the next area leads to the grid and not out, so the promotion has not ended yet. The
// grid begins on its first page and counts its 5000 ms from its own opening.
TEST_F(PromoScreens, NextOnDisplayType3OpensTheGridOnItsSecondHalf) {
    open(3);
    ASSERT_EQ("featured", screen());
    h->tap(670, 700);
    EXPECT_FALSE(ended());
    EXPECT_EQ("tablet grid", screen());
    EXPECT_TRUE(h->findPicture(plat::cachesPicture("hot.png")).empty());
    EXPECT_EQ(kTabletFirst, idsOnPlaces(kTabletPlaces, false));
    h->advance(5100);
    EXPECT_EQ(kTabletSecond, idsOnPlaces(kTabletPlaces, false));
}

TEST_F(PromoScreens, TabletTilesShowTheirPressedFrameAndOpenTheirPages) {
    open(2);
    // Place 1 holds ID 19 first: pressed it shows frame 2, released it opens ID 19's page.
    h->press(100, 100);
    EXPECT_EQ(1u, h->findPicture("moreGame19_2.png").size());
    // Taken after the press on purpose: a page opened by the press already would lie before the
    // mark and be missing from the list below, so this pins the opening to the release.
    const size_t mark = opened().size();
    h->release(100, 100);
    EXPECT_EQ(1u, h->findPicture("moreGame19_1.png").size());
    h->tap(148, 742);  // maker
    h->tap(903, 742);  // publisher
    h->advance(5100);
    h->tap(100, 100);  // now ID 1
    // Links are indexed from 0, so ID 19 is entry 18.
    EXPECT_EQ((std::vector<std::string>{cfg::kTabletLinks[18], cfg::kMakerLink, cfg::kPublisherLink, cfg::kTabletLinks[0]}),
              openedSince(mark));
    // A touch that is cancelled shows frame 1 again and opens nothing.
    h->press(100, 280);
    EXPECT_EQ(1u, h->findPicture("moreGame2_2.png").size());
    h->cancel(100, 280);
    EXPECT_EQ(1u, h->findPicture("moreGame2_1.png").size());
    EXPECT_EQ(4u, openedSince(mark).size());
    EXPECT_FALSE(ended());
    // The start tile clears the grid and hands over; the paging stops with it.
    h->tap(522, 368);
    EXPECT_TRUE(ended());
    EXPECT_EQ("none", screen());
    // Longer than one 5000 ms interval: a page timer left running would bring tiles back.
    h->advance(6000);
    EXPECT_TRUE(tilesShown(false).empty());
}

TEST_F(PromoScreens, PhoneTilesOpenTheirPagesAndTheSunHandsOver) {
    open(3, "iPhone");
    const size_t mark = opened().size();
    h->tap(180, 150);  // place 1: ID 1
    h->advance(5100);
    h->tap(180, 150);  // place 1: ID 8
    h->tap(180, 390);  // place 2: ID 2 on both pages
    EXPECT_EQ((std::vector<std::string>{cfg::kPhoneLinks[0], cfg::kPhoneLinks[7], cfg::kPhoneLinks[1]}), openedSince(mark));
    h->press(509, 514);
    EXPECT_EQ(1u, h->findPicture("i_sun_b.png").size());
    h->release(509, 514);
    EXPECT_TRUE(ended());
    EXPECT_EQ("none", screen());
}

TEST_F(PromoScreens, WithoutItsPictureTheFeaturedScreenShowsTheBackgroundAndStillWorks) {
    struct Case {
        const char* what;
        std::optional<std::string> served;  // none: the server has no such picture
    };
    for (const Case& c : {Case{"missing", std::nullopt}, Case{"unreadable", std::string("no picture at all")}}) {
        SCOPED_TRACE(c.what);
        // A copy cached by an earlier round would hide the failing download.
        std::filesystem::remove_all(root / "caches");
        server.answer("/infoapps/pic/hot.png", c.served ? TinyServer::Answer{TinyServer::Mode::Full, *c.served, 200}
                                                          : TinyServer::Answer{TinyServer::Mode::Full, "404 Not Found", 404});
        // The files are written here and not by open(), which would serve a good picture.
        writeDocument("config.dat", config(1, kHot));
        writeDocument("datum.dat", std::to_string(now));
        std::filesystem::remove(root / "documents" / "hotapp.dat");
        const int before = requests("/infoapps/pic/hot.png");
        launch();
        // The unreadable answer is a complete download with status 200, so it is fetched once; the
        // 404 is what gets repeated.
        EXPECT_EQ(c.served ? 1 : 3, requests("/infoapps/pic/hot.png") - before);  // three tries, then passed over
        ASSERT_EQ("featured", screen());
        const auto backs = h->findPicture("moreBack.png");
        ASSERT_EQ(2u, backs.size());  // the background, and in the picture's place the same picture
        const auto b = backs[0]->contentBounds();
        EXPECT_EQ(0, b.xMin);
        EXPECT_EQ(0, b.yMin);
        EXPECT_EQ(1024, b.xMax);
        EXPECT_EQ(768, b.yMax);
        const size_t mark = opened().size();
        h->tap(880, 680);
        EXPECT_EQ(std::vector<std::string>{"https://store.example/hot"}, openedSince(mark));
        h->tap(670, 700);
        EXPECT_TRUE(ended());
    }
}

}  // namespace
