/*
 * Draws the turns of game 3 and answers small questions about lids, slots and levels, keeping no
 * state between calls. vylosujTah picks a target not yet found, puts it on a lid of the level and
 * fills the other four lids with distractors. Each distractor is drawn by random trial against the
 * strictest of three tests that some position still passes. Positions and lid numbers count from
 * 1, so each array access subtracts one.
 */
#include "games/hra3/hra3_pravidla.h"

#include <algorithm>
#include <functional>

#include "games/hra3/hra3_hodnoty.h"
#include "platform/app.h"

namespace wordnauts {

using namespace hra3hodnoty;

namespace {

// Only A to Z change; other bytes stay as they are, so accented capitals still differ from their
// small letters.
std::string maleBez(const std::string& s) {
    std::string out = s;
    for (auto& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

bool zTrojice(const std::string& lowered) {
    return lowered == "to" || lowered == "two" || lowered == "too";
}

bool uzVybrano(int candidate, const std::vector<int>& chosen) {
    return std::find(chosen.begin(), chosen.end(), candidate) != chosen.end();
}

// "To" against "two" clashes, while "To" against "to" does not: that is a repeat, which ctePodobne
// catches and the second test of vylosujTah lets through.
bool trojiceSeBije(int candidate, int cil, const std::vector<std::string>& poradi) {
    const std::string a = maleBez(poradi[size_t(cil - 1)]);
    const std::string b = maleBez(poradi[size_t(candidate - 1)]);
    return a != b && zTrojice(a) && zTrojice(b);
}

bool ctePodobne(int candidate, int cil, const std::vector<std::string>& poradi) {
    return maleBez(poradi[size_t(candidate - 1)]) == maleBez(poradi[size_t(cil - 1)]);
}

using Test = std::function<bool(int)>;

// Draws a position from 1 to n until refused() answers false. The caller makes sure one exists.
int vylosujPozici(int n, const Test& refused) {
    int c = 0;
    do {
        c = plat::randomInt(1, n);
    } while (refused(c));
    return c;
}

}  // namespace

const std::vector<int>& vickaLevelu(int level) {
    static const std::vector<int> kLevel1{1, 3, 5}, kLevel2{1, 2, 3, 4, 5};
    return level == 1 ? kLevel1 : kLevel2;
}

bool vickoVLevelu(int vicko, int level) {
    const auto& v = vickaLevelu(level);
    return std::find(v.begin(), v.end(), vicko) != v.end();
}

// Lid 3 stands at x = 140 + 136 * 2 = 412.
MistoHry3 mistoVicka(int i) { return {kVickoX + kVickoKrokX * (i - 1), kVickoY}; }
MistoHry3 mistoChlivku(int i) { return {kChlivekX, kChlivekY + kChlivekKrokY * (i - 1)}; }

bool hra3ZkontrolujPouzite(int candidate, const std::vector<int>& chosen,
                           const std::vector<std::string>& poradi) {
    if (uzVybrano(candidate, chosen)) return true;
    if (chosen.empty()) return false;
    const int cil = chosen.front();
    return trojiceSeBije(candidate, cil, poradi) || ctePodobne(candidate, cil, poradi);
}

TahHry3 vylosujTah(const std::vector<std::string>& poradi, const std::vector<bool>& pouzite,
                   int level) {
    TahHry3 tah;
    const int n = int(poradi.size());
    tah.cil = vylosujPozici(n, [&](int c) { return pouzite[size_t(c - 1)]; });

    const auto& vicka = vickaLevelu(level);
    // In level 1 a draw of 2 gives vicka[1], lid 3, so the target goes into slovaVicek[2].
    const int vickoCile = vicka[size_t(plat::randomInt(1, int(vicka.size())) - 1)];
    tah.slovaVicek[size_t(vickoCile - 1)] = tah.cil;

    std::vector<int> chosen{tah.cil};
    // The full test first; where no position passes it, only repeats of the target's word
    // are let through, and last only positions not yet chosen.
    const std::array<Test, 3> testy{
        [&](int c) { return hra3ZkontrolujPouzite(c, chosen, poradi); },
        [&](int c) { return uzVybrano(c, chosen) || trojiceSeBije(c, tah.cil, poradi); },
        [&](int c) { return uzVybrano(c, chosen); },
    };
    // The tests are tried afresh for each distractor because chosen grows. At most four positions
    // are taken before the last draw, so with five in the pool the final test still passes one.
    for (int r = 0; r < kRusivek; ++r) {
        const Test* test = &testy.back();
        for (const auto& t : testy) {
            bool nekdo = false;
            for (int c = 1; c <= n && !nekdo; ++c) nekdo = !t(c);
            if (nekdo) {
                test = &t;
                break;
            }
        }
        const int rusivka = vylosujPozici(n, *test);
        chosen.push_back(rusivka);
        int vicko = 0;
        // Zero marks a free lid. Distractors also go to lids the level keeps shut, so level 1
        // shows just two of the four.
        do {
            vicko = plat::randomInt(1, kVicek);
        } while (tah.slovaVicek[size_t(vicko - 1)] != 0);
        tah.slovaVicek[size_t(vicko - 1)] = rusivka;
    }
    return tah;
}

PoOdznaku poOdznaku(int level, int zbyva) {
    if (zbyva > 0) return PoOdznaku::DalsiTah;
    return level == 1 ? PoOdznaku::ZmenaLevelu : PoOdznaku::Vyhra;
}

// With 6 words left the answer goes to slot 1, with 1 left to slot 6; zbyva must be the count
// before this answer is taken off.
int chlivekOdpovedi(int zbyva) { return kChlivku + 1 - zbyva; }

}  // namespace wordnauts
