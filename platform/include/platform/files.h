// Small text files in the documents, caches and (read-only) assets directories.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class Dir { Documents, Caches, Assets };

std::string dirPath(Dir d);
std::string filePath(const std::string& name, Dir d);
bool fileExists(const std::string& name, Dir d);  // a regular file (or a link to one)

// A stored file larger than this is damaged: the app never writes one that big.
constexpr size_t kStoredFileCap = 64 * 1024;

// The one reader of stored files. Only a regular file (or a link to one) is opened, so a
// directory, FIFO or device in a file's place can neither hang nor break the read: it is
// named on the console once and reads as NotRegular, and writeFile never replaces it.
// A documents file over kStoredFileCap reads as TooLarge, with no text.
struct StoredFile {
    enum class State { Read, Absent, NotRegular, TooLarge };
    State state = State::Absent;
    std::string text;  // the bytes, when Read
};
StoredFile readStored(const std::string& name, Dir d);
// The same read of a file named by a path (a flag's value), at most cap bytes; why says what
// kept it from being Read ("a FIFO", "larger than N bytes", ...). Prints nothing.
StoredFile readRegularFile(const std::string& path, size_t cap, std::string& why);
// Opens a regular file (made when missing) for appending, never waiting on a FIFO nor
// writing to a device; -1 with the reason in why.
int openForAppending(const std::string& path, std::string& why);
// Writes all of bytes to fd; false on a failed write (errno says why).
bool appendAll(int fd, std::string_view bytes);
// Lines of a text: a line feed ends a line, and so does a carriage return before it unless
// asked to keep it; a final line without one is still a line.
enum class CarriageReturn { Drop, Keep };
std::vector<std::string> splitLines(std::string_view text, CarriageReturn cr = CarriageReturn::Drop);

// The text of a file that is Read; nothing for any other state.
std::optional<std::vector<std::string>> readLines(const std::string& name, Dir d);
std::optional<std::string> readFirstLine(const std::string& name, Dir d);
std::optional<std::string> readAll(const std::string& name, Dir d);
// Replaces the file atomically (temporary file in the same directory, flushed, renamed).
// A failure is a console line and leaves the old file as it was; returns false.
bool writeFile(const std::string& name, Dir d, const std::string& content);
bool deleteFile(const std::string& name, Dir d);
// Removes the temporary files that writes of runs which ended mid-write left in a folder.
// Call at start-up, before the first write of the run.
void removeStaleTemporaries(Dir d);

// A name that can only mean a file directly inside a directory: not empty, no "/" or "\\",
// no "..", no NUL, not starting with a dot. Names from outside are checked with it first.
bool isPlainFileName(const std::string& name);

// Console lines about stored files: each distinct line is printed once per run.
void printOnce(const std::string& line);
// A value read from a file as it may be shown in a console line: quoted, control and other
// non-UTF-8 bytes as \xNN, and cut after maxBytes with "...".
std::string shownValue(std::string_view raw, size_t maxBytes = 24);

// Test hooks: make the next n writes fail after writing part of the temporary file. A
// failure "as killed" stops right there, leaving the temporary file as a run killed mid-write
// would.
enum class WriteFailure { Reported, AsKilled };
void simulateWriteFailures(int n, WriteFailure how = WriteFailure::Reported);

}  // namespace plat
