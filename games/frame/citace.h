// Flip counters: one eight-picture counter per digit, each with its digit text on it; a
// refresh flips only the counters whose digit changed.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/platform.h"

namespace wordnauts {

// Hundreds, tens and units of 0..999, leading zeros kept.
std::array<int, 3> cifrySkore(int s);

struct MistoCitace {
    double x, y;
};

class FlipCitace {
public:
    // The counters go into group first, then their texts in the same order.
    void postav(const plat::GroupPtr& group, const std::vector<MistoCitace>& mista, double meritko,
                double velikostCifry, const std::vector<int>& cifry);
    // Flips the positions whose digit differs from the one shown.
    void aktualizuj(const std::vector<int>& cifry);
    void zahod();
    size_t pocet() const { return citace_.size(); }
    const plat::FrameAnim& citac(size_t i) const { return *citace_.at(i); }
    const plat::Text& text(size_t i) const { return *texty_.at(i); }

private:
    std::vector<std::shared_ptr<plat::FrameAnim>> citace_;
    std::vector<std::shared_ptr<plat::Text>> texty_;
    std::vector<int> zobrazene_;
};

// The usual three-digit score display: the shown score follows the score.
class SkoreCitac {
public:
    void postav(const plat::GroupPtr& group, const std::array<MistoCitace, 3>& mista,
                double meritko, double velikostCifry, int skore);
    void aktualizuj(int skore);
    int zobrazene() const { return zobrazene_; }
    const FlipCitace& citace() const { return citace_; }
    void zahod() { citace_.zahod(); }

private:
    FlipCitace citace_;
    int zobrazene_ = 0;
};

}  // namespace wordnauts
