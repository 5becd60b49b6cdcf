// The built-in word list, the letter table, the word pool and the spoken-word names.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/state.h"

namespace wordnauts {

struct ZaznamSlova {
    std::string slovo;
    int kategorie = 0;
    std::optional<bool> aktivni = true;  // in play only when exactly true
};

class DatabazeSlov {
public:
    DatabazeSlov();  // the built-in rows
    std::vector<ZaznamSlova*> pridejKategorii(int k);
    std::vector<ZaznamSlova*> pridejKategoriiPipes(int k);
    void zapisAktivni(int k, const std::vector<HodnotaRadku>& flags);
    bool zjistiSlovo(const std::string& text) const;
    const std::vector<ZaznamSlova>& vsechna() const { return rows_; }

private:
    std::vector<ZaznamSlova> rows_;
};

struct ZaznamPismena {
    std::string nazev;
    std::string zvuk;
};

class TabulkaPismen {
public:
    TabulkaPismen();
    std::optional<std::string> najdiZvuk(const std::string& letter) const;
    const std::vector<ZaznamPismena>& radky() const { return rows_; }

private:
    std::vector<ZaznamPismena> rows_;
};

extern DatabazeSlov seznamSlov;
extern TabulkaPismen abeceda;

bool testZnaku(const std::string& word);
void globalPridejSlova();
int vyberVerziZvuku();
// "aa0" + version + "_" + lower-cased word + ".mp3"; takes the next voice version.
std::string zvukSlova(const std::string& word);

// The built-in rows: category and word, in list order.
struct SlovoRadek {
    int kategorie;
    const char* slovo;
};
const std::vector<SlovoRadek>& vestaveneSlova();

}  // namespace wordnauts
