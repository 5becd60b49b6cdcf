// Runs a plain-text script of input commands against the engine, a few commands per frame.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace plat::internal {

// Longer than any script a person or a test would write; more is no script.
constexpr std::size_t kScriptCap = 1024 * 1024;

class ScriptRunner {
public:
    enum class State { Running, Done, Failed };
    // Reads and checks the whole script; false (with a message) when it cannot be used.
    bool load(const std::string& file);
    bool parse(const std::string& text, const std::string& origin);
    // Runs the commands that are due now; called once before every frame.
    State poll();

private:
    struct Command {
        std::string verb;
        std::string text;  // wait: ms; tap and the like: "x y"; others: the rest of the line
        double a = 0, b = 0;
        int line = 0;
    };
    bool execute(const Command& c);  // false: the run fails
    std::vector<Command> commands_;
    std::string origin_;
    size_t next_ = 0;
    double waitUntil_ = 0;
    bool releasePending_ = false;
    double releaseX_ = 0, releaseY_ = 0;
};

}  // namespace plat::internal
