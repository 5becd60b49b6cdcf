/*
 * Keeps the word records and the letter table, and turns them into a game's word pool and sound
 * file names. zapisAktivni sets which records are in play, and zjistiSlovo reads that state back
 * by text. globalPridejSlova goes through the selected categories, calls zjistiSlova for each
 * before it reads the records, and replaces aktivniSlova with the words that pass.
 */
#include "shell/slova.h"

#include <cstdio>

#include "shell/rekordy.h"

namespace wordnauts {

DatabazeSlov seznamSlov;
TabulkaPismen abeceda;

namespace {

constexpr int kDelkaMin = 3, kDelkaMax = 8;
constexpr int kKategorii = 6;
constexpr int kHraTrubky = 2;

bool jeAktivni(const ZaznamSlova& z) { return z.aktivni.value_or(false); }

}  // namespace

DatabazeSlov::DatabazeSlov() {
    for (const auto& r : vestaveneSlova()) rows_.push_back({r.slovo, r.kategorie, true});
}

// The pointers lead into rows_ itself, so zapisAktivni can write through them; they stay valid
// because only the constructor adds rows.
std::vector<ZaznamSlova*> DatabazeSlov::pridejKategorii(int k) {
    std::vector<ZaznamSlova*> out;
    for (auto& z : rows_)
        if (z.kategorie == k) out.push_back(&z);
    return out;
}

std::vector<ZaznamSlova*> DatabazeSlov::pridejKategoriiPipes(int k) {
    std::vector<ZaznamSlova*> out;
    for (auto* z : pridejKategorii(k))
        if (testZnaku(z->slovo)) out.push_back(z);
    return out;
}

// Flags go to words by position in list order: 2 flags for a category of 3 words leave the third
// unset, which jeAktivni counts as not in play.
void DatabazeSlov::zapisAktivni(int k, const std::vector<HodnotaRadku>& flags) {
    size_t n = 0;
    for (auto* z : pridejKategorii(k)) {
        if (n < flags.size()) {
            const auto& f = flags[n];
            // Only a true flag puts the word in play; a number is no flag.
            z->aktivni = std::holds_alternative<bool>(f) && std::get<bool>(f);
        } else {
            z->aktivni.reset();
        }
        ++n;
    }
}

// The category is not compared, so a word listed twice passes when either record is in play.
bool DatabazeSlov::zjistiSlovo(const std::string& text) const {
    for (const auto& z : rows_)
        if (z.slovo == text && jeAktivni(z)) return true;
    return false;
}

TabulkaPismen::TabulkaPismen() {
    for (int n = 1; n <= 26; ++n) {
        char zvuk[20];
        std::snprintf(zvuk, sizeof zvuk, "aa02_01%02d.mp3", n);
        rows_.push_back({std::string(1, char('a' + n - 1)), zvuk});
    }
    rows_.push_back({" ", "mezera.mp3"});
}

std::optional<std::string> TabulkaPismen::najdiZvuk(const std::string& letter) const {
    for (const auto& r : rows_)
        if (r.nazev == letter) return r.zvuk;
    return std::nullopt;
}

bool testZnaku(const std::string& word) {
    const int n = int(word.size());
    return n >= kDelkaMin && n <= kDelkaMax && word.find('\'') == std::string::npos &&
           word.find(' ') == std::string::npos;
}

void globalPridejSlova() {
    std::vector<std::string> pool;
    for (int k = 1; k <= kKategorii; ++k) {
        if (levely[size_t(k - 1)] != 1) continue;
        zjistiSlova(k);
        const auto zaznamy = aktualniHra == kHraTrubky ? seznamSlov.pridejKategoriiPipes(k)
                                                       : seznamSlov.pridejKategorii(k);
        for (const auto* z : zaznamy)
            if (seznamSlov.zjistiSlovo(z->slovo)) pool.push_back(z->slovo);
    }
    aktivniSlova = std::move(pool);
}

// Flips before returning, so from the starting value 1 the first call gives 2.
int vyberVerziZvuku() {
    verzeZvuku = verzeZvuku == 1 ? 2 : 1;
    return verzeZvuku;
}

// With verzeZvuku at 1, "Cat" gives "aa02_cat.mp3", and the same call again gives "aa01_cat.mp3".
std::string zvukSlova(const std::string& word) {
    std::string lower = word;
    for (auto& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return "aa0" + std::to_string(vyberVerziZvuku()) + "_" + lower + ".mp3";
}

}  // namespace wordnauts
