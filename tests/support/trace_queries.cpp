/*
 * Answers questions by scanning the text of plat::traceEntries(). A mark is the number of entries
 * so far, hence the index of the next one, and holds as long as entries are only appended. A mark
 * at or past the end simply finds nothing.
 */
#include "trace_queries.h"

#include "platform/harness.h"

namespace wordnauts::testing {

std::size_t traceMark() { return plat::traceEntries().size(); }

// Compares the whole line, so a longer file name or further text after it does not count.
int soundStarts(int channel, const std::string& file, double sinceMs) {
    const std::string want = "sound start ch=" + std::to_string(channel) + " file=" + file;
    int n = 0;
    for (const auto& e : plat::traceEntries())
        if (e.timeMs >= sinceMs && e.text == want) ++n;
    return n;
}

std::vector<std::string> soundsSince(std::size_t mark, int channel) {
    std::vector<std::string> files;
    const auto& entries = plat::traceEntries();
    // The space at the end keeps channel 1 from matching "ch=12".
    const std::string ch = "ch=" + std::to_string(channel) + " ";
    for (std::size_t i = mark; i < entries.size(); ++i) {
        const auto& text = entries[i].text;
        const auto at = text.find("file=");
        // rfind with position 0 tests whether the line starts with the text, without searching
        // further.
        if (text.rfind("sound start", 0) != 0 || at == std::string::npos) continue;
        if (channel != 0 && text.find(ch) == std::string::npos) continue;
        // Skips the 5 characters of "file=" and takes the rest of the line as the name.
        files.push_back(text.substr(at + 5));
    }
    return files;
}

std::optional<double> firstTraceSince(std::size_t mark, const std::string& prefix,
                                      const std::string& file) {
    const auto& entries = plat::traceEntries();
    for (std::size_t i = mark; i < entries.size(); ++i) {
        const auto& text = entries[i].text;
        // Unlike soundStarts, this also accepts a longer name that begins with file.
        if (text.rfind(prefix, 0) == 0 && text.find("file=" + file) != std::string::npos)
            return entries[i].timeMs;
    }
    return std::nullopt;
}

std::vector<std::string> consoleLinesWith(const std::string& text, std::size_t mark) {
    std::vector<std::string> out;
    const auto& entries = plat::traceEntries();
    for (std::size_t i = mark; i < entries.size(); ++i)
        if (entries[i].text.rfind("console ", 0) == 0 && entries[i].text.find(text) != std::string::npos)
            out.push_back(entries[i].text);
    return out;
}

}  // namespace wordnauts::testing
