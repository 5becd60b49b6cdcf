// Where a dragged wheel lands: the speakers' boxes are tried in peg order, and the first one
// that still shows and holds the wheel's centre strictly inside its edges decides.
#pragma once

#include <string>
#include <vector>

#include "games/hra5/hra5_data.h"
#include "platform/platform.h"

namespace wordnauts {

// A speaker as a drop target: its box, whether it still shows (a mounted peg's speaker is
// hidden) and its peg's word as shown.
struct CilPadu {
    plat::Bounds box;
    bool viditelny = true;
    std::string slovo;
};

// The judgement's answer for a speaker of another word; a right drop answers its peg number.
constexpr int kJineSlovo = 20;

// The peg number (from 1) when the deciding speaker carries slovo, kJineSlovo when it carries
// another word, 0 when no showing speaker's box holds (x, y).
int vyhodnotPad(const std::vector<CilPadu>& cile, double x, double y, const std::string& slovo);

// The box a peg's speaker covers: from (sX - 50, sY - 74) to (sX + 62, sY + 38).
plat::Bounds reproBox(const ZaznamKola& k);

}  // namespace wordnauts
