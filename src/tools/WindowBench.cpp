// WindowBench: one child `forkfall --replay <solution> --until-outcome --frame-stats` per
// level, its output read through a pipe.
#include "src/tools/WindowBench.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "src/tools/LevelFiles.h"

// Handed to posix_spawn so that the child runs with this process's environment.
extern char** environ;

namespace LevelTools {

std::optional<WindowFrameStats> ParseFrameStatsLine(const std::string& line) {
    WindowFrameStats s;
    double total = 0;
    char peak[32] = {};
    int used = 0;
    // %n does not add to the count, so 6 means every value was read. The width of 31 leaves room
    // in peak for the terminating null.
    if (std::sscanf(line.c_str(), "frame-stats: frames=%ld median=%lf ms p95=%lf ms max=%lf ms total=%lf ms peak=%31s%n",
                    &s.frames, &s.medianMs, &s.p95Ms, &s.maxMs, &total, peak, &used) != 6)
        return std::nullopt;
    // A peak of "unknown" is accepted and leaves peakMb at its default. Otherwise strtod takes the
    // leading number and ignores what follows it, so 512MB reads as 512; text with no number at
    // all rejects the line.
    if (std::string(peak) != "unknown") {
        char* end = nullptr;
        s.peakMb = std::strtod(peak, &end);
        if (end == peak) return std::nullopt;
    }
    return s;
}

namespace {

struct ChildRun {
    int status = -1;          // exit status, -1 when it could not start or was killed
    std::string resultLine;   // "result: ..."
    std::optional<WindowFrameStats> stats;
};

// Runs this binary with `args`, its stdout captured and its log (stderr) silenced.
ChildRun RunChild(const std::vector<std::string>& args) {
    ChildRun run;
    int out[2];
    if (pipe(out) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries out these actions in the order added: stdout must be joined to the pipe's
    // write end before that descriptor is closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    // The pointers lead into args, which must stay unchanged until the spawn has returned; the
    // null at the end closes the list.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    // /proc/self/exe names the running binary, so the child is this same build wherever it was
    // started from. The first entry of args is only the name it sees for itself.
    const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // This process has to give up its write end, or read would never see the end of the output
    // after the child exits.
    close(out[1]);
    std::string text;
    if (spawned == 0) {
        char buf[4096];
        // The output is drained before waitpid: a child that fills the pipe blocks until someone
        // reads, and waiting for its exit first would hang both.
        for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, std::size_t(n));
    }
    close(out[0]);
    if (spawned != 0) return run;
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Both kinds of line may appear anywhere in the output; if one is repeated, the last is
        // kept.
        if (line.rfind("result: ", 0) == 0) run.resultLine = line;
        if (auto s = ParseFrameStatsLine(line)) run.stats = s;
    }
    return run;
}

}  // namespace

int RunWindowBench(const WindowBenchPlan& plan) {
    int failed = 0;
    double worstMedian = 0, worstP95 = 0, worstPeak = 0;
    for (int level : plan.levels) {
        const LevelReplays replays = ReplaysOf(plan.solutionsDir, level);
        if (replays.solutions.empty()) {
            std::printf("level %d: no solution replay\n", level);
            ++failed;
            continue;
        }
        std::error_code ec;
        // Each run gets a data folder of its own, named by process and level and cleared before
        // and after, so nothing saved by an earlier run carries over.
        const std::filesystem::path save =
            std::filesystem::temp_directory_path(ec) / ("forkfall-bench-" + std::to_string(getpid()) + "-" +
                                                        std::to_string(level));
        std::filesystem::remove_all(save, ec);
        std::vector<std::string> args = {"forkfall",        "--level",    std::to_string(level),
                                         "--replay",        replays.solutions.front(),
                                         "--until-outcome", "--frame-stats",
                                         "--data-dir",      save.string()};
        if (!plan.assetsDir.empty()) args.insert(args.end(), {"--assets", plan.assetsDir});
        if (plan.width > 0) args.insert(args.end(), {"--width", std::to_string(plan.width)});
        if (plan.height > 0) args.insert(args.end(), {"--height", std::to_string(plan.height)});
        const ChildRun run = RunChild(args);
        std::filesystem::remove_all(save, ec);
        // A run that failed leaves the worst figures alone. One that ended without a win counts as
        // failed too, but its frame times were measured and do enter them.
        if (!run.stats || run.status != 0) {
            std::printf("level %d: the windowed run failed (exit status %d%s)\n", level, run.status,
                        run.stats ? "" : ", no frame statistics");
            ++failed;
            continue;
        }
        const WindowFrameStats& s = *run.stats;
        const bool won = run.resultLine.rfind("result: victory", 0) == 0;
        std::printf("level %d: frame %.2f ms median, %.2f ms p95, %.1f ms slowest (%ld frames); peak %.0f MB%s\n",
                    level, s.medianMs, s.p95Ms, s.maxMs, s.frames, s.peakMb, won ? "" : " (the solution did not win)");
        // Flushed per level so that progress shows at once even when stdout goes to a file or a
        // pipe.
        std::fflush(stdout);
        if (!won) ++failed;
        worstMedian = std::max(worstMedian, s.medianMs);
        worstP95 = std::max(worstP95, s.p95Ms);
        worstPeak = std::max(worstPeak, s.peakMb);
    }
    std::printf("worst level: %.2f ms median, %.2f ms p95; peak %.0f MB\n", worstMedian, worstP95, worstPeak);
    return failed == 0 ? 0 : 1;
}

}  // namespace LevelTools
