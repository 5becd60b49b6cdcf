#include "games/hra5/hra5_pad.h"

#include "games/hra5/hra5_hodnoty.h"
#include "shell/state.h"

namespace wordnauts {

using namespace hra5hodnoty;

int vyhodnotPad(const std::vector<CilPadu>& cile, double x, double y, const std::string& slovo) {
    for (size_t i = 0; i < cile.size(); ++i) {
        const auto& c = cile[i];
        if (!c.viditelny) continue;
        // A centre on an edge is outside.
        if (!(c.box.xMin < x && x < c.box.xMax && c.box.yMin < y && y < c.box.yMax)) continue;
        // In an overlap the lower-numbered peg decides, right word or not.
        return c.slovo == slovo ? int(i) + 1 : kJineSlovo;
    }
    return 0;
}

plat::Bounds reproBox(const ZaznamKola& k) {
    const double x = k.sX + kReproDX, y = k.sY + kReproDY;
    return {x, y, x + kReproW * hra_konst, y + kReproH * hra_konst};
}

}  // namespace wordnauts
