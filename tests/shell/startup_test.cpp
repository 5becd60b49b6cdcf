// Loading the main module: the display groups in drawing order, the load values, main().
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "games/registry.h"
#include "shell/app_main.h"
#include "shell/game_hooks.h"
#include "shell/bursts.h"
#include "shell/screens.h"
#include "shell/slova.h"
#include "shell/state.h"
#include "shell_support.h"
#include "support/file_bytes.h"

namespace wordnauts::testing {
namespace {

namespace fs = std::filesystem;

// Colour channels run from 0 to 255 and alpha is left out. The defaulted comparison is exact, with
// no tolerance, so the tests draw in colours whose channels are all 0 or 255.
struct Pixel {
    int r, g, b;
    bool operator==(const Pixel&) const = default;
};
constexpr Pixel kRed{255, 0, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

// Lets a failed EXPECT_EQ print the colour as numbers. It has to stay in the namespace of Pixel,
// where GoogleTest finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& os, const Pixel& p) {
    return os << "(" << p.r << "," << p.g << "," << p.b << ")";
}

// A screenshot read back, addressed in layout units.
class Screenshot {
public:
    // Goes through a PNG in the temporary folder, named by process id so that parallel test
    // processes do not collide, and removed once loaded. If loading fails, s_ stays null, so
    // callers check ok() before at().
    explicit Screenshot(const plat::Harness& h) {
        const auto path = fs::temp_directory_path() / ("wordnauts-shot-" + std::to_string(::getpid()) + ".png");
        EXPECT_TRUE(h.screenshot(path.string()));
        SDL_Surface* raw = IMG_Load(path.string().c_str());
        fs::remove(path);
        if (raw) {
            // Converts whatever format the PNG loads in to four bytes per pixel in the order r, g,
            // b, a, which at() relies on.
            s_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Screenshot() { SDL_FreeSurface(s_); }
    bool ok() const { return s_ != nullptr; }
    Pixel at(double x, double y) const {
        // Scales layout units to the screenshot's real size: in a picture half as wide as the
        // layout, x = 1000 reads pixel column 500. x and y must lie inside the layout, since
        // nothing here clamps them.
        const int px = int(x * s_->w / plat::kLayoutWidth), py = int(y * s_->h / plat::kLayoutHeight);
        // Rows are pitch bytes apart, which can be more than w * 4, so the row offset must not be
        // worked out from the width.
        const auto* p = static_cast<const Uint8*>(s_->pixels) + py * s_->pitch + px * 4;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* s_ = nullptr;
};

std::shared_ptr<plat::Shape> rect(const plat::GroupPtr& g, double x, double y, double w, double h,
                                  Pixel c) {
    auto r = plat::newRect(g, x, y, w, h);
    // Fills take fractions from 0 to 1, so 255 becomes 1.0.
    r->fill = {c.r / 255.0, c.g / 255.0, c.b / 255.0, 1};
    return r;
}

// A spot of its own for group n (1-based), clear of the others.
std::pair<double, double> spot(int n) { return {40.0 + (n % 14) * 68, 40.0 + (n / 14) * 130}; }

// Adds no set-up, because the tests differ in what they need: some only load the module, others
// run main(), and one must write a settings file before that.
class StartupTest : public ShellTest {};

TEST_F(StartupTest, GroupsAreMadeOnceInDrawingOrder) {
    startModule();
    const auto groups = vsechnySkupiny();
    // The shell's 24 groups and the installed games' own.
    size_t count = 24;
    // Only a game's groups with below set add to the count; a game without such entries adds
    // nothing.
    for (const auto& game : installedGames())
        for (const auto& group : game.groups) count += group.below ? 1 : 0;
    ASSERT_EQ(groups.size(), count);
    const auto stage = plat::stage();
    // Child i of the stage must be entry i of the list, so the positions compared below stand for
    // drawing order, index 0 lowest.
    ASSERT_EQ(stage->numChildren(), count);
    for (size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(stage->child(i), groups[i]) << i;
        EXPECT_EQ(groups[i]->numChildren(), 0u) << i;
    }
    const auto at = [&](const plat::GroupPtr& grp) { return std::find(groups.begin(), groups.end(), grp) - groups.begin(); };
    EXPECT_EQ(groups.front(), g.scena);
    EXPECT_LT(at(g.ovladani), at(g.alieny));
    EXPECT_LT(at(g.alieny), at(g.mainBanner));
    EXPECT_LT(at(g.mainBanner), at(g.dialog));
    EXPECT_LT(at(g.dialog), at(g.hryHorni));
    EXPECT_EQ(groups[groups.size() - 2], g.splashGroup);
    EXPECT_EQ(groups.back(), g.introAnimGroup);

    // A touch reaches the groups topmost first: the drawing order seen from above.
    std::vector<int> reached;
    for (size_t i = 0; i < groups.size(); ++i) {
        auto r = plat::newRect(groups[i], 0, 0, 1024, 600);
        // Each group gets a full-size rectangle, so one tap hits them all. Returning false leaves
        // the touch unhandled and lets it go on to the group below; only Began is recorded, so a
        // tap counts once per group.
        r->setTouchListener([&reached, n = int(i) + 1](plat::TouchEvent& e) {
            if (e.phase == plat::Phase::Began) reached.push_back(n);
            return false;
        });
    }
    h->tap(512, 300);
    ASSERT_EQ(reached.size(), count);
    // Listener numbers start at 1, so with 24 groups the tap must record 24 first and 1 last.
    for (int i = 0; i < int(count); ++i) EXPECT_EQ(reached[size_t(i)], int(count) - i);
}

TEST_F(StartupTest, ScenaDrawsBelowEveryGroupAndTheSplashAboveAllButTheIntro) {
    startModule();
    const auto groups = vsechnySkupiny();
    rect(g.scena, 0, 0, 1024, 600, kRed);
    for (int n = 2; n <= int(groups.size()); ++n) {
        // Group 2 lands at (176, 40) and group 14 starts the next row at (40, 170). No square
        // reaches past x = 944, so the point (1000, 590) shows only full-size rectangles.
        const auto [x, y] = spot(n);
        rect(groups[size_t(n - 1)], x, y, 20, 20, kBlue);
    }
    h->advance(20);
    {
        Screenshot shot(*h);
        ASSERT_TRUE(shot.ok());
        EXPECT_EQ(shot.at(1000, 590), kRed);
        for (int n = 2; n <= int(groups.size()); ++n) {
            const auto [x, y] = spot(n);
            EXPECT_EQ(shot.at(x + 10, y + 10), kBlue) << "group " << n;
        }
    }
    auto splash = rect(g.splashGroup, 0, 0, 1024, 600, kWhite);
    // Index 0 puts the white sheet under the splash group's blue square, which therefore stays
    // visible.
    g.splashGroup->insertAt(0, splash);  // below the group's own spot
    h->advance(20);
    Screenshot shot(*h);
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.at(1000, 590), kWhite);
    const int count = int(groups.size());
    // Stops before the last two groups: with 24, numbers 2 to 22 must be covered in white, 23 is
    // the splash group itself and 24 the intro group, checked separately below.
    for (int n = 2; n <= count - 2; ++n) {
        const auto [x, y] = spot(n);
        EXPECT_EQ(shot.at(x + 10, y + 10), kWhite) << "group " << n;
    }
    const auto [ix, iy] = spot(count);
    EXPECT_EQ(shot.at(ix + 10, iy + 10), kBlue);
}

TEST_F(StartupTest, LoadingAgainGivesAFreshModule) {
    startModule();
    const auto firstScena = g.scena;
    // Each value set here differs from the one expected after loading, so anything carried over
    // into the second module fails a check.
    zakaz = true;
    levely = {0, 0, 1, 1, 0, 0};
    aktualniHrac = 6;
    aktualniHra = 3;
    kategorieRekordu = 4;
    verzeZvuku = 2;
    prvniNavsteva = {false, false, false};
    pocitadlo = 9;
    tabulka = {{"Ann", 5, "1"}};
    aktivniSlova = {"And"};
    seznamSlov.pridejKategorii(1)[0]->aktivni = false;
    volnyKanal = 7;

    newEngine();
    startModule();
    EXPECT_NE(g.scena, firstScena);
    EXPECT_EQ(plat::stage()->numChildren(), vsechnySkupiny().size());
    // Unset is a state of its own here, distinct from false.
    EXPECT_FALSE(zakaz.has_value());
    EXPECT_EQ(levely, (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(aktualniHrac, 0);
    EXPECT_EQ(aktualniHra, 0);
    EXPECT_EQ(kategorieRekordu, 0);
    EXPECT_EQ(verzeZvuku, 1);
    EXPECT_EQ(prvniNavsteva, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(pocitadlo, 0);
    EXPECT_TRUE(tabulka.empty());
    EXPECT_TRUE(aktivniSlova.empty());
    EXPECT_EQ(seznamSlov.pridejKategorii(1)[0]->aktivni, std::optional<bool>(true));
    EXPECT_EQ(volnyKanal, 0);
    EXPECT_FALSE(hudbaPlaying.has_value());
    EXPECT_TRUE(nastaveni.hodnoty.empty());
    // Channels 1 to 3 are the fixed ones for music, speech and effects, so free sounds must land
    // above 3.
    EXPECT_EQ(plat::reservedChannels(), 3);
    EXPECT_EQ(abeceda.radky().size(), 27u);
}

TEST_F(StartupTest, MainRunsItsStepsBeforeTheIntro) {
    startApp();
    EXPECT_EQ(console("environment: " + plat::environmentName()).size(), 1u);
    EXPECT_EQ(readDoc("settings.dat"), "T\nT\n2\n60");
    // The setting is on but no music runs yet. The flag must be false and not unset, because
    // spustHudbu starts nothing while it is unset.
    EXPECT_EQ(hudbaPlaying, std::optional<bool>(false));
    EXPECT_TRUE(nastaveni.hudba());
    // The start-up burst made the star type and emitter E0, far off the screen, quietly.
    EXPECT_EQ(pocitadlo, 1);
    EXPECT_TRUE(plat::particles::typeExists("Test1"));
    EXPECT_TRUE(plat::particles::emitterExists("E0"));
    EXPECT_TRUE(console("particles:").empty());
    // The per-frame update moves the stars on and ends the burst.
    h->advance(300);
    const auto stars = plat::particles::liveParticles();
    // Without this check an empty list would let the loop below pass without testing a star.
    ASSERT_FALSE(stars.empty());
    for (const auto& s : stars) EXPECT_LT(s.x, -800);
    h->advance(2500);
    // 2800 ms after the start the emitter is gone, while its type stays registered.
    EXPECT_FALSE(plat::particles::emitterExists("E0"));
    EXPECT_TRUE(plat::particles::typeExists("Test1"));
}

TEST_F(StartupTest, StoredSettingsAreReadAtStart) {
    // All four values differ from the defaults T, T, 2 and 60, so falling back to defaults cannot
    // pass. The lines hold effects, music, pismena and cas, in that order.
    writeDoc("settings.dat", "F\nF\n1\n30");
    startApp();
    EXPECT_FALSE(nastaveni.efekty());
    EXPECT_FALSE(nastaveni.hudba());
    EXPECT_EQ(nastaveni.pismena(), 1);
    EXPECT_EQ(nastaveni.cas(), 30);
    EXPECT_EQ(readDoc("settings.dat"), "F\nF\n1\n30");
}

TEST_F(StartupTest, ErrorsInCallbacksGetThePlatformsDefault) {
    startModule();
    bool later = false;
    // The throwing timer fires first, at 10 ms; the one at 50 ms shows that the error neither ends
    // the run nor stops later timers.
    plat::timerStart(10, [](const plat::TimerEvent&) { throw std::runtime_error("boom in a timer"); });
    plat::timerStart(50, [&later](const plat::TimerEvent&) { later = true; });
    h->advance(100);
    EXPECT_FALSE(console("boom in a timer").empty());
    EXPECT_TRUE(later);
}

TEST_F(StartupTest, EveryGameHasItsRowWithItsRoutines) {
    startModule();
    ASSERT_FALSE(installedGames().empty());
    int highest = 0;
    for (const auto& game : installedGames()) {
        // Compares addresses: if two rows shared a number, the lookup could return only one of
        // them and the other would fail here.
        EXPECT_EQ(installedGame(game.number), &game) << "two rows for game " << game.number;
        EXPECT_TRUE(game.start && game.cleanUp && game.reset) << game.number;
        highest = std::max(highest, game.number);
    }
    EXPECT_NE(installedGame(1), nullptr);
    EXPECT_EQ(installedGame(0), nullptr);
    EXPECT_EQ(installedGame(highest + 1), nullptr);
}

// Runs the built program as a process of its own, without the fixture, so its command line, exit
// code and files are tested too.
TEST(AppBinary, ScriptedHeadlessRunLeavesDefaultSettings) {
    const fs::path bin = fs::path(WORDNAUTS_BINARY_DIR) / "wordnauts";
    ASSERT_TRUE(fs::exists(bin)) << bin;
    const fs::path dir = fs::temp_directory_path() / ("wordnauts-run-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "docs");
    std::ofstream(dir / "run.txt") << "wait 1000\n";
    const std::string cmd = bin.string() + " --headless --script " + (dir / "run.txt").string() +
                            " --run-for 20000 --documents " +
                            (dir / "docs").string() + " --caches " + (dir / "caches").string() +
                            " > " + (dir / "out.txt").string() + " 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    const std::string text = fileBytes(dir / "out.txt");
    EXPECT_NE(text.find("environment: simulator"), std::string::npos) << text;
    EXPECT_EQ(fileBytes(dir / "docs" / "settings.dat"), "T\nT\n2\n60");
    fs::remove_all(dir);
}

// The game makes no network request, so it loads no network or TLS library: only the
// promotion program links them.
TEST(AppBinary, LinksNoNetworkOrTlsLibrary) {
    // Returns what ldd prints, which includes libraries pulled in indirectly, or an empty string
    // if the command fails.
    auto libraries = [](const fs::path& bin) {
        const fs::path out = fs::temp_directory_path() / ("wordnauts-ldd-" + std::to_string(::getpid()));
        const std::string cmd = "ldd " + bin.string() + " > " + out.string() + " 2>&1";
        const int code = std::system(cmd.c_str());
        std::string text = fileBytes(out);
        fs::remove(out);
        return code == 0 ? text : std::string();
    };
    const fs::path game = fs::path(WORDNAUTS_BINARY_DIR) / "wordnauts";
    const fs::path promo = fs::path(WORDNAUTS_BINARY_DIR) / "wordnauts-promo";
    ASSERT_TRUE(fs::exists(game)) << game;
    const std::string linked = libraries(game);
    // An empty answer would pass every absence check below, so a library that must be there is
    // looked for first.
    ASSERT_NE(linked.find("libSDL2"), std::string::npos) << linked;  // ldd answered
    for (const char* lib : {"libcurl", "libssl", "libcrypto", "libgnutls", "libnghttp2"})
        EXPECT_EQ(linked.find(lib), std::string::npos) << lib << " in\n" << linked;
    // The promotion program is checked only where it has been built. Finding libcurl there shows
    // that this method does detect a linked network library.
    if (fs::exists(promo)) {
        EXPECT_NE(libraries(promo).find("libcurl"), std::string::npos);
    }
}

}  // namespace
}  // namespace wordnauts::testing
