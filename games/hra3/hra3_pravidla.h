// Game 3's turn and level rules, apart from the screen: which lids a level opens, the
// distractor test, the draw of a turn and what follows a right answer's badge.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace wordnauts {

// Level 1 opens lids 1, 3 and 5; level 2 all five.
const std::vector<int>& vickaLevelu(int level);
bool vickoVLevelu(int vicko, int level);

// Top-left corners of lid i (1 to 5) and answer slot i (1 to 6).
struct MistoHry3 {
    double x, y;
};
MistoHry3 mistoVicka(int i);
MistoHry3 mistoChlivku(int i);

// The distractor test: true refuses candidate (a 1-based position in poradi). chosen holds the
// target's position first, then the distractors drawn so far. Refused: a position already
// chosen; a candidate whose word and the target's are two different words of "To", "Two" and
// "Too", whatever their letter case; a word that reads as the target's (a pool topped up with
// repeats can hold one word twice, and a child could not tell which lid is right).
bool hra3ZkontrolujPouzite(int candidate, const std::vector<int>& chosen,
                           const std::vector<std::string>& poradi);

// One turn: the target's position and, for each lid 1 to 5, the position of its word.
struct TahHry3 {
    int cil = 0;
    std::array<int, 5> slovaVicek{};
};
// Draws a turn in the given level among the positions of poradi not yet found (pouzite). The
// target lies on a lid of the level; the four distractors fill the other lids. poradi holds at
// least five positions and at least one not yet found. Where the pool is too small for the
// distractor test (a pool topped up with repeats), the test gives way in steps, so the draw
// always ends.
TahHry3 vylosujTah(const std::vector<std::string>& poradi, const std::vector<bool>& pouzite,
                   int level);

// What follows when a right answer's badge has landed at the score.
enum class PoOdznaku { DalsiTah, ZmenaLevelu, Vyhra };
PoOdznaku poOdznaku(int level, int zbyva);
// The slot a right answer fills while zbyva words of the level were still to find.
int chlivekOdpovedi(int zbyva);

}  // namespace wordnauts
