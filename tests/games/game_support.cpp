/*
 * Drives a headless engine the way a child would and reads back what the child would see and hear.
 * The fixture's methods share the harness h: one group starts the module and a game inside
 * h->start, another taps, drags and advances the clock, and a third searches the engine's trace or
 * its live display groups. A test calls startModule first, since it installs the games and reads
 * the settings, and then launches a game directly or through the selection. What was spoken is
 * known only from trace lines, so helpers that ask about one step take a start time in
 * milliseconds, and a line stamped exactly at that time counts.
 */
#include "game_support.h"

#include <algorithm>

#include "games/hra1/hra1.h"
#include "games/registry.h"
#include "shell/app_main.h"
#include "shell/rekordy.h"
#include "shell/screens.h"
#include "shell/games_select/games_select.h"
#include "shell/state.h"
#include "support/documents.h"
#include "support/test_sounds.h"
#include "support/trace_queries.h"

namespace wordnauts::testing {

namespace {

// Both statics are built on the first call, so the folder is made once per process and shared by
// the tests that keep the default assetsFolder(). The lengths come from the constants the tests
// wait on, so a changed length moves both together.
const std::string& assetsDir() {
    static const TestSound sounds[] = {
        {"hra1_uvod.mp3", kUvodMs},  {"hra1_OK.mp3", kOkMs},         {"globalKO.mp3", kKoMs},
        {"bingo_win.mp3", kWinMs},   {"hra1_hudba.ogg", kHudbaMs},   {"button.mp3", 100},
        {"test_mluveni.mp3", kMluveniMs}, {"players_warning.mp3", kVarovaniMs},
        {"hra5_uvod.mp3", kHra5UvodMs},   {"hra5_konec.mp3", kHra5KonecMs},
        {"hra5_cvrcek.mp3", 400},          {"hra5_hudba.ogg", kHudbaMs},
        {"hra4_open.mp3", kHra4DvereMs},  {"hra4_sirena.mp3", kHra4SirenaMs},
        {"hra2_hudba.ogg", kHudbaMs},
    };
    static const std::string dir = soundsFolder("games-assets", sounds);
    return dir;
}

// The result is true in every case, so that findCard can return this call directly as its own
// "found".
bool centreOf(const plat::ObjPtr& o, double& x, double& y) {
    const auto b = o->contentBounds();
    x = (b.xMin + b.xMax) / 2;
    y = (b.yMin + b.yMax) / 2;
    return true;
}

// Walks the cards in child order and stops at the first whose text satisfies pred. A group below
// full alpha is passed over as well as a hidden one, so a card that is fading out cannot be tapped
// again. The text is lowered before pred sees it, so callers must compare with a lowered word.
// When nothing matches, x and y keep their old values.
template <class Pred>
bool findCard(Pred pred, double& x, double& y) {
    if (!hra1Karty) return false;
    for (const auto& card : hra1Karty->children()) {
        auto group = std::dynamic_pointer_cast<plat::Group>(card);
        if (!group || !group->isVisible || group->alpha < 1) continue;
        for (const auto& part : group->children()) {
            auto text = std::dynamic_pointer_cast<plat::Text>(part);
            if (text && pred(lowered(text->text()))) return centreOf(group, x, y);
        }
    }
    return false;
}

}  // namespace

std::string lowered(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

void GameTest::SetUp() {
    plat::Options opts;
    opts.headless = true;
    opts.seed = 11;
    opts.assetsDir = assetsFolder();
    h = std::make_unique<plat::Harness>(opts);
}

std::string GameTest::assetsFolder() const { return assetsDir(); }

void GameTest::TearDown() { h.reset(); }

void GameTest::startModule(const std::string& settings) {
    // Written before the engine step below, because zjistiNastaveni() reads the settings there.
    writeDoc("settings.dat", settings);
    h->start([] {
        installGames();
        pripravHlavniModul();
        zjistiNastaveni();
        hudbaPlaying = false;
    });
}

void GameTest::launch(int n) {
    h->start([n] {
        // A direct launch skips the selection, so the records category may still be 0; it becomes
        // 1 then, and a category already chosen is kept.
        if (kategorieRekordu == 0) kategorieRekordu = 1;
        vyberHru(n);
    });
}

void GameTest::launchAndListen() {
    launch(1);
    // The extra 100 ms lets the first word start after the introduction has ended.
    h->advance(kUvodMs + 100);
}

bool GameTest::openFromSelection(const GameLaunch& l) {
    h->start([l] {
        levely = l.categories;
        nastaveni.hodnoty.resize(4);
        // Index 2 holds the letter case, which is why the vector is given four entries before the
        // write.
        nastaveni.hodnoty[2] = double(l.letterCase);
        aktualniHrac = l.player;
        // Player 6 is the guest and has no head or other stored values, marked by -1; the launch's
        // name and head are ignored for it.
        udajeHrace = l.player == 6 ? ZaznamHrace{"Guest", -1, -1, -1} : ZaznamHrace{l.name, l.head, 1, 1};
        spustVyberHry();
    });
    const auto* tile = dlazdiceHry(l.game);
    if (!tile) return false;
    const auto b = tile->skupina->contentBounds();
    // Taken before the tap, so that a category line left by an earlier launch does not count as
    // this one.
    const double t = plat::nowMs();
    h->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    // The launcher names the records category as it hands the game its number.
    return h->advanceUntil(
        [&] {
            for (const auto& e : plat::traceEntries())
                if (e.timeMs >= t && e.text.rfind("console kategorie: ", 0) == 0) return true;
            return false;
        },
        10000);
}

bool GameTest::chooseGameOneAndListen() {
    GameLaunch l;
    l.player = aktualniHrac;
    l.name = udajeHrace.jmeno;
    l.head = udajeHrace.hlava;
    l.letterCase = nastaveni.pismena();
    if (!openFromSelection(l)) return false;
    // The sixteen cards are awaited before the word, which gives each stage its own limit: 10
    // seconds for the grid, then 5 for the introduction and the first word.
    const bool launched = h->advanceUntil([] { return hra1Karty->numChildren() == 16; }, 10000);
    return launched && h->advanceUntil([&] { return !lastSpokenWord().empty(); }, 5000);
}

// Collects each digit text with its left edge, sorts by that edge and joins the strings. Texts "2"
// at x 70, "0" at 10 and "1" at 40 become "012", which is returned as 12. A text with any other
// character is skipped whole, and one that only partly lies in the area is left out.
int GameTest::numberShownIn(const plat::GroupPtr& group, std::optional<plat::Rect> area) const {
    std::vector<std::pair<double, std::string>> digits;
    for (const auto& o : group->children()) {
        auto text = std::dynamic_pointer_cast<plat::Text>(o);
        if (!text || !text->isVisible || text->text().empty()) continue;
        if (area) {
            const auto b = text->contentBounds();
            if (b.xMin < area->x || b.yMin < area->y || b.xMax > area->x + area->w ||
                b.yMax > area->y + area->h)
                continue;
        }
        if (text->text().find_first_not_of("0123456789") != std::string::npos) continue;
        digits.emplace_back(text->contentBounds().xMin, text->text());
    }
    if (digits.empty()) return -1;
    std::sort(digits.begin(), digits.end());
    std::string all;
    for (const auto& d : digits) all += d.second;
    return std::stoi(all);
}

void GameTest::drag(double x0, double y0, double x1, double y1, int steps) {
    h->press(x0, y0);
    // Starts at 1 and ends at steps, so the last move lands exactly on the release point. From 0
    // to 60 in six steps the finger passes 10, 20, 30, 40, 50 and 60.
    for (int i = 1; i <= steps; ++i) h->move(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
    h->release(x1, y1);
}

std::string GameTest::recordsFile(int category, int game) const {
    return readDoc("tab" + std::to_string(category) + "_" + std::to_string(game) + ".dat");
}

// The loop runs to the end of the trace and overwrites word, so the latest match wins. For "sound
// start ch=2 file=aa02_the.mp3" the rest is "2_the.mp3", with the underscore at 1 and ".mp3" at 5,
// which leaves "the".
std::string GameTest::lastSpokenWord(double sinceMs) const {
    const std::string prefix = "sound start ch=2 file=aa0";
    std::string word;
    for (const auto& e : plat::traceEntries()) {
        if (e.timeMs < sinceMs || e.text.rfind(prefix, 0) != 0) continue;
        std::string f = e.text.substr(prefix.size());  // "2_the.mp3"
        const auto us = f.find('_');
        const auto dot = f.rfind(".mp3");
        if (us == std::string::npos || dot == std::string::npos) continue;
        word = f.substr(us + 1, dot - us - 1);
    }
    return word;
}

bool GameTest::cardCentre(const std::string& word, double& x, double& y) const {
    return findCard([&](const std::string& t) { return t == word; }, x, y);
}

bool GameTest::otherCardCentre(const std::string& word, double& x, double& y) const {
    return findCard([&](const std::string& t) { return t != word; }, x, y);
}

bool GameTest::tapSpokenCard() {
    double x = 0, y = 0;
    if (!cardCentre(lastSpokenWord(), x, y)) return false;
    h->tap(x, y);
    return true;
}

int GameTest::playToBingo(bool wrongFirst) {
    int right = 0;
    if (wrongFirst) {
        double x = 0, y = 0;
        if (otherCardCentre(lastSpokenWord(), x, y)) h->tap(x, y);
        // Lets the wrong-card sound run out before the right card is tapped.
        h->advance(kKoMs + 100);
    }
    // Sixteen cards allow at most sixteen right taps, so the loop ends even when no bar appears.
    // The wait after each tap outlasts the chime, giving the game time to speak the next word or
    // show the bar.
    while (!bingoBarShown() && right < 16) {
        if (!tapSpokenCard()) break;
        ++right;
        h->advance(kOkMs + 200);
    }
    return right;
}

bool GameTest::bingoBarShown() const {
    return !h->findPicture("hra1BingoH.png").empty() || !h->findPicture("hra1BingoV.png").empty();
}

bool GameTest::selectionOpened(double sinceMs) const {
    for (const auto& e : plat::traceEntries()) {
        if (e.timeMs < sinceMs) continue;
        // The game selection's first console line.
        if (e.text.rfind("console hrac: ", 0) == 0) return true;
    }
    return false;
}

int GameTest::soundStarts(int channel, const std::string& file, double sinceMs) const {
    // The full qualification is needed: inside the class the plain name finds this method first,
    // and the call would recurse without end.
    return wordnauts::testing::soundStarts(channel, file, sinceMs);
}

int GameTest::soundsWithPrefix(const std::string& prefix, double sinceMs) const {
    int n = 0;
    for (const auto& f : h->soundsStarted(sinceMs))
        if (f.rfind(prefix, 0) == 0) ++n;
    return n;
}

std::vector<std::string> GameTest::gameOneSounds(double sinceMs) const {
    // No prefix here begins another one, so a file is listed at most once and the result keeps the
    // order in which the sounds started.
    static const char* const kPrefixes[] = {"hra1", "aa0", "ok", "bingo", "globalKO", "mainAlien", "potlesk"};
    std::vector<std::string> out;
    for (const auto& f : h->soundsStarted(sinceMs))
        for (const char* p : kPrefixes)
            if (f.rfind(p, 0) == 0) out.push_back(f);
    return out;
}

std::string GameTest::readDoc(const std::string& name) const { return readDocument(*h, name); }

void GameTest::writeDoc(const std::string& name, const std::string& content) const {
    writeDocument(*h, name, content);
}

}  // namespace wordnauts::testing
