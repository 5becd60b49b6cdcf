/*
 * Turns a one-line speech recipe into the argument list for a command-line synthesiser. A fixed
 * table holds each voice's command template and default stretch; parsing picks an entry, checks
 * the settings against allowed ranges and yields a Rendering that points into the table. The
 * command builder then fills the template's slots from that Rendering and two paths. Nothing here
 * starts a program or touches a file.
 */
#include "voices.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace soundgen {

const std::vector<Voice>& allVoices() {
    // Built once and const, so the pointers findVoice hands out, and those kept in a Rendering,
    // stay valid between calls.
    static const std::vector<Voice> voices = {
        // The HTS engine's own speaking rate stretches the phone durations.
        {"festival-slt",
         {"text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-eval",
          "(set! hts_engine_params (append hts_engine_params (list (list \"-r\" {rate}))))", "{text}",
          "-o", "{out}"},
         1.15},
        {"festival-kal",
         {"text2wave", "-eval", "(voice_kal_diphone)", "-eval",
          "(Parameter.set 'Duration_Stretch {stretch})", "{text}", "-o", "{out}"},
         1.2},
        {"flite-slt",
         {"flite", "-voice", "slt", "--setf", "duration_stretch={stretch}", "-f", "{text}", "-o", "{out}"},
         1.2},
        {"flite-rms",
         {"flite", "-voice", "rms", "--setf", "duration_stretch={stretch}", "-f", "{text}", "-o", "{out}"},
         1.2},
        {"flite-awb",
         {"flite", "-voice", "awb", "--setf", "duration_stretch={stretch}", "-f", "{text}", "-o", "{out}"},
         1.2},
        {"flite-kal",
         {"flite", "-voice", "kal16", "--setf", "duration_stretch={stretch}", "-f", "{text}", "-o",
          "{out}"},
         1.2},
        {"espeak-us", {"espeak-ng", "-v", "en-us", "-s", "{wpm}", "-f", "{text}", "-w", "{out}"}, 1.0},
        {"espeak-us-f", {"espeak-ng", "-v", "en-us+f3", "-s", "{wpm}", "-f", "{text}", "-w", "{out}"}, 1.0},
        {"espeak-gb", {"espeak-ng", "-v", "en-gb", "-s", "{wpm}", "-f", "{text}", "-w", "{out}"}, 1.0},
    };
    return voices;
}

const Voice* findVoice(const std::string& id) {
    for (const auto& v : allVoices())
        if (id == v.id) return &v;
    return nullptr;
}

namespace {

// Only the natural range of a speaker's delivery: no chipmunk, no drawl.
struct SettingRange {
    const char* key;
    // A member pointer lets the parser store any setting through one assignment, so a new setting
    // of type double needs only a new table row.
    double Rendering::*field;
    double min, max;
};
constexpr SettingRange kSettings[] = {
    {"stretch", &Rendering::stretch, 0.8, 1.6},
    {"lead", &Rendering::lead, 0.0, 0.04},
    {"tail", &Rendering::tail, 0.0, 1.0},
};

// Keeps four significant digits, for commands and error messages alike: a stretch of 1.15 gives a
// rate of 1 / 1.15, written "0.8696".
std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4g", v);
    return buf;
}

}  // namespace

// Settings are read left to right, so a repeated one takes its last value. An empty recipe leaves
// the id empty and is looked up like any other name.
std::optional<Rendering> parseRendering(const std::string& recipe, std::string& error) {
    std::stringstream ss(recipe);
    std::string id;
    ss >> id;
    Rendering r;
    r.voice = findVoice(id);
    if (!r.voice) {
        error = "unknown voice \"" + id + "\"";
        return std::nullopt;
    }
    // Set before the settings are read, so that an explicit stretch overrides the voice's own.
    r.stretch = r.voice->stretch;
    std::string item;
    while (ss >> item) {
        const auto eq = item.find('=');
        const SettingRange* setting = nullptr;
        // For "stretch=1.4", eq is 7 and the seven characters before it must equal a whole key. An
        // item without "=" matches nothing.
        for (const auto& s : kSettings)
            if (eq != std::string::npos && item.compare(0, eq, s.key) == 0 && eq == std::string(s.key).size())
                setting = &s;
        if (!setting) {
            error = "unknown speech setting \"" + item + "\"";
            return std::nullopt;
        }
        double value = 0.0;
        try {
            std::size_t used = 0;
            value = std::stod(item.substr(eq + 1), &used);
            // stod stops at the first character it can't use: "1.4x" uses 3 of 4, and the throw
            // sends it to the same handler as text with no number.
            if (used != item.size() - eq - 1) throw std::invalid_argument("trailing");
        } catch (const std::exception&) {
            error = "bad number in \"" + item + "\"";
            return std::nullopt;
        }
        // Both limits are allowed. Written as a negated test so that NaN, which stod accepts, is
        // refused too.
        if (!(value >= setting->min && value <= setting->max)) {
            error = "\"" + item + "\" is outside " + number(setting->min) + " to " + number(setting->max);
            return std::nullopt;
        }
        r.*(setting->field) = value;
    }
    return r;
}

// Needs a non-null voice, as parseRendering ensures. Lead and tail don't enter the command.
std::vector<std::string> voiceCommand(const Rendering& rendering, const std::filesystem::path& textFile,
                                      const std::filesystem::path& wavOut) {
    const auto fill = [&](std::string p) {
        const std::pair<const char*, std::string> slots[] = {
            {"{text}", textFile.string()},
            {"{out}", wavOut.string()},
            {"{stretch}", number(rendering.stretch)},
            {"{rate}", number(1.0 / rendering.stretch)},
            {"{wpm}", std::to_string(std::lround(135.0 / rendering.stretch))},
        };
        for (const auto& [slot, value] : slots)
            for (auto at = p.find(slot); at != std::string::npos; at = p.find(slot, at + value.size()))
                p.replace(at, std::string(slot).size(), value);
        return p;
    };
    std::vector<std::string> argv;
    // Each template part stays one argument, even when a filled-in path contains spaces.
    for (const char* part : rendering.voice->command) argv.push_back(fill(part));
    return argv;
}

}  // namespace soundgen
