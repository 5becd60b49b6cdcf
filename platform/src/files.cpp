// Text files in the documents, caches and assets directories. Writes go through a temporary
// file in the same directory, so a reader never sees half a file; reads open regular files
// only and never more than a stored file can hold, so a hostile folder can neither hang a
// read nor fill the memory.
#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <set>

#include "internal.h"
#include "platform/app.h"

namespace plat {
namespace {

// Stores and reads files so that a name holds either its old content or the complete new one. A
// name is resolved to a path, and reads check the file's kind and size both before and after
// opening. Writes fill a temporary beside the target, flush it and rename it into place; a
// temporary left by an interrupted run is cleared by a separate sweep, which belongs before the
// run's first write. Reads and writes share a set of refused paths, so a path found unusable by a
// read is not written later. Problems are printed once per run, and an engine reset forgets both.
struct FilesState {
    int failingWrites = 0;
    WriteFailure failure = WriteFailure::Reported;
    std::set<std::string> printed;  // console lines already given this run
    std::set<std::string> refused;  // paths that are no regular file: never written
};

FilesState& state() {
    static FilesState s;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // The lambda reaches the static s without a capture. The flag keeps it to one
        // registration, since the hook list outlives resets. A reset also drops write failures
        // still waiting to be simulated.
        internal::addResetHook([] { s = FilesState{}; });  // a fresh engine is a fresh run
    }
    return s;
}

std::string ensureDir(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) printOnce("files: cannot create folder " + path + ": " + ec.message());
    // The path is returned even when creation failed; the open that follows then fails and reports
    // its own reason.
    return path;
}

std::string assetsDir() {
    if (!options().assetsDir.empty()) return options().assetsDir;
#ifdef WORDNAUTS_DEFAULT_ASSETS_DIR
    return WORDNAUTS_DEFAULT_ASSETS_DIR;
#else
    return ".";
#endif
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // A signal arrived before any byte was written, so the same write is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take fewer bytes than asked; the loop goes on from where it stopped.
        data += n;
        size -= size_t(n);
    }
    return true;
}

// The words fit after "is" in the messages. Callers pass a mode from stat or fstat, which follow
// links, so a link to a regular file counts as regular.
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "no regular file";
}

// Names a path that cannot be a stored file, once, and keeps it from every later write.
void refuse(const std::string& path, const std::string& why) {
    // The path stays refused until the engine resets, even if a regular file takes its place
    // meanwhile.
    state().refused.insert(path);
    printOnce("files: " + path + " is " + why + "; it is read as absent and never written over");
}

StoredFile notRegular(const std::string& path, const std::string& why) {
    refuse(path, why);
    return {StoredFile::State::NotRegular, {}};
}

// Bytes of one UTF-8 character starting at s[i], or 0 when none starts there.
size_t utf8Length(std::string_view s, size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length: 0x41 is 1, 0xC3 is 2, 0xE2 is 3, 0xF0 is 4. Continuation
    // bytes 0x80 to 0xBF, and 0xC0, 0xC1 and 0xF5 upward, start nothing and give 0.
    size_t n = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3
             : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    // A character cut off by the end of the text counts as none, which also keeps the loop below
    // within bounds.
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    return n;
}

bool isTemporaryOfAWrite(const std::string& name, pid_t& pid) {
    // The last mark counts, as writeFile appends its own at the end: "a.txt.tmp-4321" gives pid
    // 4321. A name that begins with the mark has no target before it and is not ours.
    const auto mark = name.rfind(".tmp-");
    if (mark == std::string::npos || mark == 0) return false;
    const std::string digits = name.substr(mark + 5);
    // Nine digits at most, so the number fits both long and a 32-bit pid_t and stol cannot throw.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    pid = pid_t(std::stol(digits));
    return true;
}

}  // namespace

