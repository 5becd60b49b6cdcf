// Game 3's scene: the machine layer, the face, the lids, the answer slots, the counters and
// the win pictures.
#include <string>

#include "games/frame/slova_hry.h"
#include "games/hra3/hra3.h"
#include "shell/state.h"

namespace wordnauts {

using namespace hra3hodnoty;

namespace {

// The three places of the score's digits, 51 apart; hra3PostavStats appends kLevelMisto to them as
// the fourth place of the same counter group.
constexpr std::array<MistoCitace, 3> kSkoreMista{{{29, 15}, {80, 15}, {131, 15}}};
constexpr MistoCitace kLevelMisto{813, 15};
constexpr double kCifraVelikost = 35;

// A set from factory at hra_konst with its top-left corner at (x, y), resting on frame 1.
plat::SpritePtr vlozSadu(const plat::FactoryRef& factory, const plat::GroupPtr& group,
                         const std::string& sada, double x, double y) {
    // The scale and the sheet are set before contentWidth and contentHeight are read, because both
    // sizes go into the position: half of each moves the given top-left corner to the set's
    // centre.
    auto s = factory->newSpriteGroup(group, sada);
    s->xScale = s->yScale = hra_konst;
    s->prepare(sada);
    s->x = x + s->contentWidth() / 2;
    s->y = y + s->contentHeight() / 2;
    return s;
}

// Builds one face clip from numbered pictures counted from 1: {"hra3OK", 3} gives hra3OK1.png,
// hra3OK2.png and hra3OK3.png.
std::shared_ptr<plat::FrameAnim> klip(const Klip& k) {
    std::vector<plat::FramePicture> f;
    for (int n = 1; n <= k.snimku; ++n)
        f.push_back({std::string(k.predpona) + std::to_string(n) + ".png", kOblicejW, kOblicejH});
    auto a = plat::newFrameAnim(hra3Oblicej, std::move(f));
    a->xScale = a->yScale = hra_konst;
    a->x = kOblicejX;
    a->y = kOblicejY;
    a->showFrame(1);
    return a;
}

// Frames 1 and 2 carry the lid's number, the rest are shared. Lid 2 gets hra3Poklice2_1.png and
// hra3Poklice2_2.png, then hra3PokliceUni_3.png up to hra3PokliceUni_7.png.
std::vector<plat::FramePicture> snimkyVicka(int i) {
    std::vector<plat::FramePicture> f;
    for (int n = 1; n <= kVickoSnimku; ++n) {
        const std::string obr = n <= 2 ? "hra3Poklice" + std::to_string(i) + "_" + std::to_string(n) + ".png"
                                       : "hra3PokliceUni_" + std::to_string(n) + ".png";
        f.push_back({obr, kVickoW, kVickoH});
    }
    return f;
}

double sirkaVicka() { return kVickoW * hra_konst; }

}  // namespace

// Needs an empty g.mainBanner, because the order of insertion is a contract: hra3.carky is child
// 1, the ten parts are children 2 to 11 and the tap areas follow. hra3VytvorAnimace finds the tap
// areas by that order.
void hra3PostavStroj() {
    hra3.carky = hra3SprityCarky->newSpriteGroup(g.mainBanner, kSheetCarky);
    hra3.carky->yScale = kCarkyMeritkoY;
    hra3.carky->prepare(kSheetCarky);
    hra3.carky->x = kCarkyX + hra3.carky->contentWidth() / 2;
    hra3.carky->y = kCarkyY + hra3.carky->contentHeight() / 2;
    hra3.carky->play();

    hra3.casti.clear();
    hra3.zvuky = {};
    // Part number ind keeps its sound at index ind - 1, so part 2 reads zvuky[1]. Index 0 belongs
    // to child 1, which hra3HrajCast refuses to play.
    hra3.zvuky[0] = "nic";
    int ind = 2;
    for (const auto& c : kCastiStroje) {
        auto s = vlozSadu(hra3Sprity, g.mainBanner, c.sada, c.x, c.y);
        s->name = c.sada;
        s->tag = ind;
        hra3.zvuky[size_t(ind - 1)] = c.zvuk;
        hra3.casti.push_back(s);
        ++ind;
    }
    for (const auto& p : kPlochy) {
        auto tvar = p.kruh ? plat::newCircle(g.mainBanner, p.x, p.y, p.w)
                           : plat::newRect(g.mainBanner, p.x, p.y, p.w, p.h);
        tvar->fill = {0, 0, 0, 1};
        tvar->alpha = kPlochaAlfa;
        // The area borrows the tag of its part, so both lead to the same animation: the area with
        // ID 4 plays hra3LevaTrubka, the third entry of kCastiStroje, because numbering starts at
        // 2.
        tvar->tag = p.ID;
    }
}

// All four clips lie at one place and only the first starts visible. Their order must match the
// indices that klip(StavOblicej) uses in hra3_tah.cpp, where hra3UkazOblicej swaps them by
// visibility.
void hra3PostavOblicej() {
    for (size_t i = 0; i < kKlipy.size(); ++i) {
        hra3.oblicej[i] = klip(kKlipy[i]);
        hra3.oblicej[i]->isVisible = i == 0;
    }
}

void hra3PostavPoklice() {
    for (int i = 1; i <= kVicek; ++i) {
        auto& v = hra3.vicka[size_t(i - 1)];
        // Clears what an earlier game left in the entry, including zavreno and indSlovo, before
        // the new picture goes in.
        v = {};
        v.obrazek = plat::newFrameAnim(hra3Vicka, snimkyVicka(i));
        v.obrazek->xScale = v.obrazek->yScale = hra_konst;
        const auto m = mistoVicka(i);
        v.obrazek->x = m.x;
        v.obrazek->y = m.y;
        v.obrazek->showFrame(1);
        v.obrazek->tag = i;
        v.ID = i;
    }
}

// Puts in all six backs before the first question mark, so that a back added later cannot cover
// the mark of the slot above it.
void hra3PostavChlivky() {
    for (int i = 1; i <= kChlivku; ++i) {
        const auto m = mistoChlivku(i);
        auto c = plat::newImage(hra3Chlivky, "hra3SlovoBack.png", kChlivekW, kChlivekH);
        c->xScale = c->yScale = hra_konst;
        c->x = m.x;
        c->y = m.y;
        hra3.chlivky[size_t(i - 1)] = c;
    }
    for (int i = 1; i <= kChlivku; ++i) {
        const auto& c = *hra3.chlivky[size_t(i - 1)];
        auto t = plat::newText(hra3Chlivky, "?", 0, 0, plat::Font::Bold, kOtaznikVelikost);
        t->setReferencePoint(plat::RefPoint::TopCenter);
        t->x = c.x + c.contentWidth() / 2 - kOtaznikPosun;
        // The mark hangs by its top edge, so half of the height left free in the slot is added to
        // c.y. kOtaznikPosun then shifts it up, as it shifts it left in the line before.
        t->y = c.y + (c.contentHeight() - t->contentHeight()) / 2 - kOtaznikPosun;
        hra3.otazniky[size_t(i - 1)] = t;
    }
}

void hra3PostavOvladani() {
    hra3.opakButton = newButton(hra3Ovladani,
                                {{"hra3Opak1.png", kOpakW, kOpakH},
                                 {"hra3Opak2.png", kOpakW, kOpakH},
                                 {kOpakX, kOpakY},
                                 hra_konst},
                                plat::TouchListener{});

    std::vector<plat::FramePicture> f;
    for (int n = 1; n <= kLevelSnimku; ++n)
        f.push_back({"hra3NextLevel" + std::to_string(n) + ".png", kLevelW, kLevelH});
    hra3.levelBadge = plat::newFrameAnim(hra3Ovladani, std::move(f));
    hra3.levelBadge->xScale = hra3.levelBadge->yScale = hra_konst;
    hra3.levelBadge->x = kLevelX;
    hra3.levelBadge->y = kLevelY;
    hra3.levelBadge->showFrame(1);
}

void hra3PostavStats() {
    // The level counter stands beside the score's three, all four before their texts.
    std::vector<MistoCitace> mista(kSkoreMista.begin(), kSkoreMista.end());
    mista.push_back(kLevelMisto);
    const auto c = cifrySkore(hra3.body.skore());
    // The values go in the order of mista: the three score digits, then the level.
    hra3.citace.postav(hra3Stats, mista, 1, kCifraVelikost, {c[0], c[1], c[2], hra3.level});
    hra3.skoreZobrazene = hra3.body.skore();
}

// Makes a text for each of the five lids, even those the level keeps shut, so that child i - 1 of
// hra3Popisky is the word of lid i. hra3Popisky must be empty on entry, or slovoVicka would find
// the wrong texts.
void hra3PostavSlovaVicek(const TahHry3& tah) {
    for (int i = 1; i <= kVicek; ++i) {
        auto& v = hra3.vicka[size_t(i - 1)];
        v.indSlovo = tah.slovaVicek[size_t(i - 1)];
        const auto m = mistoVicka(i);
        // Positions in poradi count from 1, hence the - 1: indSlovo 3 reads poradi[2].
        auto t = plat::newText(hra3Popisky, hra3.poradi[size_t(v.indSlovo - 1)], 0, 0,
                               plat::Font::Bold, kSlovoVickaVelikost);
        t->setReferencePoint(plat::RefPoint::TopCenter);
        zmensiNaSirku(*t, sirkaVicka() - kSlovoVickaOkraj);
        t->x = m.x + sirkaVicka() / 2;
        t->y = m.y + kSlovoVickaY;
        // The word stays hidden until hra3UkazSlova, which runs once the lids have had time to
        // open.
        t->isVisible = false;
    }
}

void hra3NapisNalezene(int i, const std::string& slovo) {
    const auto& c = *hra3.chlivky[size_t(i - 1)];
    // The mark is only hidden, not removed, so the slot's entry in otazniky stays valid.
    hra3.otazniky[size_t(i - 1)]->isVisible = false;
    auto t = plat::newText(hra3Chlivky, slovo, 0, 0, plat::Font::Bold, kNalezeneVelikost);
    t->setReferencePoint(plat::RefPoint::Center);
    zmensiNaSirku(*t, c.contentWidth() - kNalezeneOkraj);
    t->x = c.x + c.contentWidth() / 2 - kNalezenePosun;
    t->y = c.y + c.contentHeight() / 2 - kNalezenePosun;
}

// The frame joins hra3Popisky after the five words and so becomes its last child. hra3KO relies on
// this when it takes the frame of a wrong answer away again.
void hra3VlozRamecek(int vicko, bool dobre) {
    const Ramecek& r = dobre ? kRamOK : kRamKO;
    const auto m = mistoVicka(vicko);
    auto obr = plat::newImage(hra3Popisky, r.obrazek, r.w, r.h);
    obr->xScale = obr->yScale = hra_konst;
    obr->x = m.x + kRamPosun;
    obr->y = m.y + kRamPosun;
}

// Needs hra3SprityWin, which hra3VytvorWin creates just before. Returns the glow so that the
// caller can keep it turning.
std::shared_ptr<plat::Image> hra3PostavWin() {
    // The old bottom picture is taken before the new one enters g.scena, so that the removal below
    // hits the old one.
    auto stare = g.scena->child(0);
    plat::newImage(g.scena, "hra3WinBack.jpg", sirka, vyska);
    if (stare) g.scena->remove(stare);
    auto zare = plat::newImage(g.mainBanner, "hra3WinZare.png", kZareW, kZareH);
    // With its reference point in the middle the glow turns on the spot instead of swinging round
    // a corner.
    zare->setReferencePoint(plat::RefPoint::Center);
    zare->x = kZareX;
    zare->y = kZareY;
    plat::newImage(g.mainBanner, "hra3WinStroj.png", sirka, vyska);
    hra3.winPoklice = vlozSadu(hra3SprityWin, g.mainBanner, kSheetWin, kWinPokliceX, kWinPokliceY);
    hra3.winPoklice->play();
    return zare;
}

}  // namespace wordnauts
