// Small text files in the documents, caches and (read-only) assets directories.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plat {

enum class Dir { Documents, Caches, Assets };

std::string dirPath(Dir d);
std::string filePath(const std::string& name, Dir d);
bool fileExists(const std::string& name, Dir d);
// Lines end at a line feed only; a final line without one is still a line.
std::optional<std::vector<std::string>> readLines(const std::string& name, Dir d);
std::optional<std::string> readFirstLine(const std::string& name, Dir d);
std::optional<std::string> readAll(const std::string& name, Dir d);
// Replaces the file atomically (temporary file in the same directory, flushed, renamed).
// A failure is a console line and leaves the old file as it was; returns false.
bool writeFile(const std::string& name, Dir d, const std::string& content);
bool deleteFile(const std::string& name, Dir d);

// A name that can only mean a file directly inside a directory: not empty, no "/" or "\\",
// no "..", no NUL, not starting with a dot. Names from outside are checked with it first.
bool isPlainFileName(const std::string& name);

// Test hook: makes the next n writes fail after writing part of the temporary file.
void simulateWriteFailures(int n);

}  // namespace plat
