/*
 * Runs this same executable as a child process on a replay file and picks the result line out of
 * its standard output. The child gets its own temporary save folder, and its output is collected
 * through a pipe until it ends or the time is up. The child is then reaped, the folder removed and
 * the text searched. A spawn failure, a timeout and output without a result line all give an empty
 * string.
 */
#include "src/tools/solve/ReplayCheck.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

extern char** environ;

namespace solve {

std::string PlayReplayFromStart(const std::string& replayPath, const std::string& assetsDir, double timeoutSeconds) {
    char pattern[] = "/tmp/forkfall-check-XXXXXX";
    if (!::mkdtemp(pattern)) return {};
    std::string dataDir = pattern;
    std::vector<std::string> args = {"forkfall", "--headless", "--replay", replayPath, "--until-outcome",
                                     "--data-dir", dataDir};
    if (!assetsDir.empty()) {
        args.push_back("--assets");
        args.push_back(assetsDir);
    }
    std::vector<char*> argv;
    // These pointers refer to the strings inside args, so args must not change from here until the
    // spawn. The list has to end with a null pointer.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The child writes to out[1] and this process reads out[0]. This process closes its own copy
    // of out[1] after the spawn, because read reports the end only once every write end is closed.
    int out[2];
    if (::pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = -1;
    // posix_spawn returns the error number itself, with 0 for success, and does not report through
    // errno.
    int failed = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);

    std::string text;
    if (failed == 0) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            // Time is up: the text is dropped, so a run that was cut off never yields a result.
            if (left.count() <= 0) {
                ::kill(pid, SIGKILL);
                text.clear();
                break;
            }
            pollfd p{out[0], POLLIN, 0};
            int ready = ::poll(&p, 1, int(left.count()));
            if (ready < 0 && errno != EINTR) break;
            // A timeout or an interrupted poll goes back to the top, where the remaining time is
            // worked out anew.
            if (ready <= 0) continue;
            char buffer[4096];
            ssize_t n = ::read(out[0], buffer, sizeof buffer);
            if (n > 0) text.append(buffer, std::size_t(n));
            else if (n == 0 || errno != EINTR) break;
        }
        // Waiting collects the child's exit status, so no zombie is left; an interrupted wait is
        // repeated.
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    ::close(out[0]);
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);

    std::istringstream lines(text);
    std::string line, result;
    // The last matching line wins if there are several.
    while (std::getline(lines, line))
        if (line.rfind("result:", 0) == 0) result = line;
    return result;
}

}  // namespace solve
