#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace soundgen {

// Runs a program found on PATH with the given arguments (no shell involved), its output
// and errors going to `log`. Returns the exit status; -1 when it could not be started.
int runTool(const std::vector<std::string>& argv, const std::filesystem::path& log);

// The last few lines of a log, for error messages.
std::string logTail(const std::filesystem::path& log, std::size_t maxChars = 400);

// True when `program` can be found on PATH.
bool toolAvailable(const std::string& program);

}  // namespace soundgen
