// The words of a game: letter case, the draw without repeats and text that fits its card.
#pragma once

#include <string>
#include <vector>

#include "games/frame/ramec_hodnoty.h"
#include "platform/platform.h"

namespace wordnauts {

// Letter-case setting 1 capitals, 2 lower case (the word "I" stays unless vseMale), any other
// value as stored.
std::string upravPismena(const std::string& slovo, int nastaveniPismen, bool vseMale = false);
// The same with the current setting and the game's own rule.
std::string pismenaHry(const std::string& slovo, const HraRamec& hra);

// The draw test: true when candidate (1-based index into aktivniSlova) must be refused.
bool hra1ZkontrolujPouzite(int candidate, const std::vector<int>& chosen);

// How many indices a draw of this game can surely take from the pool, whatever it picks first.
size_t kapacitaLosovani(const std::vector<std::string>& pool, bool pravidloTrojice);
// Repeats entries from the first on until a draw of pocet indices is sure to complete; an
// empty pool stays empty. Returns false when the pool is empty.
bool doplnZasobnik(std::vector<std::string>& pool, size_t pocet, bool pravidloTrojice);
// Draws pocet distinct indices (1-based) of aktivniSlova with hra1ZkontrolujPouzite. The pool
// must be able to supply them (doplnZasobnik).
std::vector<int> vylosujIndexy(size_t pocet);

// Shrinks the text by one point at a time while it is wider than maxW; never below 1 point.
void zmensiNaSirku(plat::Text& text, double maxW);

}  // namespace wordnauts
