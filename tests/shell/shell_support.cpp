#include "shell_support.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "shell/app_main.h"

namespace fs = std::filesystem;

namespace wordnauts::testing {

namespace {

// A mono 8-bit 8 kHz PCM WAV of the given length; the engine reads lengths from the header.
void writeWav(const fs::path& path, double ms) {
    const std::uint32_t rate = 8000, data = std::uint32_t(ms * rate / 1000);
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    u32(36 + data);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate);  // byte rate
    u16(1);     // block align
    u16(8);     // bits
    f.write("data", 4);
    u32(data);
    std::string silence(data, char(128));
    f.write(silence.data(), std::streamsize(silence.size()));
}

const std::string& assetsDir() {
    static const std::string dir = [] {
        fs::path d = fs::temp_directory_path() / ("wordnauts-shell-assets-" + std::to_string(::getpid()));
        fs::create_directories(d);
        const std::pair<const char*, double> sounds[] = {
            {"speech1.mp3", kSpeechMs}, {"speech2.mp3", kSpeechMs}, {"effect1.mp3", kEffectMs},
            {"effect2.mp3", kEffectMs}, {"button.mp3", kClickMs},   {"long1.mp3", kOneOffMs},
            {"long2.mp3", kOneOffMs},   {"menuBack.ogg", kMusicMs}, {"hra1_hudba.ogg", kMusicMs},
        };
        for (const auto& [name, ms] : sounds) writeWav(d / name, ms);
        return d.string();
    }();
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
    h->start([] { pripravHlavniModul(); });
}

void ShellTest::startApp() { h->start([] { loadMainModule(); }); }

std::string ShellTest::readDoc(const std::string& name) const {
    std::ifstream f(fs::path(h->documentsDir()) / name, std::ios::binary);
    if (!f) return "<missing>";
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void ShellTest::writeDoc(const std::string& name, const std::string& content) const {
    std::ofstream f(fs::path(h->documentsDir()) / name, std::ios::binary);
    f << content;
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
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> ShellTest::console(const std::string& text) const {
    std::vector<std::string> out;
    for (const auto& e : plat::traceEntries())
        if (e.text.rfind("console ", 0) == 0 && e.text.find(text) != std::string::npos)
            out.push_back(e.text);
    return out;
}

int ShellTest::soundStarts(int channel, const std::string& file, double sinceMs) const {
    const std::string want = "sound start ch=" + std::to_string(channel) + " file=" + file;
    int n = 0;
    for (const auto& e : plat::traceEntries())
        if (e.timeMs >= sinceMs && e.text == want) ++n;
    return n;
}

}  // namespace wordnauts::testing
