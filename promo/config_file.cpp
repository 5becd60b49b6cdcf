/*
 * Turns the text of the configuration into numbers and entries, and offers separate checks for the
 * values in it. parseConfigText splits the text into lines and hands them by position to the
 * number and entry parsers, which answer with nothing when a line does not fit. The parsers do not
 * apply the checks: values arrive as written, so a caller has to run the matching check before
 * using one as a scheme, a link or a path. Nothing is kept between calls.
 */
#include "promo/config_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/files.h"

namespace wordnauts::promo {

namespace {

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The cast matters: where char is signed, bytes of 128 and up would be negative and count as below
// 0x20.
bool anyControl(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return isControl(static_cast<unsigned char>(c)); });
}

std::string lowerCase(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Schemes a browser or the desktop opens as pages, files or code rather than as an app.
constexpr std::array<const char*, 20> kWebSchemes = {
    "about", "blob",       "chrome", "data",     "file", "filesystem", "ftp",      "ftps",        "http", "https",
    "jar",   "javascript", "mailto", "resource", "sftp", "smb",        "vbscript", "view-source", "ws",   "wss",
};

// The text from start to just before end; empty when end lies before start.
std::string part(const std::string& s, size_t start, size_t end) { return end > start ? s.substr(start, end - start) : ""; }

}  // namespace

// The trimmed text must be used up entirely: " 1.5\r" gives 1.5, while "12abc" and a blank line
// give none. A value too large for a double, such as 1e999, comes back infinite and is refused as
// well.
std::optional<double> parseNumberLine(const std::string& line) {
    const char* ws = " \t\r\n\v\f";
    const auto b = line.find_first_not_of(ws);
    if (b == std::string::npos) return std::nullopt;
    const std::string t = line.substr(b, line.find_last_not_of(ws) - b + 1);
    // strtod also reads "inf" and "nan", which are no numbers here.
    for (char c : t)
        if (c == 'n' || c == 'N' || c == 'i' || c == 'I') return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<PolozkaReklamy> parseEntryLine(const std::string& line) {
    // The three searches are independent, each from the start of the line. A link may hold a
    // comma, since the first one has already ended the address, but a ";" or "@" inside it would
    // cut the entry in the wrong place.
    const size_t comma = line.find(','), semi = line.find(';'), at = line.find('@');
    if (comma == std::string::npos || semi == std::string::npos || at == std::string::npos) return std::nullopt;
    return PolozkaReklamy{part(line, 0, comma), part(line, comma + 1, semi), part(line, semi + 1, at),
                          line.substr(at + 1)};
}

ConfigData parseConfigText(const std::string& text) {
    ConfigData d;
    // The trailing carriage return of a CR LF file stays with the line's last part.
    const auto lines = plat::splitLines(text, plat::CarriageReturn::Keep);
    // Position decides the meaning: two numbers, the featured entry, then the items. A bad line
    // leaves its field unset or its item out without shifting the others.
    if (lines.size() > 0) d.typZobrazeni = parseNumberLine(lines[0]);
    if (lines.size() > 1) d.pravdepodobnost = parseNumberLine(lines[1]);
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
    // Starts again at the first character, so the limit of 127 holds there too, even under a
    // locale that counts higher bytes as letters.
    for (unsigned char c : s)
        if (!(std::isalnum(c) || c == '+' || c == '-' || c == '.') || c > 127) return false;
    return true;
}

bool isAppScheme(const std::string& s) {
    if (s.size() > kMaxAppSchemeLength || !isPlainScheme(s)) return false;
    const std::string lower = lowerCase(s);
    // Compared in lower case, so "JavaScript" is refused like "javascript". The size given for
    // kWebSchemes must match its entries: a spare element would be a null pointer, which cannot be
    // compared with a string.
    return std::none_of(kWebSchemes.begin(), kWebSchemes.end(), [&](const char* web) { return lower == web; });
}

bool isStoreLink(const std::string& link) {
    if (link.size() > kMaxStoreLinkLength) return false;
    const auto colon = link.find("://");
    if (colon == std::string::npos) return false;
    const std::string scheme = lowerCase(link.substr(0, colon));
    if (scheme != "http" && scheme != "https") return false;
    const std::string rest = link.substr(colon + 3);
    if (rest.empty() || rest[0] == '/') return false;  // a host comes first
    return std::none_of(rest.begin(), rest.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        // Many URL readers take a backslash for a slash, which would move the point where the host
        // ends.
        return isControl(b) || b == ' ' || b == '\\' || b > 127;
    });
}

bool hasControlCharacter(const std::string& s) {
    // Just one carriage return is forgiven, and only at the very end: it reaches an entry's name,
    // the last part of its line, in a CR LF file.
    const bool crlf = !s.empty() && s.back() == '\r';
    return anyControl(std::string_view(s).substr(0, s.size() - (crlf ? 1 : 0)));
}

bool isSafePicturePath(const std::string& path) {
    if (anyControl(path)) return false;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        const std::string segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Whole segments are compared: "pic/../x" is refused, while "a..b/x" passes.
        if (segment == "..") return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

std::string percentEncodePath(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that c >> 4 and c & 15 stay within 0 to 15 as indexes. A space (0x20) becomes
    // "%20", and "%" itself becomes "%25", so escapes already in the path are taken literally.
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
