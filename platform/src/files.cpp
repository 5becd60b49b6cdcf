// Text files in the documents, caches and assets directories. Writes go through a temporary
// file in the same directory, so a reader never sees half a file.
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "internal.h"
#include "platform/app.h"

namespace plat {
namespace {

constexpr const char* kAppFolder = "wordnauts";

int gFailingWrites = 0;

std::string homeBased(const char* xdgVar, const char* homeSuffix) {
    const char* xdg = std::getenv(xdgVar);
    if (xdg && *xdg) return std::string(xdg) + "/" + kAppFolder;
    const char* home = std::getenv("HOME");
    std::string base = home && *home ? home : ".";
    return base + "/" + homeSuffix + "/" + kAppFolder;
}

std::string ensureDir(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) print("files: cannot create folder " + path + ": " + ec.message());
    return path;
}

std::string assetsDir() {
    // The assets folder is wherever a known asset resolves; fall back to the build's own.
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
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

}  // namespace

std::string dirPath(Dir d) {
    switch (d) {
        case Dir::Documents:
            return ensureDir(options().documentsDir.empty() ? homeBased("XDG_DATA_HOME", ".local/share")
                                                            : options().documentsDir);
        case Dir::Caches:
            return ensureDir(options().cachesDir.empty() ? homeBased("XDG_CACHE_HOME", ".cache")
                                                         : options().cachesDir);
        case Dir::Assets:
            return assetsDir();
    }
    return ".";
}

std::string filePath(const std::string& name, Dir d) {
    if (d == Dir::Assets) {
        std::string p = internal::assetPath(name);
        if (!p.empty()) return p;
    }
    return dirPath(d) + "/" + name;
}

bool fileExists(const std::string& name, Dir d) {
    std::ifstream in(filePath(name, d), std::ios::binary);
    return bool(in);
}

std::optional<std::string> readAll(const std::string& name, Dir d) {
    std::ifstream in(filePath(name, d), std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<std::vector<std::string>> readLines(const std::string& name, Dir d) {
    auto text = readAll(name, d);
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text->size()) {
        size_t lf = text->find('\n', start);
        if (lf == std::string::npos) {
            lines.push_back(text->substr(start));
            break;
        }
        lines.push_back(text->substr(start, lf - start));
        start = lf + 1;
    }
    return lines;
}

std::optional<std::string> readFirstLine(const std::string& name, Dir d) {
    auto text = readAll(name, d);
    if (!text) return std::nullopt;
    return text->substr(0, text->find('\n'));
}

bool writeFile(const std::string& name, Dir d, const std::string& content) {
    if (d == Dir::Assets) {
        print("files: cannot write " + name + ": the assets folder is read-only");
        return false;
    }
    std::string target = filePath(name, d);
    std::string temp = target + ".tmp-" + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        print("files: cannot write " + target + ": " + std::strerror(errno));
        return false;
    }
    bool failNow = gFailingWrites > 0;
    if (failNow) --gFailingWrites;
    size_t part = failNow ? content.size() / 2 : content.size();
    bool ok = writeAll(fd, content.data(), part);
    std::string why = ok ? "" : std::strerror(errno);
    if (ok && failNow) {
        ok = false;
        why = "simulated write failure";
    }
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        why = std::strerror(errno);
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = std::strerror(errno);
    }
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        why = std::strerror(errno);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        print("files: cannot write " + target + ": " + why + "; the old file is kept");
        return false;
    }
    return true;
}

bool deleteFile(const std::string& name, Dir d) {
    if (d == Dir::Assets) return false;
    return std::remove(filePath(name, d).c_str()) == 0;
}

bool isPlainFileName(const std::string& name) {
    return !name.empty() && name[0] != '.' && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos &&
           name.find("..") == std::string::npos;
}

void simulateWriteFailures(int n) {
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        internal::addResetHook([] { gFailingWrites = 0; });  // a fresh engine writes normally
    }
    gFailingWrites = n < 0 ? 0 : n;
}

}  // namespace plat
