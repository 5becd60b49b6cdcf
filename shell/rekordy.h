// Stored files: settings, active words, players and records.
#pragma once

#include <string>
#include <vector>

#include "shell/state.h"

namespace wordnauts {

void zjistiNastaveni();
void ulozNastaveni();
void zjistiSlova(int k);
void ulozSlova(int k);

TabulkaRekordu nactiTabulku(int k, int g);
TabulkaRekordu zapisRekordy(int k, int g, const TabulkaRekordu& table, const ZaznamHrace& player,
                            int score);
void resetTabulku(int k, int g);
void zjistiRekordy();
void resetRekordy();

ZaznamHrace vyberHrace(int p);
ZaznamHrace vynulujHrace(int p);
// values: name, head, body, legs
ZaznamHrace zapisHrace(int p, const std::string& jmeno, int hlava, int telo, int nohy);
void zjistiHrace();

}  // namespace wordnauts
