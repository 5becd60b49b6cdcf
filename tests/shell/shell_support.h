// Test support for the shell: a headless engine over generated test sounds, and the documents
// folder read and written byte for byte.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/harness.h"

namespace wordnauts::testing {

// Lengths of the test sounds the fixture's assets folder holds.
constexpr double kSpeechMs = 1000;   // "speech1.mp3", "speech2.mp3"
constexpr double kEffectMs = 800;    // "effect1.mp3", "effect2.mp3"
constexpr double kClickMs = 200;     // "button.mp3"
constexpr double kOneOffMs = 3000;   // "long1.mp3", "long2.mp3"
constexpr double kMusicMs = 2000;    // "menuBack.ogg", "hra1_hudba.ogg"

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the engine with a fresh one (new empty documents folder).
    void newEngine();
    // A fresh engine with the module loaded but main() not run (no intro).
    void startModule();
    // A fresh engine running loadMainModule(), main() and whatever screen main starts.
    void startApp();

    std::string readDoc(const std::string& name) const;  // exact bytes; "<missing>" if absent
    void writeDoc(const std::string& name, const std::string& content) const;
    bool docExists(const std::string& name) const;
    void removeDoc(const std::string& name) const;
    std::vector<std::string> docFiles() const;  // sorted names
    // Console lines printed since the engine started that contain text.
    std::vector<std::string> console(const std::string& text) const;
    // "sound start" trace lines since the given time that name the channel.
    int soundStarts(int channel, const std::string& file, double sinceMs = 0) const;

    std::unique_ptr<plat::Harness> h;
};

// Joins lines with line feeds, none after the last.
std::string lines(const std::vector<std::string>& l);

}  // namespace wordnauts::testing
