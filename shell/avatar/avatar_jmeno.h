// The rules of a player's name, as it is typed into the avatar builder's field and as it is
// read from the player and records files.
#pragma once

#include <string>

namespace wordnauts {

constexpr size_t avatarDelkaJmena = 10;  // bytes

// The name without the characters that separate the fields of the player and records lines
// (",", ";", "#"), without line breaks and other control characters and without bytes that
// are no UTF-8 character, so every stored name reads back as typed and shows as text.
std::string avatarBezOddelovacu(const std::string& text);
// The longest start of text of at most maxBytes bytes that ends on a character boundary of
// UTF-8, so no character is cut in two.
std::string avatarZkratJmeno(const std::string& text, size_t maxBytes = avatarDelkaJmena);
// Both rules: what the field keeps of a typed text.
std::string avatarUpravJmeno(const std::string& text);

}  // namespace wordnauts
