/*
 * Turns the configuration text into a ConfigData and checks strings that go into a URL or a path.
 * parseConfigText cuts the text into lines and reads them by position, numbers through
 * parseNumberLine and entries through parseEntryLine. A line that can't be read leaves its value
 * unset or is skipped, and no other line moves up to take its place.
 */
#include "promo/config_file.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace wordnauts::promo {

namespace {

// A line feed at the very end adds no empty last line, but empty lines in between are kept, since
// the meaning of a line depends on its position: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t lf = text.find('\n', start);
        if (lf == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, lf - start));
        start = lf + 1;
    }
    return lines;
}

// The text from start to just before end; empty when end lies before start.
std::string part(const std::string& s, size_t start, size_t end) { return end > start ? s.substr(start, end - start) : ""; }

}  // namespace

std::optional<double> parseNumberLine(const std::string& line) {
    const char* ws = " \t\r\n\v\f";
    // The trimmed set includes the carriage return, so "2\r" from a file with CRLF line ends still
    // reads as 2.
    const auto b = line.find_first_not_of(ws);
    if (b == std::string::npos) return std::nullopt;
    const std::string t = line.substr(b, line.find_last_not_of(ws) - b + 1);
    // strtod also reads "inf" and "nan", which are no numbers here.
    for (char c : t)
        if (c == 'n' || c == 'N' || c == 'i' || c == 'I') return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // The number must fill the whole trimmed text, so "2x" gives none; "1e999" overflows to
    // infinity and gives none too.
    if (end != t.c_str() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Separators out of order don't fail, they give empty or odd fields: "a@b,c;d" has address "a@b",
// link "c", an empty code and the name "b,c;d".
std::optional<PolozkaReklamy> parseEntryLine(const std::string& line) {
    const size_t comma = line.find(','), semi = line.find(';'), at = line.find('@');
    if (comma == std::string::npos || semi == std::string::npos || at == std::string::npos) return std::nullopt;
    return PolozkaReklamy{part(line, 0, comma), part(line, comma + 1, semi), part(line, semi + 1, at),
                          line.substr(at + 1)};
}

ConfigData parseConfigText(const std::string& text) {
    ConfigData d;
    const auto lines = splitLines(text);
    if (lines.size() > 0) d.typZobrazeni = parseNumberLine(lines[0]);
    if (lines.size() > 1) d.pravdepodobnost = parseNumberLine(lines[1]);
    // An unreadable third line leaves the four featured fields empty, and the empty code later
    // makes the installed test be skipped.
    if (lines.size() > 2) {
        if (auto hot = parseEntryLine(lines[2])) {
            d.hotAddress = hot->itemAddress;
            d.hotLink = hot->itemLink;
            d.hotCURL = hot->itemCURL;
            d.hotName = hot->itemName;
        }
    }
    for (size_t i = 3; i < lines.size(); ++i)
        if (auto item = parseEntryLine(lines[i])) d.items.push_back(*item);
    return d;
}

bool isPlainScheme(const std::string& s) {
    if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
    // Bytes above 127 are refused on their own, because isalnum may accept them in some locales.
    for (unsigned char c : s)
        if (!(std::isalnum(c) || c == '+' || c == '-' || c == '.') || c > 127) return false;
    return true;
}

// Expects a path that is not encoded yet: a space becomes "%20" (high half 2, low half 0), and a
// "%" becomes "%25", so encoding twice changes the result.
std::string percentEncodePath(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if ((c < 128 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace wordnauts::promo
