/*
 * Gives each shell test a headless engine of its own, and access to that engine's documents,
 * console lines and sound trace. SetUp builds the engine into h, and a test then calls startModule
 * or startApp, which run on that same engine. Documents written between the two steps are
 * therefore in place when the app loads. Calling newEngine within a test repeats the first step
 * only, so a start call has to follow it.
 */
#include "shell_support.h"

#include <algorithm>
#include <filesystem>

#include "games/registry.h"
#include "shell/app_main.h"
#include "support/documents.h"
#include "support/test_sounds.h"
#include "support/trace_queries.h"

namespace fs = std::filesystem;

namespace wordnauts::testing {

namespace {

const std::string& assetsDir() {
    static const TestSound sounds[] = {
        {"speech1.mp3", kSpeechMs}, {"speech2.mp3", kSpeechMs}, {"effect1.mp3", kEffectMs},
        {"effect2.mp3", kEffectMs}, {"button.mp3", kClickMs},   {"long1.mp3", kOneOffMs},
        {"long2.mp3", kOneOffMs},   {"menuBack.ogg", kMusicMs}, {"hra1_hudba.ogg", kMusicMs},
    };
    // Built on the first call and shared by every later engine in the process.
    static const std::string dir = soundsFolder("shell-assets", sounds);
    return dir;
}

}  // namespace

std::string lines(const std::vector<std::string>& l) {
    std::string out;
    for (size_t i = 0; i < l.size(); ++i) out += (i ? "\n" : "") + l[i];
    return out;
}

void ShellTest::SetUp() { newEngine(); }

void ShellTest::newEngine() {
    h.reset();  // the old engine's clean-up must not run over the new one
    plat::Options opts;
    opts.headless = true;
    opts.seed = 7;
    opts.assetsDir = assetsDir();
    h = std::make_unique<plat::Harness>(opts);
}

void ShellTest::TearDown() { h.reset(); }

void ShellTest::startModule() {
    h->start([] {
        installGames();
        pripravHlavniModul();
    });
}

void ShellTest::startApp() {
    h->start([] {
        installGames();
        loadMainModule();
    });
}

std::string ShellTest::readDoc(const std::string& name) const { return readDocument(*h, name); }

void ShellTest::writeDoc(const std::string& name, const std::string& content) const {
    writeDocument(*h, name, content);
}

bool ShellTest::docExists(const std::string& name) const {
    return fs::exists(fs::path(h->documentsDir()) / name);
}

void ShellTest::removeDoc(const std::string& name) const {
    fs::remove(fs::path(h->documentsDir()) / name);
}

std::vector<std::string> ShellTest::docFiles() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(h->documentsDir()))
        out.push_back(e.path().filename().string());
    // Directory iteration has no defined order, so without the sort comparisons with a fixed list
    // could fail by chance.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> ShellTest::console(const std::string& text) const {
    return consoleLinesWith(text);
}

int ShellTest::soundStarts(int channel, const std::string& file, double sinceMs) const {
    // The qualified name is needed: a bare soundStarts would find this member first and call
    // itself without end.
    return wordnauts::testing::soundStarts(channel, file, sinceMs);
}

}  // namespace wordnauts::testing
