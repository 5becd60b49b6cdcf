#include "trace_queries.h"

#include "platform/harness.h"

namespace wordnauts::testing {

int soundStarts(int channel, const std::string& file, double sinceMs) {
    const std::string want = "sound start ch=" + std::to_string(channel) + " file=" + file;
    int n = 0;
    for (const auto& e : plat::traceEntries())
        if (e.timeMs >= sinceMs && e.text == want) ++n;
    return n;
}

}  // namespace wordnauts::testing
