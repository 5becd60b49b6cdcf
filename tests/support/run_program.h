// Runs a program of the build as a child process, as a user would.
#pragma once

#include <string>
#include <vector>

namespace wordnauts::testing {

// Runs argv without a shell; its standard output and error land in output. Returns the exit
// status, or -1 when it did not start or did not exit by itself.
int runProgram(const std::vector<std::string>& argv, std::string& output);

}  // namespace wordnauts::testing
