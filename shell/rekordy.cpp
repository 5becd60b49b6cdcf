/*
 * Keeps settings, active words, score tables and players as small line-based text files in the
 * documents folder. Loads go through nacti, which tells a read file from a missing and an
 * unavailable one: missing files are created with defaults, unavailable ones are treated as
 * defaults and left untouched. Damaged content is replaced by defaults in memory, collected in a
 * Poskozeni and printed by ohlas, while the file keeps its text until the next save. Settings and
 * word flags land in the shared nastaveni, aktivniFlags and seznamSlov; tables and players are
 * returned, so the caller must keep the result.
 */
#include "shell/rekordy.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>
#include <optional>

#include "platform/app.h"
#include "platform/files.h"
#include "shell/avatar/avatar_casti.h"
#include "shell/avatar/avatar_jmeno.h"
#include "shell/game_hooks.h"
#include "shell/slova.h"

namespace wordnauts {

namespace {

constexpr auto kDocs = plat::Dir::Documents;
constexpr int kKategorii = 6, kSlotu = 5, kRadkuTabulky = 3;
// The largest int, held as long long so that vRozsahu can compare a longer number with it before
// narrowing.
constexpr long long kNejvyssiSkore = std::numeric_limits<int>::max();

const std::string kNastaveni = "settings.dat";
// The index is the line number less one, and zjistiNastaveni and ulozNastaveni walk this array in
// step with kHodnoty. A new setting needs an entry in both, and the first two must stay flags
// because ulozNastaveni chooses the format by i < 2.
const HodnotaRadku kVychoziNastaveni[] = {true, true, 2.0, 60.0};
// Fills tables up to three rows. Its score of 0 ranks below any score that zapisRekordy accepts.
const RadekRekordu kVychoziRadek{"---", 0, "0"};

std::string souborSlov(int k) { return "slova" + std::to_string(k) + ".dat"; }
// The underscore keeps pairs apart: category 1 with game 12 gives tab1_12.dat, category 11 with
// game 2 would give tab11_2.dat.
std::string souborTabulky(int k, int g) {
    return "tab" + std::to_string(k) + "_" + std::to_string(g) + ".dat";
}
std::string souborHrace(int p) { return "hrac" + std::to_string(p) + ".dat"; }

std::string ukaz(std::string_view raw) { return plat::shownValue(raw); }

// What is wrong with one file, said in one console line (once per run for the same words).
class Poskozeni {
public:
    explicit Poskozeni(std::string file) : file_(std::move(file)) {}
    void pridej(std::string what) {
        // The text is dropped after the third problem but still counted, so five problems print
        // three texts and "; and 2 more".
        if (casti_.size() < kUkazanych) casti_.push_back(std::move(what));
        ++pocet_;
    }
    bool je() const { return pocet_ > 0; }
    void ohlas() const {
        // Readers may call this without checking first, as an undamaged file prints nothing.
        if (!je()) return;
        std::string line = file_ + " is damaged: ";
        for (size_t i = 0; i < casti_.size(); ++i) line += (i ? "; " : "") + casti_[i];
        if (pocet_ > casti_.size())
            line += "; and " + std::to_string(pocet_ - casti_.size()) + " more";
        plat::printOnce(line);
    }

private:
    static constexpr size_t kUkazanych = 3;
    std::string file_;
    std::vector<std::string> casti_;
    size_t pocet_ = 0;
};

// Lines joined by line feeds, none after the last.
std::string spoj(const std::vector<std::string>& lines) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) out += '\n';
        out += lines[i];
    }
    return out;
}

void zapis(const std::string& file, const std::vector<std::string>& lines) {
    plat::writeFile(file, kDocs, spoj(lines));
}

std::string jakoText(const HodnotaRadku& h) {
    if (std::holds_alternative<bool>(h)) return std::get<bool>(h) ? "T" : "F";
    char buf[32];
    // to_chars gives the shortest form, so 60.0 is written as "60". That matters because
    // zjistiNastaveni reads numbers with celeCislo, which refuses "60.0".
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::get<double>(h));
    return ec == std::errc() ? std::string(buf, end) : "0";
}

