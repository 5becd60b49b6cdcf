#include "shell/avatar/avatar_jmeno.h"

#include <string_view>

namespace wordnauts {

namespace {

constexpr std::string_view kOddelovace = ",;#";

bool pokracovaciBajt(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Bytes of the well-formed UTF-8 character at text[i], or 0 when none starts there.
size_t delkaZnaku(const std::string& text, size_t i) {
    const auto b = static_cast<unsigned char>(text[i]);
    const size_t n = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3
                   : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    if (n == 0 || i + n > text.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if (!pokracovaciBajt(text[i + k])) return 0;
    return n;
}

}  // namespace

std::string avatarBezOddelovacu(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const size_t n = delkaZnaku(text, i);
        if (n == 0) {
            ++i;  // a byte of no character
            continue;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        const bool ridici = n == 1 && (c < 0x20 || c == 0x7F);  // line breaks among them
        if (!ridici && kOddelovace.find(char(c)) == std::string_view::npos)
            out.append(text, i, n);
        i += n;
    }
    return out;
}

std::string avatarZkratJmeno(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t cut = maxBytes;
    while (cut > 0 && pokracovaciBajt(text[cut])) --cut;  // text[cut] starts the first byte left out
    return text.substr(0, cut);
}

std::string avatarUpravJmeno(const std::string& text) {
    return avatarZkratJmeno(avatarBezOddelovacu(text));
}

}  // namespace wordnauts
