#include "shell/rekordy.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/app.h"
#include "platform/files.h"
#include "shell/avatar/avatar_casti.h"
#include "shell/slova.h"

namespace wordnauts {

namespace {

constexpr auto kDocs = plat::Dir::Documents;
constexpr int kKategorii = 6, kHer = 5, kSlotu = 5, kRadkuTabulky = 3;

const std::string kNastaveni = "settings.dat";
const HodnotaRadku kVychoziNastaveni[] = {true, true, 2.0, 60.0};
const RadekRekordu kVychoziRadek{"---", 0, "0"};

std::string souborSlov(int k) { return "slova" + std::to_string(k) + ".dat"; }
std::string souborTabulky(int k, int g) {
    return "tab" + std::to_string(k) + "_" + std::to_string(g) + ".dat";
}
std::string souborHrace(int p) { return "hrac" + std::to_string(p) + ".dat"; }

void hlasPoskozeni(const std::string& file, const std::string& what) {
    plat::print(file + " is damaged: " + what);
}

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
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::get<double>(h));
    return ec == std::errc() ? std::string(buf, end) : "0";
}

std::optional<long long> celeCislo(std::string_view s) {
    long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

bool vypadaJakoCislo(std::string_view s) {
    size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
    size_t digits = 0, dots = 0;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') ++digits;
        else if (s[i] == '.' && dots++ == 0) continue;
        else return false;
    }
    return digits > 0;
}

// The line rule: "T" true, "F" false, a decimal number its value, anything else nothing.
std::optional<HodnotaRadku> hodnotaRadku(const std::string& line) {
    if (line == "T") return true;
    if (line == "F") return false;
    if (!vypadaJakoCislo(line)) return std::nullopt;
    double d = 0;
    std::from_chars(line.data(), line.data() + line.size(), d);
    return d;
}

std::optional<std::vector<std::string>> nactiRadky(const std::string& file) {
    return plat::readLines(file, kDocs);
}

// --- records lines: name "," score ";" head, split from the right so any name reads back ---

std::string radekTabulky(const RadekRekordu& r) {
    return r.jmeno + "," + std::to_string(r.cas) + ";" + r.postava;
}

// False when the line is damaged; the row then holds what could be read, 0 for the rest.
bool ctiRadekTabulky(const std::string& line, RadekRekordu& out) {
    out = {"", 0, "0"};
    const auto semi = line.rfind(';');
    const auto comma = line.rfind(',', semi == std::string::npos ? std::string::npos : semi);
    if (semi == std::string::npos || comma == std::string::npos) {
        out.jmeno = line.substr(0, std::min(line.find(','), line.find(';')));
        return false;
    }
    out.jmeno = line.substr(0, comma);
    out.postava = line.substr(semi + 1);
    const auto score = celeCislo(std::string_view(line).substr(comma + 1, semi - comma - 1));
    out.cas = score ? int(*score) : 0;
    return score.has_value();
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
    std::string jmeno = h.jmeno;
    for (auto& c : jmeno)
        if (c == '\n' || c == '\r') c = ' ';  // one record, one line
    return jmeno + "," + std::to_string(h.hlava) + ";" + std::to_string(h.telo) + "#" +
           std::to_string(h.nohy);
}

bool ctiRadekHrace(const std::string& line, ZaznamHrace& out) {
    out = {};
    const auto hash = line.rfind('#');
    const auto semi = hash == std::string::npos ? std::string::npos : line.rfind(';', hash);
    const auto comma = semi == std::string::npos ? std::string::npos : line.rfind(',', semi);
    if (comma == std::string::npos) {
        out.jmeno = line.substr(0, line.find(','));
        return false;
    }
    out.jmeno = line.substr(0, comma);
    const std::string_view v(line);
    const auto hlava = celeCislo(v.substr(comma + 1, semi - comma - 1));
    const auto telo = celeCislo(v.substr(semi + 1, hash - semi - 1));
    const auto nohy = celeCislo(v.substr(hash + 1));
    out.hlava = hlava ? int(*hlava) : 0;
    out.telo = telo ? int(*telo) : 0;
    out.nohy = nohy ? int(*nohy) : 0;
    return hlava && telo && nohy;
}

bool platnySlot(int p) { return p >= 1 && p <= kSlotu; }

}  // namespace

// ---------------- settings ----------------

void zjistiNastaveni() {
    nastaveni.hodnoty.clear();
    const auto lines = nactiRadky(kNastaveni);
    if (!lines) {
        nastaveni.hodnoty.assign(std::begin(kVychoziNastaveni), std::end(kVychoziNastaveni));
        ulozNastaveni();
        return;
    }
    // Each value must be of its kind (two flags, two numbers); a missing or unreadable one
    // takes its default instead of moving the later values up.
    bool poskozeny = lines->size() != std::size(kVychoziNastaveni);
    for (size_t i = 0; i < std::size(kVychoziNastaveni); ++i) {
        const auto& vychozi = kVychoziNastaveni[i];
        std::optional<HodnotaRadku> h;
        if (i < lines->size()) h = hodnotaRadku((*lines)[i]);
        if (h && h->index() == vychozi.index()) {
            nastaveni.hodnoty.push_back(*h);
        } else {
            nastaveni.hodnoty.push_back(vychozi);
            poskozeny = true;
        }
    }
    if (poskozeny) hlasPoskozeni(kNastaveni, "values missing or unreadable take their defaults");
}

