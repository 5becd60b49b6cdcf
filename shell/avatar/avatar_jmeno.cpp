#include "shell/avatar/avatar_jmeno.h"

#include <algorithm>
#include <string_view>

namespace wordnauts {

namespace {

constexpr std::string_view kZakazane = ",;#\n\r";

bool pokracovaciBajt(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string avatarBezOddelovacu(const std::string& text) {
    std::string out;
    std::copy_if(text.begin(), text.end(), std::back_inserter(out),
                 [](char c) { return kZakazane.find(c) == std::string_view::npos; });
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
