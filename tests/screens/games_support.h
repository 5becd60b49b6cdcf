// Drives the game selection headless over the build's assets, opened straight with a stored
// player or the guest.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/harness.h"
#include "platform/platform.h"
#include "games/registry.h"
#include "shell/app_main.h"
#include "shell/games_select/games_select.h"
#include "shell/rekordy.h"
#include "shell/screens.h"
#include "shell/state.h"
#include "support/trace_queries.h"

namespace wordnauts::testing {

class GamesSelectTest : public ::testing::Test {
protected:
    GamesSelectTest() : h(headless()) {}

    static plat::Options headless() {
        plat::Options o;
        o.headless = true;
        o.seed = 5;
        return o;
    }

    // Opens the game selection for a player (1..5) or the guest (6), with the settings given.
    void open(int hrac = 1, const std::string& settings = "T\nT\n2\n60",
              std::array<int, 6> vybrane = {1, 0, 0, 0, 0, 0}) {
        std::ofstream(h.documentsDir() + "/settings.dat") << settings;
        h.start([=] {
            installGames();
            pripravHlavniModul();
            zjistiNastaveni();
            hudbaPlaying = false;
            levely = vybrane;
            aktualniHrac = hrac;
            udajeHrace = hrac == 6 ? ZaznamHrace{"Guest", -1, -1, -1} : vyberHrace(hrac);
            spustVyberHry();
        });
    }

    bool selectionOpen() const { return !h.findPicture("gamesBack.jpg").empty(); }

    plat::GroupPtr tile(int n) const {
        const auto* d = dlazdiceHry(n);
        return d ? d->skupina : nullptr;
    }
    std::shared_ptr<plat::FrameAnim> category(int n) const {
        return gamesObjekty.kategorie[size_t(n - 1)];
    }

    // The middle of an object's drawn box.
    static void centre(const plat::ObjPtr& o, double& x, double& y) {
        const auto b = o->contentBounds();
        x = (b.xMin + b.xMax) / 2;
        y = (b.yMin + b.yMax) / 2;
    }
    // The middle of a tile's picture, away from the neighbouring tiles.
    void tileCentre(int n, double& x, double& y) const { centre(tile(n)->child(0), x, y); }
    void tapTile(int n) {
        double x, y;
        tileCentre(n, x, y);
        h.tap(x, y);
    }
    void tapCategory(int n) {
        double x, y;
        centre(category(n), x, y);
        h.tap(x, y);
    }

    size_t mark() const { return traceMark(); }
    // Files started after mark on the channel (0: any), in order.
    std::vector<std::string> started(size_t since, int channel = 0) const {
        return soundsSince(since, channel);
    }
    // Time of the first start of file after mark, on any channel.
    std::optional<double> startTime(size_t since, const std::string& file) const {
        return firstTraceSince(since, "sound start", file);
    }
    // Console lines after mark that contain text.
    int consoleLines(size_t since, const std::string& text) const {
        return int(consoleLinesWith(text, since).size());
    }

    static double lengthOf(const std::string& file) {
        auto s = plat::loadSound(file);
        const double ms = plat::soundLengthMs(s);
        plat::releaseSound(s);
        return ms;
    }

    plat::Harness h;
};

}  // namespace wordnauts::testing
