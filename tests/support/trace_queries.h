// Questions about the engine's trace that many tests ask. A mark is a place in the trace, so
// that a check sees only what came after it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace wordnauts::testing {

std::size_t traceMark();

// "sound start" lines since sinceMs for exactly this channel and file.
int soundStarts(int channel, const std::string& file, double sinceMs = 0);

// The files of the sounds started after mark on the channel (0: any), in order.
std::vector<std::string> soundsSince(std::size_t mark, int channel = 0);

// Time of the first trace line after mark that starts with prefix and names file.
std::optional<double> firstTraceSince(std::size_t mark, const std::string& prefix,
                                      const std::string& file);

// Console lines after mark that contain text.
std::vector<std::string> consoleLinesWith(const std::string& text, std::size_t mark = 0);

}  // namespace wordnauts::testing