// A whole decimal number, optionally negative, that fits; nothing else.
std::optional<long long> celeCislo(std::string_view s) {
    long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character that does not fit, so "12x" parses as 12; the test
    // of end refuses it. A number too large for long long comes back as an error in ec.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// A number of the allowed range read from text, or nothing.
std::optional<int> vRozsahu(std::string_view s, long long od, long long po) {
    const auto v = celeCislo(s);
    // The range is checked on the long long, before the cast: "5000000000" as a score is refused
    // here instead of being cut to some other int. The limits passed in must themselves fit an
    // int.
    if (!v || *v < od || *v > po) return std::nullopt;
    return int(*v);
}

// A stored file as its readers see it.
struct Soubor {
    enum class Stav {
        Precten,     // its lines are here
        Chybi,       // missing: the reader creates it with its defaults
        Nedostupny,  // not a file, or too large: read as its defaults, never created
    };
    Stav stav;
    std::vector<std::string> radky;
};

// Callers write defaults only on Chybi. A file that exists but can't be used must therefore come
// back as Nedostupny, or its content would be overwritten.
Soubor nacti(const std::string& file) {
    using S = plat::StoredFile::State;
    auto f = plat::readStored(file, kDocs);
    switch (f.state) {
        case S::Read:
            return {Soubor::Stav::Precten, plat::splitLines(f.text)};
        case S::Absent:
            return {Soubor::Stav::Chybi, {}};
        case S::NotRegular:
            return {Soubor::Stav::Nedostupny, {}};  // the files layer has named it
        case S::TooLarge:
            plat::printOnce(file + " is damaged: larger than " +
                            std::to_string(plat::kStoredFileCap / 1024) +
                            " KiB; its defaults are used");
            return {Soubor::Stav::Nedostupny, {}};
    }
    // Reached only for a state the switch does not name; Nedostupny is the answer that leads to no
    // write.
    return {Soubor::Stav::Nedostupny, {}};
}

// A name read from a file keeps to the rules of a typed one, so a damaged name never spreads
// into another file.
std::string ctiJmeno(std::string_view raw, Poskozeni& p) {
    std::string jmeno = avatarUpravJmeno(std::string(raw));
    if (jmeno != raw) p.pridej("name " + ukaz(raw) + " is read as " + ukaz(jmeno));
    return jmeno;
}

// --- records lines: name "," score ";" head ---

std::string radekTabulky(const RadekRekordu& r) {
    return avatarUpravJmeno(r.jmeno) + "," + std::to_string(r.cas) + ";" + r.postava;
}

RadekRekordu ctiRadekTabulky(const std::string& line, Poskozeni& p) {
    RadekRekordu out{"", 0, "0"};
    // Separators are searched from the right, so one inside the name does not shift the score and
    // head. In "A,B,120;4" the semicolon is at 7 and the comma before it at 3, which gives name
    // "A,B", score "120" and head "4".
    const auto semi = line.rfind(';');
    const auto comma = semi == std::string::npos ? std::string::npos : line.rfind(',', semi);
    if (comma == std::string::npos) {
        // Without both separators just the name is kept, up to the first one found: "Eva,120"
        // becomes Eva with score 0 and head 0.
        out.jmeno = ctiJmeno(std::string_view(line).substr(0, line.find_first_of(",;")), p);
        p.pridej("row " + ukaz(line) + " has no score and head, 0 is used");
        return out;
    }
    out.jmeno = ctiJmeno(std::string_view(line).substr(0, comma), p);
    const std::string_view skore = std::string_view(line).substr(comma + 1, semi - comma - 1);
    const std::string_view hlava = std::string_view(line).substr(semi + 1);
    // Score and head are judged separately, so a bad score does not cost the row its head. The
    // head is rebuilt from its number, which turns "007" into "7".
    if (const auto v = vRozsahu(skore, 0, kNejvyssiSkore)) out.cas = *v;
    else p.pridej("score " + ukaz(skore) + " is no score, 0 is used");
    // The head names a picture: 0 (none) or a number that has one.
    if (const auto v = vRozsahu(hlava, 0, avatarNejvetsiCast)) out.postava = std::to_string(*v);
    else p.pridej("head " + ukaz(hlava) + " has no picture, 0 is used");
    return out;
}

std::vector<std::string> radkyTabulky(const TabulkaRekordu& t) {
    std::vector<std::string> lines;
    for (const auto& r : t) lines.push_back(radekTabulky(r));
    return lines;
}

TabulkaRekordu vychoziTabulka() { return TabulkaRekordu(kRadkuTabulky, kVychoziRadek); }

// --- player lines: name "," head ";" body "#" legs ---

ZaznamHrace vychoziHrac(int p) { return {"Player " + std::to_string(p), 0, 0, 0}; }

std::string radekHrace(const ZaznamHrace& h) {
    return avatarUpravJmeno(h.jmeno) + "," + std::to_string(h.hlava) + ";" +
           std::to_string(h.telo) + "#" + std::to_string(h.nohy);
}

// Head 0 is a player never dressed, whose body and legs are 0 as well; a dressed player's
// parts are numbers that have pictures. A value outside its range takes the first figure's.
ZaznamHrace ctiRadekHrace(const std::string& line, Poskozeni& p) {
    ZaznamHrace out;
    // Works from the right like ctiRadekTabulky: in "Eva,3;5#7" the marks are at 7, 5 and 3,
    // leaving head "3", body "5" and legs "7".
    const auto hash = line.rfind('#');
    const auto semi = hash == std::string::npos ? std::string::npos : line.rfind(';', hash);
    const auto comma = semi == std::string::npos ? std::string::npos : line.rfind(',', semi);
    if (comma == std::string::npos) {
        out.jmeno = ctiJmeno(std::string_view(line).substr(0, line.find_first_of(",;#")), p);
        p.pridej("no head, body and legs in " + ukaz(line) + ", 0 is used");
        return out;
    }
    out.jmeno = ctiJmeno(std::string_view(line).substr(0, comma), p);
    const std::string_view v(line);
    const std::string_view hlava = v.substr(comma + 1, semi - comma - 1);
    if (const auto n = vRozsahu(hlava, 0, avatarNejvetsiCast)) out.hlava = *n;
    else p.pridej("head " + ukaz(hlava) + " has no picture, 0 is used");
    // The head has to be read before the other parts because it sets their lower limit: 0 is
    // accepted for body and legs only while the head is 0. The same limit replaces a part that
    // can't be read.
    const int od = out.hlava > 0 ? avatarNejmensiCast : 0;
    const auto cast = [&](std::string_view text, const char* nazev, int& cislo) {
        if (const auto n = vRozsahu(text, od, avatarNejvetsiCast)) {
            cislo = *n;
        } else {
            cislo = od;
            p.pridej(std::string(nazev) + " " + ukaz(text) + " has no picture, " +
                     std::to_string(od) + " is used");
        }
    };
    cast(v.substr(semi + 1, hash - semi - 1), "body", out.telo);
    cast(v.substr(hash + 1), "legs", out.nohy);
    return out;
}

// Guards the writes. Other slot numbers still get a record back from the functions below, but no
// file is written for them.
bool platnySlot(int p) { return p >= 1 && p <= kSlotu; }

}  // namespace

