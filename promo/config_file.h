// "config.dat" as text, and the checks that stand between its text and a path or a URL.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wordnauts::promo {

// One promoted app, fields in the order of an entry line.
struct PolozkaReklamy {
    std::string itemAddress;  // path of its picture under the server's prefix
    std::string itemLink;     // store link
    std::string itemCURL;     // its code, which is its URL scheme
    std::string itemName;     // file name of the cached picture
    bool operator==(const PolozkaReklamy&) const = default;
};

struct ConfigData {
    std::optional<double> typZobrazeni, pravdepodobnost;
    std::string hotAddress, hotLink, hotCURL, hotName;
    std::vector<PolozkaReklamy> items;
};

// Lines end at a line feed only; nothing else is trimmed (a carriage return stays).
ConfigData parseConfigText(const std::string& text);
// A number with white space around it allowed; anything else gives none.
std::optional<double> parseNumberLine(const std::string& line);
// address "," link ";" code "@" name, each cut at the first of its separator in the line; none
// when a separator is missing.
std::optional<PolozkaReklamy> parseEntryLine(const std::string& line);

// A letter, then letters, digits, "+", "-" or "." (a URL scheme with nothing else in it).
bool isPlainScheme(const std::string& s);
// A plain scheme of an app, at most kMaxAppSchemeLength long: never one that opens a page, a
// file or code (file, javascript, data, http, https and the like), whatever its case.
inline constexpr size_t kMaxAppSchemeLength = 64;
bool isAppScheme(const std::string& s);
// An http or https link with a host and no control character, space or non-ASCII byte.
inline constexpr size_t kMaxStoreLinkLength = 2048;
bool isStoreLink(const std::string& link);
// A control character anywhere but a final carriage return (which a CR LF file leaves).
bool hasControlCharacter(const std::string& s);
// A picture's path from the configuration: no ".." segment and no control character.
bool isSafePicturePath(const std::string& path);
// Every byte but unreserved ones and "/" as %XX, so a path from outside stays one path.
std::string percentEncodePath(const std::string& path);

}  // namespace wordnauts::promo
