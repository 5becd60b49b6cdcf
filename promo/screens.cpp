/*
 * Builds the featured screen and the two grids in shared display groups and handles their touches.
 * A grid creates the tiles of both pages at once; paging only switches their visibility, and each
 * step starts the timer for the next. Paging finds tiles by their order in the group, so the order
 * of creation matters. pripravSkupiny() has to run before a screen is built, and leaving a grid
 * stops its timer and empties its groups before control is handed back.
 */
#include "promo/screens.h"

#include <array>
#include <optional>
#include <set>
#include <vector>

#include "platform/platform.h"
#include "promo/config.h"
#include "promo/entry.h"
#include "promo/reklama.h"

namespace wordnauts::promo {

namespace {

constexpr double kStageW = 1024, kStageH = 768;
constexpr double kPagingMs = 5000;

// The id names the picture files and picks the link. w1 and h1 size the resting frame, w2 and h2
// the smaller pressed one.
struct TabletTile {
    int id;
    int place;  // the tile whose place it takes (itself on the first page)
    double w1, h1, w2, h2;
};
struct Place {
    double x, y;
};
// Indexed by place minus one: place 5 is {290, 25}.
constexpr std::array<Place, 12> kTabletPlaces = {{{25, 18}, {25, 187}, {25, 369}, {25, 534}, {290, 25}, {287, 569},
                                                  {530, 25}, {527, 569}, {785, 10}, {785, 183}, {782, 361}, {780, 538}}};
// Entries 1 to 12 form one page and 13 to 24 the other, and an entry's position becomes its child
// number, so reordering changes the pages. Ids 3, 6 and 20 appear on both.
constexpr std::array<TabletTile, 24> kTabletTiles = {{
    {1, 1, 245, 187, 223, 170},   {2, 2, 246, 193, 223, 176},   {3, 3, 245, 169, 223, 155},
    {4, 4, 245, 169, 223, 155},   {8, 5, 245, 169, 223, 155},   {6, 6, 238, 200, 216, 182},
    {7, 7, 237, 203, 216, 184},   {20, 8, 238, 206, 217, 187},  {9, 9, 241, 187, 220, 153},
    {10, 10, 246, 190, 223, 173}, {5, 11, 238, 200, 216, 182},  {12, 12, 245, 169, 223, 155},
    {19, 1, 239, 204, 217, 185},  {16, 2, 242, 191, 220, 173},  {3, 3, 245, 169, 223, 155},
    {17, 4, 245, 169, 231, 158},  {11, 5, 246, 187, 223, 170},  {6, 6, 238, 200, 216, 182},
    {14, 7, 238, 198, 215, 180},  {20, 8, 238, 206, 217, 187},  {15, 9, 245, 169, 223, 155},
    {21, 10, 246, 204, 223, 184}, {13, 11, 238, 206, 216, 187}, {18, 12, 245, 169, 223, 155},
}};

struct PhoneTile {
    int id;
    double x, y;
    const char *frame1, *frame2;
};
// Entries 8 to 11 reuse the positions of 1, 3, 6 and 7, which they replace on the second page.
constexpr std::array<PhoneTile, 11> kPhoneTiles = {{
    {1, 25, 27, "i_moreGame1a.png", "i_moreGame1b.png"},
    {2, 25, 271, "i_moreGame2a.png", "i_moreGame2b.png"},
    {3, 25, 517, "i_moreGame3a.png", "i_moreGame3b.png"},
    {4, 360, 27, "i_moreGame4a.png", "i_moreGame4b.png"},
    {5, 690, 27, "i_moreGame5a.png", "i_moreGame5b.png"},
    {6, 690, 271, "i_moreGame6a.png", "i_moreGame6b.png"},
    {7, 690, 517, "i_moreGame7a.png", "i_moreGame7b.png"},
    {8, 25, 27, "i_moreGameA1a.png", "i_moreGameA1b.png"},
    {9, 25, 517, "i_moreGameA3a.png", "i_moreGameA3b.png"},
    {10, 690, 271, "i_moreGameA6a.png", "i_moreGameA6b.png"},
    {11, 690, 517, "i_moreGameA7a.png", "i_moreGameA7b.png"},
}};
constexpr double kPhoneW1 = 319, kPhoneH1 = 250, kPhoneW2 = 291, kPhoneH2 = 230;

// The screens' module state.
struct Screens {
    plat::GroupPtr featuredBack, featuredPicture, gridBack, tiles;
    // Only its size is read, as the number of tiles that take part in paging.
    std::vector<int> moreTabulka;
    std::optional<bool> moreVymena;  // unset until the first paging
    plat::TimerRef moreTimer;
    std::string featuredLink;  // the featured picture's link
    bool configFlag = false;   // the first argument, handed on to the grid after "next"
    // The pointers serve as identities and are not dereferenced.
    std::set<const plat::DisplayObject*> marked;  // the featured picture, while pressed
};
Screens& s() {
    static Screens st;
    return st;
}

// Adds a two-frame tile at rest. The tag carries the id to the touch handlers, which have no other
// way to tell the tiles apart.
std::shared_ptr<plat::FrameAnim> tile(const std::string& frame1, double w1, double h1, const std::string& frame2,
                                      double w2, double h2, double x, double y, int id,
                                      bool (*handler)(plat::TouchEvent&)) {
    auto t = plat::newFrameAnim(s().tiles, {{frame1, w1, h1}, {frame2, w2, h2}});
    t->showFrame(1);
    t->x = x;
    t->y = y;
    t->tag = id;
    t->setTouchListener(handler);
    return t;
}

// The shared frames of every tile. A pressed tile holds the touch, so it sees the touch end
// wherever the finger is lifted; true only when it ends over the tile.
bool pressAndRelease(plat::TouchEvent& e) {
    auto t = std::dynamic_pointer_cast<plat::FrameAnim>(e.target);
    if (!t) return false;
    if (e.phase == plat::Phase::Began) {
        // Taking the focus ties the release to this tile; the test below ignores a release whose
        // press began elsewhere.
        plat::setFocus(t);
        t->showFrame(2);
        return false;
    }
    if ((e.phase == plat::Phase::Ended || e.phase == plat::Phase::Cancelled) && plat::focus() == t) {
        // Focus and frame are restored before the position is tested, so a finger lifted outside
        // also leaves the tile at rest.
        plat::setFocus(nullptr);
        t->showFrame(1);
        if (e.phase != plat::Phase::Ended || !t->isVisible) return false;  // the page may have turned meanwhile
        const plat::Bounds b = t->contentBounds();
        // The left and top edges belong to the tile, the right and bottom ones do not: from 25 to
        // 248, x = 25 hits and x = 248 misses.
        return b.xMin <= e.x && e.x < b.xMax && b.yMin <= e.y && e.y < b.yMax;
    }
    return false;
}

void setShown(size_t tileNumber, bool shown) {
    // Tile numbers start at 1 and child indexes at 0; a number without a child is skipped.
    if (auto c = s().tiles->child(tileNumber - 1)) c->isVisible = shown;
}

void hidePagedTiles() {
    // Covers children 1 to 24 on the tablet and 1 to 11 on the phone. The buttons are created
    // after them and stay visible.
    for (size_t i = 1; i <= s().moreTabulka.size(); ++i) setShown(i, false);
}

void emptyGroup(const plat::GroupPtr& g) {
    if (g) g->removeAll();
}

}  // namespace

void pripravSkupiny() {
    // Cancelled before the state is replaced: the reset drops the handle, and an old timer could
    // then page the new groups.
    if (s().moreTimer) plat::timerCancel(s().moreTimer);
    s() = Screens{};
    s().featuredBack = plat::newGroup(plat::stage());
    s().featuredPicture = plat::newGroup(plat::stage());
    s().gridBack = plat::newGroup(plat::stage());
    s().tiles = plat::newGroup(plat::stage());
}

void reklama1_vytvorMoreGames(bool haveConfig, bool featured) {
    s().configFlag = haveConfig;
    Reklama* r = reklamaInstance();
    if (featured) {
        plat::newImage(s().featuredBack, "moreBack.png", kStageW, kStageH);
        // Without its picture the screen still leads on: the background takes its place.
        std::string picture = "moreBack.png";
        // The name comes from the configuration, so it is checked before a path is built from it.
        if (plat::isPlainFileName(r->hotName) && !hasControlCharacter(r->hotName) &&
            plat::pictureReadable(plat::cachesPicture(r->hotName)))
            picture = plat::cachesPicture(r->hotName);
        else
            plat::print("promotion: featured picture " + plat::shownValue(r->hotName, 120) +
                        " is missing or unreadable; showing moreBack.png");
        auto pic = plat::newImage(s().featuredPicture, picture, kStageW, kStageH);
        // With the centre as reference point, half the stage size, 512 and 384, makes the picture
        // fill the stage.
        pic->setReferencePoint(plat::RefPoint::Center);
        pic->x = kStageW / 2;
        pic->y = kStageH / 2;
        s().featuredLink = r->hotLink;
        pic->setTouchListener(reklama1_ItemTouch);
        return;
    }
    plat::newImage(s().gridBack, "moreBack.png", kStageW, kStageH);
    s().moreTabulka.clear();
    // The paged tiles have to be created before the three buttons, so that they become children 1
    // to 24.
    for (const TabletTile& t : kTabletTiles) {
        // The entry {19, 1, ...} goes to place 1 at (25, 18) with moreGame19_1.png and
        // moreGame19_2.png.
        const Place& p = kTabletPlaces[size_t(t.place - 1)];
        const std::string stem = "moreGame" + std::to_string(t.id);
        tile(stem + "_1.png", t.w1, t.h1, stem + "_2.png", t.w2, t.h2, p.x, p.y, t.id, reklama1_moreMoreTouch);
        s().moreTabulka.push_back(t.id);
    }
    // The tags 1 and 2 tell reklama1_moreCorpTouch() which of its two links to open.
    tile("moreCorp1_1.png", 234, 94, "moreCorp1_2.png", 234, 94, 31, 695, 1, reklama1_moreCorpTouch);
    tile("moreCorp2_1.png", 234, 94, "moreCorp2_2.png", 234, 94, 786, 695, 2, reklama1_moreCorpTouch);
    tile("moreStart1.png", 385, 347, "moreStart2.png", 344, 311, 330, 195, 0, reklama1_moreStartTouch);
    reklama1_zobrazPrvky();
}

bool reklama1_ItemTouch(plat::TouchEvent& e) {
    const auto* target = e.target.get();
    if (e.phase == plat::Phase::Began) {
        s().marked.insert(target);
        return true;
    }
    // erase() returns 0 when no press was marked, so a release without its press does nothing; a
    // cancelled touch removes the mark but acts no further.
    if ((e.phase != plat::Phase::Ended && e.phase != plat::Phase::Cancelled) || !s().marked.erase(target)) return true;
    if (e.phase != plat::Phase::Ended) return true;
    // Both areas are in stage coordinates with their edges excluded: a release at (800, 700) opens
    // the link, one at (650, 700) means "next", and one at (300, 300) does nothing.
    if (754 < e.x && e.x < 1006 && 612 < e.y && e.y < 757) {
        // The link comes from the server: only a store page may open, never a file or a script.
        if (isStoreLink(s().featuredLink))
            plat::openURL(s().featuredLink);
        else
            plat::print("promotion: the featured link " + plat::shownValue(s().featuredLink, 120) +
                        " is no http or https link; not opened");
    } else if (606 < e.x && e.x < 741 && 665 < e.y && e.y < 739) {  // "next"
        // The featured groups are emptied before the grid is built or control is handed back. Only
        // type 3 has a grid after this screen.
        reklama1_uklidHot();
        const Reklama* r = reklamaInstance();
        if (r->typZobrazeni && *r->typZobrazeni == 3)
            reklama1_vytvorMoreGames(s().configFlag, false);
        else
            spustMain();
    }
    return true;
}

void reklama1_zobrazPrvky() {
    hidePagedTiles();
    // An unset optional is not equal to false, so the first call takes the else branch and shows
    // tiles 13 to 24; the second shows 1 to 12, and so on in turn.
    if (s().moreVymena == false) {
        for (size_t i = 1; i <= 12; ++i) setShown(i, true);
        s().moreVymena = true;
    } else {
        for (size_t i = 13; i <= 24; ++i) setShown(i, true);
        s().moreVymena = false;
    }
    // The newest handle is kept so that reklama1_uklidMore() can stop the paging.
    s().moreTimer = plat::timerStart(kPagingMs, [](const plat::TimerEvent&) { reklama1_zobrazPrvky(); });
}

bool reklama1_moreMoreTouch(plat::TouchEvent& e) {
    if (pressAndRelease(e)) {
        const int id = e.target->tag;
        // Id 1 uses the first link; an id outside the table opens nothing.
        if (id >= 1 && id <= int(kTabletLinks.size())) plat::openURL(kTabletLinks[size_t(id - 1)]);
    }
    return true;
}

bool reklama1_moreCorpTouch(plat::TouchEvent& e) {
    if (pressAndRelease(e)) plat::openURL(e.target->tag == 1 ? kMakerLink : kPublisherLink);
    return true;
}

bool reklama1_moreStartTouch(plat::TouchEvent& e) {
    if (pressAndRelease(e)) {
        reklama1_uklidMore();
        spustMain();
    }
    return true;
}

void reklama1_uklidHot() {
    emptyGroup(s().featuredPicture);
    emptyGroup(s().featuredBack);
    // The marks point to objects just removed from their group; a later object at the same address
    // would otherwise count as pressed.
    s().marked.clear();
}

void reklama1_uklidMore() {
    // Stopped before the groups are emptied, so that no later page turn works on a closed grid.
    plat::timerCancel(s().moreTimer);
    s().moreTimer = nullptr;
    emptyGroup(s().tiles);
    emptyGroup(s().gridBack);
    s().marked.clear();
}

// Shares groups, paging state and timer with the tablet grid, so only one of the two can be up at
// a time. The eleven paged tiles come first here too, and the start button becomes child 12.
void iPhone_vytvorMoreGames() {
    plat::newImage(s().gridBack, "i_background.png", kStageW, kStageH);
    s().moreTabulka.clear();
    for (const PhoneTile& t : kPhoneTiles) {
        tile(t.frame1, kPhoneW1, kPhoneH1, t.frame2, kPhoneW2, kPhoneH2, t.x, t.y, t.id, iPhone_moreMoreTouch);
        s().moreTabulka.push_back(t.id);
    }
    tile("i_sun_a.png", 341, 309, "i_sun_b.png", 310, 280, 339, 360, 0, iPhone_moreStartTouch);
    iPhone_zobrazPrvky();
}

void iPhone_zobrazPrvky() {
    hidePagedTiles();
    // Here an unset value counts as false, so the phone begins with tiles 1 to 7.
    if (!s().moreVymena.value_or(false)) {
        for (size_t i = 1; i <= 7; ++i) setShown(i, true);
        s().moreVymena = true;
    } else {
        // Tiles 2, 4 and 5 stay on both pages, while 8 to 11 take the places of 1, 3, 6 and 7.
        for (size_t i : {8, 9, 10, 11, 2, 4, 5}) setShown(i, true);
        s().moreVymena = false;
    }
    s().moreTimer = plat::timerStart(kPagingMs, [](const plat::TimerEvent&) { iPhone_zobrazPrvky(); });
}

bool iPhone_moreMoreTouch(plat::TouchEvent& e) {
    if (pressAndRelease(e)) {
        const int id = e.target->tag;
        if (id >= 1 && id <= int(kPhoneLinks.size())) plat::openURL(kPhoneLinks[size_t(id - 1)]);
    }
    return true;
}

bool iPhone_moreStartTouch(plat::TouchEvent& e) {
    if (pressAndRelease(e)) {
        iPhone_uklidMore();
        spustMain();
    }
    return true;
}

void iPhone_uklidMore() { reklama1_uklidMore(); }

}  // namespace wordnauts::promo