// ---------------- settings ----------------

void zjistiNastaveni() {
    nastaveni.hodnoty.clear();
    const auto soubor = nacti(kNastaveni);
    if (soubor.stav == Soubor::Stav::Chybi) {
        // The defaults must be in nastaveni before the save, since ulozNastaveni takes its values
        // from there.
        nastaveni.hodnoty.assign(std::begin(kVychoziNastaveni), std::end(kVychoziNastaveni));
        ulozNastaveni();
        return;
    }
    // Each line holds one value of its own set; a missing or other line takes that value's
    // default instead of moving the later values up.
    struct Hodnota {
        const char* co;
        std::vector<int> povolene;  // empty: a flag, "T" or "F"
    };
    const Hodnota kHodnoty[] = {
        {"no T or F", {}}, {"no T or F", {}}, {"no letters mode 1, 2 or 3", {1, 2, 3}},
        {"no time 60, 30 or 10", {60, 30, 10}}};
    const auto& lines = soubor.radky;
    Poskozeni p(kNastaveni);
    if (soubor.stav == Soubor::Stav::Precten && lines.size() != std::size(kVychoziNastaveni))
        p.pridej(std::to_string(lines.size()) + " lines instead of 4");
    // One value is pushed per pass, so place i matches line i + 1. Lines "T", "X", "2", "45" give
    // true, the default true, 2 and the default 60, with two problems noted. A line past the end
    // takes its default without a note of its own, as the line count has been reported.
    for (size_t i = 0; i < std::size(kVychoziNastaveni); ++i) {
        const HodnotaRadku& vychozi = kVychoziNastaveni[i];
        std::optional<HodnotaRadku> h;
        if (i < lines.size()) {
            const std::string& line = lines[i];
            if (kHodnoty[i].povolene.empty()) {
                if (line == "T" || line == "F") h = line == "T";
            } else if (const auto n = celeCislo(line)) {
                const auto& ok = kHodnoty[i].povolene;
                if (std::find(ok.begin(), ok.end(), *n) != ok.end()) h = double(*n);
            }
            if (!h)
                p.pridej("line " + std::to_string(i + 1) + " " + ukaz(line) + " is " +
                         kHodnoty[i].co + ", " + jakoText(vychozi) + " is used");
        }
        nastaveni.hodnoty.push_back(h ? *h : vychozi);
    }
    p.ohlas();
}

