/*
 * Starts child processes with both output streams sent to a log file, then waits and reads the log
 * back. runProgram blocks on one child, while runBounded polls a set of live ones. Log names hold
 * the process id and a run number; runProgram and the first bounded run both use 0, so the two
 * must not overlap within one process.
 */
#include "run_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "file_bytes.h"

extern char** environ;

namespace wordnauts::testing {

namespace {

std::filesystem::path logFor(size_t n) {
    return std::filesystem::temp_directory_path() /
           ("wordnauts-run-" + std::to_string(getpid()) + "-" + std::to_string(n) + ".log");
}

// argv[0] must be a path, since posix_spawn does not search PATH. Returns -1 for an empty argv or
// a failed start.
pid_t spawn(const std::vector<std::string>& argv, const std::filesystem::path& log) {
    if (argv.empty()) return -1;
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open, so that standard error joins the log and not the parent's output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

}  // namespace

int runProgram(const std::vector<std::string>& argv, std::string& output) {
    const auto log = logFor(0);
    std::filesystem::remove(log);
    const pid_t pid = spawn(argv, log);
    if (pid < 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    output = fileBytes(log);
    std::filesystem::remove(log);
    // A child ended by a signal has no exit status and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void runBounded(std::vector<BoundedRun>& runs, int parallel, double limitSeconds) {
    using Clock = std::chrono::steady_clock;
    struct Live {
        size_t index;
        pid_t pid;
        Clock::time_point deadline;
    };
    // parallel must be at least 1, or nothing would start and the loop would not end.
    std::vector<Live> live;
    size_t next = 0;
    while (next < runs.size() || !live.empty()) {
        while (next < runs.size() && int(live.size()) < parallel) {
            // A run that fails to start takes no slot and keeps the result fields it came with.
            const pid_t pid = spawn(runs[next].argv, logFor(next));
            if (pid > 0) {
                live.push_back({next, pid,
                                Clock::now() + std::chrono::milliseconds(long(limitSeconds * 1000))});
            }
            ++next;
        }
        bool ended = false;
        for (auto it = live.begin(); it != live.end();) {
            int status = 0;
            rusage usage{};
            BoundedRun& run = runs[it->index];
            // The flag keeps the signal from being sent twice. The killed child is still collected
            // by wait4 below, which also frees its slot.
            if (!run.killed && Clock::now() > it->deadline) {
                kill(it->pid, SIGKILL);
                run.killed = true;
            }
            // WNOHANG returns 0 while the child runs. wait4 reports the usage of this child alone.
            if (wait4(it->pid, &status, WNOHANG, &usage) == it->pid) {
                run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                run.peakMemoryKb = usage.ru_maxrss;
                run.output = fileBytes(logFor(it->index));
                std::filesystem::remove(logFor(it->index));
                it = live.erase(it);
                ended = true;
            } else {
                ++it;
            }
        }
        // Sleeps when no child ended; otherwise the free slot is filled at once.
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace wordnauts::testing
