/*
 * Builds and refreshes rows of digit counters kept in three parallel vectors: the counter, its
 * text and the digit shown share an index. postav() must come before aktualizuj(), which does
 * nothing while there are no counters. SkoreCitac splits a score with cifrySkore() and hands the
 * digits to its FlipCitace.
 */
#include "games/frame/citace.h"

#include <string>

namespace wordnauts {

namespace {

constexpr int kObrazku = 8;
constexpr double kCitacW = 50, kCitacH = 48;
const plat::Color kBila{1, 1, 1, 1};

std::vector<plat::FramePicture> obrazkyCitace() {
    std::vector<plat::FramePicture> f;
    for (int i = 1; i <= kObrazku; ++i) f.push_back({"hra4Citac" + std::to_string(i) + ".png", kCitacW, kCitacH});
    return f;
}

}  // namespace

// 507 gives 5, then (507 - 500) / 10 = 0, then 7. From 1000 up the first value has more than one
// digit.
std::array<int, 3> cifrySkore(int s) {
    const int stovky = s / 100;
    const int desitky = (s - 100 * stovky) / 10;
    const int jednotky = (s % 100) % 10;
    return {stovky, desitky, jednotky};
}

void FlipCitace::postav(const plat::GroupPtr& group, const std::vector<MistoCitace>& mista,
                        double meritko, double velikostCifry, const std::vector<int>& cifry) {
    // Lets go of an earlier build so that the indexes start at 0 again; it does not take the old
    // objects out of their group.
    zahod();
    for (const auto& m : mista) {
        auto c = plat::newFrameAnim(group, obrazkyCitace());
        c->xScale = c->yScale = meritko;
        c->x = m.x;
        c->y = m.y;
        c->showFrame(1);
        citace_.push_back(c);
    }
    for (size_t i = 0; i < citace_.size(); ++i) {
        const int cifra = i < cifry.size() ? cifry[i] : 0;
        auto t = plat::newText(group, std::to_string(cifra), 0, 0, plat::Font::Bold, velikostCifry, kBila);
        t->setReferencePoint(plat::RefPoint::TopCenter);
        const auto& c = *citace_[i];
        t->x = c.x + c.contentWidth() / 2;
        // Half the spare height goes above the text: a counter at y 10, 48 high, with a text 30
        // high gives 10 + 9 = 19.
        t->y = c.y + (c.contentHeight() - t->contentHeight()) / 2;
        texty_.push_back(t);
        zobrazene_.push_back(cifra);
    }
}

void FlipCitace::aktualizuj(const std::vector<int>& cifry) {
    // Stops at the shorter list: surplus digits are ignored and counters without a digit stay as
    // they are.
    for (size_t i = 0; i < citace_.size() && i < cifry.size(); ++i) {
        if (cifry[i] == zobrazene_[i]) continue;
        zobrazene_[i] = cifry[i];
        texty_[i]->setText(std::to_string(cifry[i]));
        citace_[i]->playForward();
    }
}

void FlipCitace::zahod() {
    citace_.clear();
    texty_.clear();
    zobrazene_.clear();
}

void SkoreCitac::postav(const plat::GroupPtr& group, const std::array<MistoCitace, 3>& mista,
                        double meritko, double velikostCifry, int skore) {
    const auto c = cifrySkore(skore);
    citace_.postav(group, {mista.begin(), mista.end()}, meritko, velikostCifry, {c.begin(), c.end()});
    zobrazene_ = skore;
}

void SkoreCitac::aktualizuj(int skore) {
    const auto c = cifrySkore(skore);
    citace_.aktualizuj({c.begin(), c.end()});
    zobrazene_ = skore;
}

}  // namespace wordnauts