void ulozNastaveni() {
    std::vector<std::string> lines;
    for (size_t i = 0; i < std::size(kVychoziNastaveni); ++i) {
        // With fewer values in memory than lines to write, the rest come from the defaults, so the
        // file gets four lines even before anything was loaded.
        const HodnotaRadku& h = i < nastaveni.hodnoty.size() ? nastaveni.hodnoty[i]
                                                             : kVychoziNastaveni[i];
        // A value of the wrong kind can't break the format: a number in a flag's place is written
        // as "F", a flag in a number's place as that line's default.
        if (i < 2) {
            lines.push_back(std::holds_alternative<bool>(h) && std::get<bool>(h) ? "T" : "F");
        } else {
            lines.push_back(jakoText(std::holds_alternative<double>(h) ? h : kVychoziNastaveni[i]));
        }
    }
    zapis(kNastaveni, lines);
}

// ---------------- active words ----------------

void zjistiSlova(int k) {
    const std::string file = souborSlov(k);
    const auto soubor = nacti(file);
    const size_t n = seznamSlov.pridejKategorii(k).size();
    // Set before the lines are read, so a flag that the loop below does not reach or can't read
    // stays true.
    aktivniFlags.assign(n, true);
    if (soubor.stav == Soubor::Stav::Chybi) {
        zapis(file, std::vector<std::string>(n, "T"));
        return;
    }
    // One "T" or "F" line per word. A damaged file reads as far as it goes, and a line that is
    // missing or unreadable keeps its word active, so no file can empty a category. It is
    // rewritten only when the words are next saved.
    const auto& lines = soubor.radky;
    Poskozeni p(file);
    if (soubor.stav == Soubor::Stav::Precten && lines.size() != n)
        p.pridej(std::to_string(lines.size()) + " lines for " + std::to_string(n) +
                 " words, the words without a line are active");
    // Bounded by both counts: with 5 words and 3 lines the last two words stay active, and with 7
    // lines the last two lines are ignored.
    for (size_t i = 0; i < n && i < lines.size(); ++i) {
        if (lines[i] == "T" || lines[i] == "F") aktivniFlags[i] = lines[i] == "T";
        else p.pridej("line " + std::to_string(i + 1) + " " + ukaz(lines[i]) + " is no T or F, its word is active");
    }
    p.ohlas();
    seznamSlov.zapisAktivni(k, aktivniFlags);
}

// aktivniFlags does not say which category it belongs to, so k must be the one last loaded by
// zjistiSlova; another k would store these flags under the wrong words.
void ulozSlova(int k) {
    std::vector<std::string> lines;
    for (const auto& h : aktivniFlags)
        lines.push_back(std::holds_alternative<bool>(h) && std::get<bool>(h) ? "T" : "F");
    zapis(souborSlov(k), lines);
    seznamSlov.zapisAktivni(k, aktivniFlags);
}

// ---------------- records ----------------

TabulkaRekordu nactiTabulku(int k, int g) {
    const std::string file = souborTabulky(k, g);
    const auto soubor = nacti(file);
    if (soubor.stav == Soubor::Stav::Chybi) {
        // The defaults are returned directly instead of reading the new file back.
        resetTabulku(k, g);
        return vychoziTabulka();
    }
    TabulkaRekordu t;
    Poskozeni p(file);
    for (const auto& line : soubor.radky) {
        if (line.empty()) {
            p.pridej("an empty row is skipped");
            continue;
        }
        // Tested after the empty-line check, so an empty line at the end is not taken for a fourth
        // row. The loop stops here, and however many rows follow, they make one note.
        if (t.size() == kRadkuTabulky) {
            p.pridej("rows after the third are left out");
            break;
        }
        t.push_back(ctiRadekTabulky(line, p));
    }
    if (soubor.stav == Soubor::Stav::Precten && t.size() < kRadkuTabulky)
        p.pridej(std::to_string(kRadkuTabulky - t.size()) + " rows missing read as \"---,0;0\"");
    // Callers get exactly three rows whatever the file held, none at all included.
    t.resize(kRadkuTabulky, kVychoziRadek);
    p.ohlas();
    return t;
}

