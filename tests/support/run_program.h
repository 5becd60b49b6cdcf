// Runs a program of the build as a child process, as a user would.
#pragma once

#include <string>
#include <vector>

namespace wordnauts::testing {

// Runs argv without a shell; its standard output and error land in output. Returns the exit
// status, or -1 when it did not start or did not exit by itself.
int runProgram(const std::vector<std::string>& argv, std::string& output);

// One child run with bounds: it is killed when it has not ended within the time limit, and
// its peak memory is measured.
struct BoundedRun {
    std::vector<std::string> argv;
    std::string output;      // standard output and error
    int status = -1;         // exit status; -1 when killed or not started
    bool killed = false;     // it hit the time limit
    long peakMemoryKb = 0;   // largest resident set
};

// Runs every one, at most parallel at a time. The time limit is generous and only keeps a hung
// run from hanging the tests; it is no measure of speed.
void runBounded(std::vector<BoundedRun>& runs, int parallel, double limitSeconds);

}  // namespace wordnauts::testing
