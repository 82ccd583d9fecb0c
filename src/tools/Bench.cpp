/*
 * Turns the frame costs recorded while levels replay into printed speed figures and an exit code.
 * BenchCommand selects the levels, plays them one after another through RunLevel and passes each
 * run's wall and CPU costs to StatsOf, whose results Figures puts into one line. The same costs
 * are pooled across levels for the closing summary. The window option leaves this path early and
 * hands the whole selection to RunWindowBench.
 */
#include "src/tools/Bench.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "src/app/GameApp.h"
#include "src/tools/LevelFiles.h"
#include "src/tools/LevelSelection.h"
#include "src/tools/LevelRun.h"
#include "src/tools/WindowBench.h"

namespace LevelTools {

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;  // a headless frame on the virtual clock

std::string Figures(const FrameStats& s, const FrameStats& cpu, std::size_t frames) {
    char line[224];
    std::snprintf(line, sizeof line,
                  "%.1fx real time; frame %.0f us mean, %.0f us p99 (%zu frames); CPU %.1fx, %.0f us mean",
                  s.realTimeFactor, s.meanMicros, s.p99Micros, frames, cpu.realTimeFactor, cpu.meanMicros);
    return line;
}
}  // namespace

// Takes the costs by value because finding the percentile reorders them; the caller's list keeps
// its frame order. An empty list gives all zeros.
FrameStats StatsOf(std::vector<float> frameMicros, double frameSeconds) {
    FrameStats s;
    if (frameMicros.empty()) return s;
    const double total = std::accumulate(frameMicros.begin(), frameMicros.end(), 0.0);
    s.meanMicros = total / double(frameMicros.size());
    // Nearest rank: the smallest cost that at least 99% of the frames stay within.
    const std::size_t rank = std::size_t(std::ceil(0.99 * double(frameMicros.size())));
    // The rank counts from one, hence the minus one: 250 frames give ceil(247.5) = 248, so index
    // 247. A non-empty list has a rank of at least 1, so the index can't wrap below zero.
    std::nth_element(frameMicros.begin(), frameMicros.begin() + std::ptrdiff_t(rank - 1), frameMicros.end());
    s.p99Micros = frameMicros[rank - 1];
    // Costs are in microseconds, so 600 frames of 500 us at 1/60 s each are 10 simulated seconds
    // in 0.3 s, about 33x. A zero total gives 0 instead of a division by zero.
    s.realTimeFactor = total > 0 ? double(frameMicros.size()) * frameSeconds / (total * 1e-6) : 0;
    return s;
}

int BenchCommand(int argc, char** argv) {
    CLI::App cli{"Plays every level's solution headless and measures the frame"};
    LevelSelection selection;
    selection.AddTo(cli);
    bool window = false;
    int width = 0, height = 0;
    cli.add_flag("--window", window,
                 "Play each solution in a window instead (one process a level) and print the median and "
                 "95th-percentile frame time and the peak memory");
    cli.add_option("--width", width, "With --window: window width (default: the replay's)")->check(CLI::Range(64, 8192));
    cli.add_option("--height", height, "With --window: window height (default: the replay's)")
        ->check(CLI::Range(64, 8192));
    // This macro returns from the function itself on a bad option or a help request, so nothing
    // below runs then.
    CLI11_PARSE(cli, argc, argv);

    const std::vector<int> chosen = selection.Choose("bench");
    if (chosen.empty()) return 2;
    const std::string& assetsDir = selection.assetsDir;
    const std::string& solutionsDir = selection.solutionsDir;
    if (window) return RunWindowBench({chosen, assetsDir, solutionsDir, width, height});
    engine::Log::SetEcho(false);
    std::vector<float> all, allCpu;
    double bootTotal = 0;
    int played = 0, failed = 0;
    for (int level : chosen) {
        const LevelReplays replays = ReplaysOf(solutionsDir, level);
        // A level without a replay counts as failed but doesn't stop the remaining levels.
        if (replays.solutions.empty()) {
            std::printf("level %d: no solution replay\n", level);
            ++failed;
            continue;
        }
        LevelRunPlan plan;
        plan.assetsDir = assetsDir;
        plan.level = level;
        plan.replayFile = replays.solutions.front();
        const LevelRunResult r = RunLevel(plan);
        if (!r.error.empty()) {
            std::printf("level %d: %s\n", level, r.error.c_str());
            ++failed;
            continue;
        }
        const FrameStats s = StatsOf(r.costs.frameMicros, kFrameSeconds);
        const FrameStats cpu = StatsOf(r.costs.frameCpuMicros, kFrameSeconds);
        std::printf("level %d: %s; boot and scene load %.0f ms%s\n", level,
                    Figures(s, cpu, r.costs.frameMicros.size()).c_str(), r.costs.bootSeconds * 1e3,
                    r.outcome == "victory" ? "" : " (the solution did not win)");
        std::fflush(stdout);
        // Frames are pooled instead of averaging the level figures, so the overall percentile is
        // that of all frames and long levels weigh more.
        all.insert(all.end(), r.costs.frameMicros.begin(), r.costs.frameMicros.end());
        allCpu.insert(allCpu.end(), r.costs.frameCpuMicros.begin(), r.costs.frameCpuMicros.end());
        bootTotal += r.costs.bootSeconds;
        ++played;
        // Such a level counts as both played and failed: its frames stay in the totals, yet the
        // exit code becomes 1.
        if (r.outcome != "victory") ++failed;
    }
    // Also keeps the mean boot time below from dividing by zero.
    if (played == 0) return 1;
    std::printf("all: %s; boot and scene load %.0f ms mean\n", Figures(StatsOf(all, kFrameSeconds), StatsOf(allCpu, kFrameSeconds), all.size()).c_str(),
                bootTotal / played * 1e3);
    return failed == 0 ? 0 : 1;
}

}  // namespace LevelTools
