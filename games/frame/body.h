// Points with a growing multiplier and the badge that flies to the score.
#pragma once

#include <functional>
#include <vector>

#include "games/frame/ramec_hodnoty.h"
#include "shell/screen.h"
#include "platform/platform.h"

namespace wordnauts {

// The badges' drops and flights of the game running, cancelled by its clean-up.
extern std::vector<plat::TransitionRef> multiTrans;

// The step after every point: 1, 2, 4, 5, then 5 for good.
int dalsiNasobitel(int multi);

struct Badge {
    const char* obrazek;
    double w, h;
};
// The badge of multiplier 1, 2, 4 or 5.
Badge badgeNasobitele(int multi);

class BodyHry {
public:
    using NaOdznak = std::function<void(const plat::ObjPtr&)>;

    void nuluj();  // score 0, multiplier 1
    int skore() const { return skore_; }
    int nasobitel() const { return multi_; }
    // A right answer: the score grows at once and the badge of the multiplier drops in;
    // poPadu gets the badge when it has landed (the game then calls presun). The multiplier
    // takes its next step.
    void pricti(ScreenLife& life, const HraRamec& hra, NaOdznak poPadu);
    // The badge flies to the game's landing point; poLetu gets it on arrival (the game then
    // removes it with zmiz and refreshes its display).
    static void presun(ScreenLife& life, const HraRamec& hra, const plat::ObjPtr& odznak,
                       NaOdznak poLetu);
    static void zmiz(const plat::ObjPtr& odznak) { odznak->removeSelf(); }
    void chyba() { multi_ = 1; }

private:
    int skore_ = 0;
    int multi_ = 1;
};

}  // namespace wordnauts
