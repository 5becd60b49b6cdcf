// Script commands: wait, tap, press/move/release/cancel, key, type, tap-text, dump, screenshot.
#include "script.h"

#include <cmath>
#include <iostream>
#include <sstream>

#include "core.h"
#include "platform/files.h"
#include "platform/harness.h"
#include "platform/textfield.h"

namespace plat::internal {

namespace {

// What may follow a verb on its line; parse checks the arguments by this before anything runs.
enum class Args { None, Number, Point, Text };

struct Verb {
    const char* name;
    Args args;
};

// The verbs parse accepts. execute picks its action by the same names, so a new verb needs a row
// here and a branch there: with the row alone it would parse, do nothing and count as a success.
const Verb kVerbs[] = {
    {"wait", Args::Number},  {"tap", Args::Point},   {"press", Args::Point}, {"move", Args::Point},
    {"release", Args::Point}, {"cancel", Args::Point}, {"key", Args::Text},   {"type", Args::Text},
    {"tap-text", Args::Text}, {"dump", Args::None},    {"screenshot", Args::Text},
};

// Strips blanks at both ends, and the \r that getline leaves on lines ending in CRLF; a line of
// nothing else comes back empty.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Takes the next blank-separated token and accepts it only if strtod uses all of it: "12.5"
// passes, while "12px", "inf" and "nan" do not.
bool number(std::istringstream& in, double& out) {
    std::string tok;
    if (!(in >> tok)) return false;
    char* end = nullptr;
    out = std::strtod(tok.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

}  // namespace

// Finds the first visible text object on stage whose whole label equals text and gives the middle
// of its content bounds: xMin 100 and xMax 180 give x = 140. Without a match x and y stay as they
// were.
bool textCentre(const std::string& text, double& x, double& y) {
    for (const ObjPtr& o : visibleObjects()) {
        if (std::string(o->kind()) != "text" || o->label() != text || !onStage(*o)) continue;
        const Bounds b = o->contentBounds();
        x = (b.xMin + b.xMax) / 2;
        y = (b.yMin + b.yMax) / 2;
        return true;
    }
    return false;
}

bool ScriptRunner::load(const std::string& file) {
    // Read as a stored file is: a device or FIFO named by mistake can neither fill the memory
    // nor hold the start.
    std::string why;
    StoredFile f = readRegularFile(file, kScriptCap, why);
    if (f.state != StoredFile::State::Read) {
        std::cerr << "wordnauts: the script \"" << file << "\" cannot be run: it is " << why << "\n";
        return false;
    }
    return parse(f.text, file);
}

// Checks the whole script before a command runs. At the first bad line it returns false, with the
// earlier commands already stored and the run position not reset, so poll is meant to follow only
// a true result.
bool ScriptRunner::parse(const std::string& text, const std::string& origin) {
    origin_ = origin;
    commands_.clear();
    std::istringstream lines(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(lines, raw)) {
        ++lineNo;
        const std::string line = trim(raw);
        // A # starts a comment only as the line's first visible character; "type #1" keeps it as
        // text.
        if (line.empty() || line[0] == '#') continue;
        const auto sp = line.find_first_of(" \t");
        Command c;
        c.verb = line.substr(0, sp);
        // Only the ends are trimmed, so blanks inside the argument survive for type and tap-text.
        c.text = sp == std::string::npos ? std::string() : trim(line.substr(sp));
        c.line = lineNo;
        const Verb* verb = nullptr;
        for (const Verb& v : kVerbs)
            if (c.verb == v.name) verb = &v;
        auto fail = [&](const std::string& why) {
            std::cerr << "wordnauts: " << origin << ":" << lineNo << ": " << why << ": " << line << "\n";
            return false;
        };
        if (!verb) return fail("unknown command");
        std::istringstream args(c.text);
        std::string rest;
        switch (verb->args) {
            case Args::None:
                if (!c.text.empty()) return fail("takes no arguments");
                break;
            case Args::Number:
                // Reading rest succeeds only if a token is left over, which rejects "wait 100
                // 200".
                if (!number(args, c.a) || c.a < 0 || (args >> rest)) return fail("needs one number of ms");
                break;
            case Args::Point:
                if (!number(args, c.a) || !number(args, c.b) || (args >> rest)) return fail("needs X Y");
                break;
            case Args::Text:
                if (c.text.empty()) return fail("needs an argument");
                if (c.verb == "key" && c.text != "back") return fail("only \"key back\" is known");
                break;
        }
        commands_.push_back(c);
    }
    next_ = 0;
    waitUntil_ = 0;
    releasePending_ = false;
    return true;
}

// Called repeatedly: runs commands until one has to wait for a later call. Commands that set
// neither a wait nor a pending release, such as press and move, run back to back within one call.
ScriptRunner::State ScriptRunner::poll() {
    constexpr double kEps = 1e-6;
    if (nowMs() + kEps < waitUntil_) return State::Running;
    // The touch of an earlier tap ends before the next command starts, so two taps never overlap.
    if (releasePending_) {
        releasePending_ = false;
        dispatchTouch(Phase::Ended, releaseX_, releaseY_);
    }
    while (next_ < commands_.size()) {
        // The position moves on before the command runs, so a failed command is not tried again.
        const Command& c = commands_[next_++];
        if (!execute(c)) return State::Failed;
        // A tap as the last command also returns Running here, so its release is sent before Done
        // is reported. "wait 0" does not stop the loop.
        if (nowMs() + kEps < waitUntil_ || releasePending_) return State::Running;
    }
    return State::Done;
}

bool ScriptRunner::execute(const Command& c) {
    // Shared by tap and tap-text. The point is stored so that the touch ends where it began, even
    // if the object has moved by then.
    auto tapAt = [&](double x, double y) {
        dispatchTouch(Phase::Began, x, y);
        releasePending_ = true;  // ended on the next frame
        releaseX_ = x;
        releaseY_ = y;
    };
    if (c.verb == "wait") {
        // Counted from the moment the command runs: "wait 100" at 250 ms holds the script until
        // 350 ms.
        waitUntil_ = nowMs() + c.a;
    } else if (c.verb == "tap") {
        tapAt(c.a, c.b);
    } else if (c.verb == "press") {
        dispatchTouch(Phase::Began, c.a, c.b);
    } else if (c.verb == "move") {
        dispatchTouch(Phase::Moved, c.a, c.b);
    } else if (c.verb == "release") {
        dispatchTouch(Phase::Ended, c.a, c.b);
    } else if (c.verb == "cancel") {
        dispatchTouch(Phase::Cancelled, c.a, c.b);
    } else if (c.verb == "key") {
        dispatchKey(c.text, "down");
        dispatchKey(c.text, "up");
    } else if (c.verb == "type") {
        typeText(c.text);
    } else if (c.verb == "tap-text") {
        double x = 0, y = 0;
        if (!textCentre(c.text, x, y)) {
            print("Script " + origin_ + ":" + std::to_string(c.line) + ": no visible text \"" + c.text + "\"");
            return false;
        }
        tapAt(x, y);
    } else if (c.verb == "dump") {
        for (const std::string& l : dumpLines()) trace("dump " + l);
    } else if (c.verb == "screenshot") {
        saveScreenshot(c.text);
    }
    return true;
}

// One line for each visible object: kind, quoted label, then left, top, right and bottom to one
// decimal, as in text "Play" 10.0 20.0 110.0 44.0. Unlike textCentre it does not ask onStage.
std::vector<std::string> dumpLines() {
    std::vector<std::string> out;
    for (const ObjPtr& o : visibleObjects()) {
        const Bounds b = o->contentBounds();
        char box[96];
        // snprintf cuts off numbers too long for box instead of writing past its end.
        std::snprintf(box, sizeof box, "%.1f %.1f %.1f %.1f", b.xMin, b.yMin, b.xMax, b.yMax);
        out.push_back(std::string(o->kind()) + " \"" + o->label() + "\" " + box);
    }
    return out;
}

}  // namespace plat::internal
