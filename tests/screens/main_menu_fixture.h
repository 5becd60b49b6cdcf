// Drives the whole app headless for the intro and main-menu tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/harness.h"
#include "platform/platform.h"
#include "games/registry.h"
#include "shell/app_main.h"
#include "shell/screens.h"
#include "shell/state.h"
#include "support/trace_queries.h"

namespace wordnauts::testing {

inline constexpr double kFrameMs = 1000.0 / 60.0;

// Time of the first trace line at or after sinceMs that starts with prefix and names file.
inline std::optional<double> traceTime(const std::string& prefix, const std::string& file,
                                       double sinceMs = 0) {
    for (const auto& e : plat::traceEntries()) {
        if (e.timeMs < sinceMs) continue;
        if (e.text.rfind(prefix, 0) == 0 && e.text.find("file=" + file) != std::string::npos)
            return e.timeMs;
    }
    return std::nullopt;
}

// Whether a trace line after mark starts with prefix and names file.
inline bool tracedSince(size_t mark, const std::string& prefix, const std::string& file) {
    return firstTraceSince(mark, prefix, file).has_value();
}

inline int countOf(const std::vector<std::string>& files, const std::string& file) {
    return int(std::count(files.begin(), files.end(), file));
}

class AppTest : public ::testing::Test {
protected:
    explicit AppTest(plat::Options opts = headless()) : h(opts) {}

    static plat::Options headless() {
        plat::Options o;
        o.headless = true;
        o.seed = 7;
        return o;
    }

    void start() {
        h.start([] {
            installGames();
            loadMainModule();
        });
    }

    bool menuOpen() const { return !h.findPicture("mainBack.jpg").empty(); }
    bool introOpen() const { return !h.findPicture("introBack.jpg").empty(); }
    bool splashShown() const { return !h.findPicture("Default-Landscape.png").empty(); }

    // Skips the intro with a tap and waits for the menu.
    void openMenu() {
        start();
        h.tap(512, 300);
        ASSERT_TRUE(h.advanceUntil([&] { return menuOpen(); }, 2000));
    }

    // A back control of another screen: the menu is left and opened again.
    void reopenMenu() {
        uklidMain();
        spustMain();
        h.advance(kFrameMs);
    }

    plat::SpritePtr alien(int i) const {
        return std::dynamic_pointer_cast<plat::SpriteGroup>(g.alieny->child(size_t(i - 1)));
    }

    plat::Harness h;
};

}  // namespace wordnauts::testing
