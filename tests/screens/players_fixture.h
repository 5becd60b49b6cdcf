// Drives the app headless from the intro to the players screen and the avatar builder, as a
// child would, and reads what the two screens show.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "main_menu_fixture.h"
#include "platform/files.h"
#include "platform/textfield.h"
#include "shell/avatar/avatar.h"
#include "shell/players/players.h"

namespace wordnauts::testing {

// Points a child taps.
struct Bod {
    double x, y;
};
inline constexpr Bod kMenuStart{500, 300};
inline constexpr Bod kCentreCard{515, 200};   // the centre card's empty area, over the band
inline constexpr Bod kRightCard{850, 200};    // the right neighbour card
inline constexpr Bod kLeftCard{140, 200};     // the left neighbour card
inline constexpr Bod kPlayersLeft{45, 250}, kPlayersRight{980, 250};
inline constexpr Bod kGuest{504, 514};
inline constexpr Bod kBack{967, 52};           // back button of every screen here
inline constexpr Bod kNameField{672, 88};
inline constexpr Bod kAvatarStart{970, 390};
inline constexpr Bod kYes{443, 357}, kNo{576, 357};
// Category buttons 1..3 and the arrows of head, body, legs.
inline constexpr Bod kKategorie[3] = {{285, 160}, {529, 163}, {795, 162}};
inline constexpr Bod kLeftArrow[3] = {{341, 290}, {341, 400}, {341, 513}};
inline constexpr Bod kRightArrow[3] = {{716, 290}, {716, 400}, {716, 513}};
inline constexpr Bod kSpider{123, 442};
// Erase buttons of the left, centre and right cards.
inline constexpr Bod kEraseLeft{2 + 52, 110 + 282}, kEraseCentre{378 + 52, 110 + 282},
    kEraseRight{754 + 52, 110 + 282};

// A picture shown count times, one of them with this drawn box.
struct Place {
    const char* picture;
    double xMin, yMin, w, h;  // drawn box of one of them
    size_t count = 1;         // how many are shown
};

inline void expectPlace(const plat::Harness& h, const Place& p) {
    SCOPED_TRACE(p.picture);
    const auto found = h.findPicture(p.picture);
    ASSERT_EQ(found.size(), p.count);
    bool any = false;
    for (const auto& o : found) {
        const auto b = o->contentBounds();
        any = any || (std::abs(b.xMin - p.xMin) < 0.01 && std::abs(b.yMin - p.yMin) < 0.01 &&
                      std::abs(b.xMax - b.xMin - p.w) < 0.01 && std::abs(b.yMax - b.yMin - p.h) < 0.01);
    }
    EXPECT_TRUE(any) << "at " << found[0]->contentBounds().xMin << ", "
                     << found[0]->contentBounds().yMin;
}

class PlayersAvatarTest : public AppTest {
protected:
    void tap(Bod b) { h.tap(b.x, b.y); }

    bool playersOpen() const { return !h.findPicture("playersBack.jpg").empty(); }
    bool avatarOpen() const { return !h.findPicture("avatarBack.jpg").empty(); }
    bool selectionOpen() const { return !h.findPicture("gamesBack.jpg").empty(); }
    bool eraseOpen() const { return !h.findPicture("playersEraseBack.png").empty(); }

    void writeDoc(const std::string& name, const std::string& content) {
        ASSERT_TRUE(plat::writeFile(name, plat::Dir::Documents, content)) << name;
    }
    std::string readDoc(const std::string& name) const {
        return plat::readAll(name, plat::Dir::Documents).value_or("<missing>");
    }

    // Intro skipped, main menu, Start.
    void openPlayers() {
        openMenu();
        tap(kMenuStart);
        ASSERT_TRUE(h.advanceUntil([&] { return playersOpen(); }, 500));
    }

    // The players screen, then the player at the centre (1) or a neighbour chosen.
    void openAvatar(Bod card = kCentreCard) {
        openPlayers();
        tap(card);
        ASSERT_TRUE(h.advanceUntil([&] { return avatarOpen(); }, 500));
    }

    // Slots of the cards from far left to far right, by their places on the screen.
    std::vector<int> slotsLeftToRight() const {
        auto cards = g.playersKarty->children();
        std::sort(cards.begin(), cards.end(), [](const plat::ObjPtr& a, const plat::ObjPtr& b) {
            return a->x < b->x;
        });
        std::vector<int> slots;
        for (const auto& c : cards) slots.push_back(c->tag);
        return slots;
    }

    plat::GroupPtr cardOf(int slot) const {
        for (const auto& c : g.playersKarty->children())
            if (c->tag == slot) return std::dynamic_pointer_cast<plat::Group>(c);
        return nullptr;
    }

    // Every picture and text anywhere inside an object.
    static void labels(const plat::ObjPtr& o, std::vector<std::string>& out) {
        if (!o) return;
        if (auto grp = std::dynamic_pointer_cast<plat::Group>(o)) {
            for (const auto& c : grp->children()) labels(c, out);
        } else {
            out.push_back(o->label());
        }
    }
    std::vector<std::string> cardLabels(int slot) const {
        std::vector<std::string> out;
        labels(cardOf(slot), out);
        return out;
    }
    static bool holds(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }

    // The pictures of the avatar builder's figure: head, body, legs.
    std::vector<std::string> figure() const {
        std::vector<std::string> out;
        for (const auto& grp : {g.avatarHlava, g.avatarTelo, g.avatarNohy})
            out.push_back(grp->numChildren() == 1 ? grp->child(0)->label() : "<none>");
        return out;
    }

    // Types into the name field as a child would: tap it, delete what it shows, type.
    void typeName(const std::string& text) {
        tap(kNameField);
        h.advance(kFrameMs);
        auto field = plat::focusedTextField();
        ASSERT_TRUE(field) << "the name field took no focus";
        field->setText("");  // the child's backspaces
        h.type(text);
        h.advance(3 * kFrameMs);
    }

    std::string fieldText() const { return avatarJmeno ? avatarJmeno->text() : "<no field>"; }
};

}  // namespace wordnauts::testing
