/*
 * Turns the word pool aktivniSlova into a draw of distinct cards. doplnZasobnik first lengthens a
 * pool until kapacitaLosovani promises enough entries; vylosujIndexy then picks indices at random
 * and lets hra1ZkontrolujPouzite refuse the unsuitable ones. That order matters, because the draw
 * loop has no way out when the pool is too small. The letter-case and text-width helpers work
 * independently of the draw.
 */
#include "games/frame/slova_hry.h"

#include <algorithm>
#include <array>
#include <map>

#include "shell/state.h"

namespace wordnauts {

namespace {

constexpr int kVelka = 1, kMala = 2;
const std::array<std::string, 3> kTrojice{"To", "Two", "Too"};

bool zTrojice(const std::string& s) {
    return std::find(kTrojice.begin(), kTrojice.end(), s) != kTrojice.end();
}

// Read anew at each test, so aktualniHra must already name the game when its draw starts.
bool trojiceHlidana() { return ramecHry(aktualniHra).pravidloTrojice && aktualniHra <= 5; }

const std::string& slovoNa(int index) { return aktivniSlova[size_t(index - 1)]; }

}  // namespace

std::string upravPismena(const std::string& slovo, int nastaveniPismen, bool vseMale) {
    std::string s = slovo;
    if (nastaveniPismen == kVelka) {
        for (auto& c : s)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    } else if (nastaveniPismen == kMala) {
        if (s == "I" && !vseMale) return s;
        for (auto& c : s)
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return s;
}

std::string pismenaHry(const std::string& slovo, const HraRamec& hra) {
    return upravPismena(slovo, nastaveni.pismena(), hra.vseMale);
}

// Indices must differ, words need not: with the rule on, pool {To, Two, To} and index 1 chosen, 2
// is refused but 3 is accepted.
bool hra1ZkontrolujPouzite(int candidate, const std::vector<int>& chosen) {
    if (std::find(chosen.begin(), chosen.end(), candidate) != chosen.end()) return true;
    if (!trojiceHlidana()) return false;
    const std::string& slovo = slovoNa(candidate);
    if (!zTrojice(slovo)) return false;
    return std::any_of(chosen.begin(), chosen.end(), [&](int i) {
        const std::string& jine = slovoNa(i);
        return jine != slovo && zTrojice(jine);
    });
}

// With the rule on, {To, To, Two, cat} gives 1 other word plus the smallest group, 1, so 2:
// drawing Two first shuts out both copies of To.
size_t kapacitaLosovani(const std::vector<std::string>& pool, bool pravidloTrojice) {
    size_t ostatni = 0;
    std::map<std::string, size_t> trojice;
    for (const auto& s : pool) {
        if (pravidloTrojice && zTrojice(s))
            ++trojice[s];
        else
            ++ostatni;
    }
    // Once one of the three is drawn, only its own copies can follow it.
    size_t nejmene = 0;
    // Zero stands for "no group seen yet", which works because a word enters the map with a count
    // of at least 1.
    for (const auto& [slovo, n] : trojice) nejmene = nejmene == 0 ? n : std::min(nejmene, n);
    return ostatni + nejmene;
}

bool doplnZasobnik(std::vector<std::string>& pool, size_t pocet, bool pravidloTrojice) {
    if (pool.empty()) return false;
    const size_t puvodni = pool.size();
    // The modulo keeps copying the original entries in turn, so each full pass raises the capacity
    // and the loop ends.
    for (size_t i = 0; kapacitaLosovani(pool, pravidloTrojice) < pocet; ++i)
        pool.push_back(pool[i % puvodni]);
    return true;
}

std::vector<int> vylosujIndexy(size_t pocet) {
    std::vector<int> chosen;
    const int delka = int(aktivniSlova.size());
    while (chosen.size() < pocet) {
        int kandidat = 0;
        do {
            kandidat = plat::randomInt(1, delka);
        } while (hra1ZkontrolujPouzite(kandidat, chosen));
        chosen.push_back(kandidat);
    }
    return chosen;
}

void zmensiNaSirku(plat::Text& text, double maxW) {
    while (text.contentWidth() > maxW && text.size() > 1) text.setSize(std::max(1.0, text.size() - 1));
}

}  // namespace wordnauts