// The file is rewritten from the table passed in and not read again, so a stale table would erase
// newer rows. The caller's table stays as it was; the updated one is the result.
TabulkaRekordu zapisRekordy(int k, int g, const TabulkaRekordu& table, const ZaznamHrace& player,
                            int score) {
    // A score of 0 would tie with the default rows and push one out, so it is refused along with
    // negative ones.
    if (score <= 0) return table;
    TabulkaRekordu t = table;
    t.resize(kRadkuTabulky, kVychoziRadek);
    // Counts the rows strictly above the score, so a tie goes to the newcomer: 30 added to 50, 30,
    // 10 lands at place 1 and gives 50, 30 (new), 30, with the 10 cut off by the resize. At place
    // 3 the score beats nothing and the file is not touched.
    size_t misto = 0;
    while (misto < t.size() && t[misto].cas > score) ++misto;
    if (misto == t.size()) return table;
    const RadekRekordu novy{avatarUpravJmeno(player.jmeno), score, std::to_string(player.hlava)};
    t.insert(t.begin() + long(misto), novy);
    t.resize(kRadkuTabulky);
    zapis(souborTabulky(k, g), radkyTabulky(t));
    return t;
}

void resetTabulku(int k, int g) { zapis(souborTabulky(k, g), radkyTabulky(vychoziTabulka())); }

// The tables read are discarded; the call is made to create missing files and report damaged ones.
void zjistiRekordy() {
    for (int k = 1; k <= kKategorii; ++k)
        for (const auto& game : installedGames())
            if (game.keepsRecords) nactiTabulku(k, game.number);
}

// Overwrites without asking or reading, so any confirmation has to come before the call.
void resetRekordy() {
    for (int k = 1; k <= kKategorii; ++k)
        for (const auto& game : installedGames())
            if (game.keepsRecords) resetTabulku(k, game.number);
}

// ---------------- players ----------------

ZaznamHrace vyberHrace(int p) {
    const std::string file = souborHrace(p);
    const auto soubor = nacti(file);
    if (soubor.stav == Soubor::Stav::Chybi) return vynulujHrace(p);
    if (soubor.stav == Soubor::Stav::Nedostupny) return vychoziHrac(p);
    // The last line counts.
    const std::string* posledni = nullptr;
    // The pointer aims into soubor.radky, which stays unchanged until the function returns.
    for (const auto& line : soubor.radky)
        if (!line.empty()) posledni = &line;
    Poskozeni poskozeni(file);
    if (!posledni) {
        poskozeni.pridej("no player line, the default player is used");
        poskozeni.ohlas();
        return vychoziHrac(p);
    }
    const ZaznamHrace h = ctiRadekHrace(*posledni, poskozeni);
    poskozeni.ohlas();
    return h;
}

ZaznamHrace vynulujHrace(int p) {
    const ZaznamHrace h = vychoziHrac(p);
    if (platnySlot(p)) zapis(souborHrace(p), {radekHrace(h)});
    return h;
}

// Part numbers are stored unchecked; ctiRadekHrace applies the ranges at the next read. The
// returned record holds the cleaned name, which may differ from the one passed in.
ZaznamHrace zapisHrace(int p, const std::string& jmeno, int hlava, int telo, int nohy) {
    const ZaznamHrace h{avatarUpravJmeno(jmeno), hlava, telo, nohy};
    // The guest (slot 6) is never stored.
    if (platnySlot(p)) zapis(souborHrace(p), {radekHrace(h)});
    else plat::print("player slot " + std::to_string(p) + " is not stored");
    return h;
}

// As in zjistiRekordy, the results are dropped and missing files of the five slots get created.
void zjistiHrace() {
    for (int p = 1; p <= kSlotu; ++p) vyberHrace(p);
}

}  // namespace wordnauts