std::string dirPath(Dir d) {
    switch (d) {
        case Dir::Documents:
            // The folder is created on each call, so one deleted during the run comes back with
            // the next use.
            return ensureDir(options().documentsDir);
        case Dir::Caches:
            return ensureDir(options().cachesDir);
        case Dir::Assets:
            return assetsDir();
    }
    return ".";
}

std::string filePath(const std::string& name, Dir d) {
    if (d == Dir::Assets) {
        // An asset that is not found still gets a path below, so callers meet an ordinary missing
        // file and need no special case.
        std::string p = internal::assetPath(name);
        if (!p.empty()) return p;
    }
    return dirPath(d) + "/" + name;
}

bool fileExists(const std::string& name, Dir d) {
    struct stat st {};
    return ::stat(filePath(name, d).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// why is set for every result except Read. A cap of SIZE_MAX means no limit.
StoredFile readRegularFile(const std::string& path, size_t cap, std::string& why) {
    // Look before opening: opening a FIFO waits for a writer, opening a device may act.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        why = errno == ENOENT ? "missing" : std::string("unreadable (") + std::strerror(errno) + ")";
        // Only a missing file is Absent. Other failures, such as a denied permission, count as
        // NotRegular, so that readStored blocks writes over something that exists but could not be
        // read.
        return {errno == ENOENT ? StoredFile::State::Absent : StoredFile::State::NotRegular, {}};
    }
    if (!S_ISREG(st.st_mode)) {
        why = kindOf(st.st_mode);
        return {StoredFile::State::NotRegular, {}};
    }
    // O_NONBLOCK keeps the open from waiting should a FIFO have taken the file's place since the
    // check.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = errno == ENOENT ? "missing" : std::string("unreadable (") + std::strerror(errno) + ")";
        return {errno == ENOENT ? StoredFile::State::Absent : StoredFile::State::NotRegular, {}};
    }
    // It may have been swapped since the look.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = kindOf(st.st_mode);
        return {StoredFile::State::NotRegular, {}};
    }
    // Tested before the buffer is made, so an oversized file costs no memory.
    if (size_t(st.st_size) > cap) {
        ::close(fd);
        why = "larger than " + std::to_string(cap) + " bytes";
        return {StoredFile::State::TooLarge, {}};
    }
    // Read one byte past the cap, which tells a file that grew since the look.
    std::string text(size_t(st.st_size) + 1, '\0');
    size_t got = 0;
    while (true) {
        if (got == text.size()) {
            // The buffer is full at cap + 1 bytes: the file is too large, and there is no need to
            // read on.
            if (got > cap) break;
            // Doubles, but ends at exactly cap + 1. With a cap of 100, 11 bytes grow to 22, while
            // 80 bytes grow to 101. Comparing with cap / 2 avoids overflow in the doubling.
            text.resize(got > cap / 2 ? cap + 1 : got * 2);
        }
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::string("unreadable (") + std::strerror(errno) + ")";
            ::close(fd);
            return {StoredFile::State::NotRegular, {}};
        }
        if (n == 0) break;
        got += size_t(n);
    }
    ::close(fd);
    // A file of exactly cap bytes passes; one more byte is too many.
    if (got > cap) {
        why = "larger than " + std::to_string(cap) + " bytes";
        return {StoredFile::State::TooLarge, {}};
    }
    // Cuts off the unused tail, at least the one spare byte.
    text.resize(got);
    return {StoredFile::State::Read, std::move(text)};
}

StoredFile readStored(const std::string& name, Dir d) {
    const std::string path = filePath(name, d);
    // Only the documents hold stored files; downloads and assets are read as they are.
    const size_t cap = d == Dir::Documents ? kStoredFileCap : SIZE_MAX;
    std::string why;
    StoredFile f = readRegularFile(path, cap, why);
    // Only NotRegular blocks later writes. Absent and TooLarge pass through, so a write may create
    // or replace such a file.
    if (f.state == StoredFile::State::NotRegular) return notRegular(path, why);
    return f;
}