void ulozNastaveni() {
    std::vector<std::string> lines;
    for (size_t i = 0; i < std::size(kVychoziNastaveni); ++i) {
        const HodnotaRadku& h = i < nastaveni.hodnoty.size() ? nastaveni.hodnoty[i]
                                                             : kVychoziNastaveni[i];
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
    const auto lines = nactiRadky(file);
    aktivniFlags.clear();
    if (!lines) {
        const size_t n = seznamSlov.pridejKategorii(k).size();
        aktivniFlags.assign(n, true);
        zapis(file, std::vector<std::string>(n, "T"));
        return;
    }
    size_t preskoceno = 0;
    for (const auto& line : *lines) {
        if (auto h = hodnotaRadku(line)) aktivniFlags.push_back(*h);
        else ++preskoceno;
    }
    if (preskoceno)
        hlasPoskozeni(file, std::to_string(preskoceno) + " lines that are no value skipped");
    seznamSlov.zapisAktivni(k, aktivniFlags);
}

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
    const auto lines = nactiRadky(file);
    if (!lines) {
        resetTabulku(k, g);
        return vychoziTabulka();
    }
    TabulkaRekordu t;
    bool poskozeny = false;
    for (const auto& line : *lines) {
        if (line.empty()) {
            poskozeny = true;
            continue;
        }
        RadekRekordu r;
        if (!ctiRadekTabulky(line, r)) poskozeny = true;
        // The head names a picture: 0 (none) or a number that has one.
        const auto hlava = celeCislo(r.postava);
        const long long platna = std::clamp<long long>(hlava.value_or(0), 0, avatarNejvetsiCast);
        if (!hlava || *hlava != platna) {
            hlasPoskozeni(file, "head \"" + r.postava + "\" has no picture, " +
                                    std::to_string(platna) + " is used");
            r.postava = std::to_string(platna);
        }
        t.push_back(std::move(r));
    }
    if (t.size() != kRadkuTabulky) poskozeny = true;
    t.resize(kRadkuTabulky, kVychoziRadek);
    if (poskozeny)
        hlasPoskozeni(file, "rows missing or unreadable read as default rows, scores as 0");
    return t;
}

TabulkaRekordu zapisRekordy(int k, int g, const TabulkaRekordu& table, const ZaznamHrace& player,
                            int score) {
    if (score <= 0) return table;
    TabulkaRekordu t = table;
    t.resize(kRadkuTabulky, kVychoziRadek);
    size_t misto = 0;
    while (misto < t.size() && t[misto].cas > score) ++misto;
    if (misto == t.size()) return table;
    const RadekRekordu novy{player.jmeno, score, std::to_string(player.hlava)};
    t.insert(t.begin() + long(misto), novy);
    t.resize(kRadkuTabulky);
    zapis(souborTabulky(k, g), radkyTabulky(t));
    return t;
}

void resetTabulku(int k, int g) { zapis(souborTabulky(k, g), radkyTabulky(vychoziTabulka())); }

void zjistiRekordy() {
    for (int k = 1; k <= kKategorii; ++k)
        for (int g = 1; g <= kHer; ++g) nactiTabulku(k, g);
}

void resetRekordy() {
    for (int k = 1; k <= kKategorii; ++k)
        for (int g = 1; g <= kHer; ++g) resetTabulku(k, g);
}

// ---------------- players ----------------

ZaznamHrace vyberHrace(int p) {
    const std::string file = souborHrace(p);
    const auto lines = nactiRadky(file);
    if (!lines) return vynulujHrace(p);
    // The last line counts.
    const std::string* posledni = nullptr;
    for (const auto& line : *lines)
        if (!line.empty()) posledni = &line;
    if (!posledni) {
        hlasPoskozeni(file, "no player line; the default player is used");
        return vychoziHrac(p);
    }
    ZaznamHrace h;
    if (!ctiRadekHrace(*posledni, h))
        hlasPoskozeni(file, "head, body or legs that are no number read as 0");
    return h;
}

ZaznamHrace vynulujHrace(int p) {
    const ZaznamHrace h = vychoziHrac(p);
    if (platnySlot(p)) zapis(souborHrace(p), {radekHrace(h)});
    return h;
}

ZaznamHrace zapisHrace(int p, const std::string& jmeno, int hlava, int telo, int nohy) {
    const ZaznamHrace h{jmeno, hlava, telo, nohy};
    // The guest (slot 6) is never stored.
    if (platnySlot(p)) zapis(souborHrace(p), {radekHrace(h)});
    else plat::print("player slot " + std::to_string(p) + " is not stored");
    return h;
}

void zjistiHrace() {
    for (int p = 1; p <= kSlotu; ++p) vyberHrace(p);
}

}  // namespace wordnauts