// Returns a descriptor the caller must close, or -1 with the reason in why. An existing file keeps
// its content, and new bytes go to its end.
int openForAppending(const std::string& path, std::string& why) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        why = std::string("is ") + kindOf(st.st_mode) + ", not a regular file";
        return -1;
    }
    // Never waiting: a FIFO put in its place meanwhile fails to open rather than hangs.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::string("cannot be written (") + std::strerror(errno) + ")";
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = std::string("is ") + kindOf(st.st_mode) + ", not a regular file";
        return -1;
    }
    return fd;
}

bool appendAll(int fd, std::string_view bytes) { return writeAll(fd, bytes.data(), bytes.size()); }

// A final line feed ends the last line and opens no new one: "a\nb\n" gives two lines, "\n" one
// empty line and "" none. Drop removes a carriage return just before a line feed; one at the end
// of an unfinished last line stays.
std::vector<std::string> splitLines(std::string_view text, CarriageReturn cr) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t lf = text.find('\n', start);
        if (lf == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        // lf > start keeps the look back inside this line, and inside the text when the first line
        // is empty.
        size_t end = cr == CarriageReturn::Drop && lf > start && text[lf - 1] == '\r' ? lf - 1 : lf;
        lines.emplace_back(text.substr(start, end - start));
        start = lf + 1;
    }
    return lines;
}

std::optional<std::string> readAll(const std::string& name, Dir d) {
    StoredFile f = readStored(name, d);
    if (f.state != StoredFile::State::Read) return std::nullopt;
    // The text is a member of a local, which return would copy; the move avoids that for large
    // files.
    return std::move(f.text);
}

std::optional<std::vector<std::string>> readLines(const std::string& name, Dir d) {
    auto text = readAll(name, d);
    if (!text) return std::nullopt;
    return splitLines(*text);
}

// An empty file gives an empty string, and an unreadable or missing one gives nullopt. The whole
// file is read to get the line.
std::optional<std::string> readFirstLine(const std::string& name, Dir d) {
    auto lines = readLines(name, d);
    if (!lines) return std::nullopt;
    return lines->empty() ? std::string() : lines->front();
}

bool writeFile(const std::string& name, Dir d, const std::string& content) {
    if (d == Dir::Assets) {
        print("files: cannot write " + name + ": the assets folder is read-only");
        return false;
    }
    auto& s = state();
    std::string target = filePath(name, d);
    struct stat st {};
    const bool existed = ::stat(target.c_str(), &st) == 0;
    if (existed && !S_ISREG(st.st_mode)) refuse(target, kindOf(st.st_mode));
    // Catches both the refusal just made and one from an earlier read or write. It is silent
    // because refuse has already printed the reason.
    if (s.refused.count(target)) return false;
    const std::string kept = existed ? "; the old file is kept" : "";

    // In the target's own folder, because rename replaces a file in one step only within a file
    // system. The pid keeps two running copies from sharing a temporary.
    std::string temp = target + ".tmp-" + std::to_string(::getpid());
    ::unlink(temp.c_str());  // a leftover of this pid; never a FIFO to wait on
    // O_EXCL insists on creating the file here, so a file or link that appears after the unlink
    // makes the open fail and is not written through.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        printOnce("files: cannot write " + target + ": " + std::strerror(errno) + kept);
        return false;
    }
    bool failNow = s.failingWrites > 0;
    // Counted down only once the temporary is open; a refused path or a failed open uses up none
    // of the simulated failures.
    if (failNow) --s.failingWrites;
    // A simulated failure writes half, 5 of 10 bytes, so the temporary really is incomplete.
    size_t part = failNow ? content.size() / 2 : content.size();
    bool ok = writeAll(fd, content.data(), part);
    if (failNow && s.failure == WriteFailure::AsKilled) {
        ::close(fd);  // the run ends here: nothing renamed, nothing cleaned up, nothing said
        return false;
    }
    // errno is read at once, before fsync, close or unlink can replace it.
    std::string why = ok ? "" : std::strerror(errno);
    if (ok && failNow) {
        ok = false;
        why = "simulated write failure";
    }
    // The data must reach the disk before the rename; otherwise a power cut could leave the new
    // name on an empty or partial file.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        why = std::strerror(errno);
    }
    // close comes first in the condition, so the descriptor is released after a failure too, and
    // the earlier reason is kept.
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = std::strerror(errno);
    }
    // Up to this step the target still has its old content.
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        why = std::strerror(errno);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        printOnce("files: cannot write " + target + ": " + why + kept);
        return false;
    }
    return true;
}

bool deleteFile(const std::string& name, Dir d) {
    if (d == Dir::Assets) return false;
    // False for a missing file as well, since nothing was removed.
    return ::unlink(filePath(name, d).c_str()) == 0;  // never a folder
}

bool isPlainFileName(const std::string& name) {
    // The length 3 is needed to include the zero byte, where a plain literal would end.
    // Separators, a leading dot and ".." are refused, so the name stays within its folder:
    // "save.txt" passes, "../save.txt" and "a..b" do not.
    return !name.empty() && name[0] != '.' && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos &&
           name.find("..") == std::string::npos;
}

void removeStaleTemporaries(Dir d) {
    if (d == Dir::Assets) return;
    namespace fs = std::filesystem;
    const std::string dir = dirPath(d);
    std::error_code ec;
    // An error from opening or advancing the iterator ends the sweep quietly.
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        pid_t pid = 0;
        if (!isTemporaryOfAWrite(name, pid)) continue;
        std::error_code kindEc;
        // symlink_status looks at the entry itself, so a link is left alone even when it leads to
        // a regular file.
        if (!fs::is_regular_file(it->symlink_status(kindEc))) continue;
        // A write of this run has not begun yet; another run still alive may be mid-write.
        const bool alive = pid != ::getpid() && pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
        // Signal 0 sends nothing and just tests whether the process exists; EPERM means it does
        // but belongs to another user. This run's own pid counts as ended, because the number may
        // have been reused.
        if (alive) continue;
        if (::unlink(it->path().c_str()) == 0)
            print("files: removed " + name + ", left by a run that ended mid-write");
    }
}

void printOnce(const std::string& line) {
    // insert reports whether the line is new. The whole text is compared, so the same problem with
    // another path or reason is still printed.
    if (state().printed.insert(line).second) print(line);
}

std::string shownValue(std::string_view raw, size_t maxBytes) {
    std::string out = "\"";
    size_t i = 0;
    // maxBytes counts bytes of raw, not of the output. A character that begins before the limit is
    // shown whole: with a limit of 2, "aé!" gives "aé" and the note of 4 bytes.
    while (i < raw.size() && i < maxBytes) {
        const auto b = static_cast<unsigned char>(raw[i]);
        const size_t n = utf8Length(raw, i);
        if (n == 1 && b >= 0x20 && b != 0x7F) {
            // Escaping the backslash too lets a reader tell a real \x0A in the text from a line
            // feed shown that way.
            if (b == '"' || b == '\\') out += '\\';
            out += char(b);
        } else if (n > 1) {
            out.append(raw.substr(i, n));
            i += n;
            continue;
        } else {
            // Control bytes and bytes that start no character: a line feed becomes \x0A and a
            // stray 0xFF becomes \xFF. One byte is consumed, so valid text after it is recognised
            // again.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", unsigned(b));
            out += hex;
        }
        ++i;
    }
    out += '"';
    if (i < raw.size()) out += "... (" + std::to_string(raw.size()) + " bytes)";
    return out;
}

void simulateWriteFailures(int n, WriteFailure how) {
    auto& s = state();
    // Replaces any count still pending, and 0 or less turns the simulation off.
    s.failingWrites = n < 0 ? 0 : n;
    s.failure = how;
}

}  // namespace plat
