// `forkfall bench --window`: plays each level's solution in a window, one child process of
// this same binary a level (a fresh window, GL context and save each time, and a peak
// memory that belongs to that level alone), and prints the median and 95th-percentile
// frame time, the slowest frame (a boot or level-load frame) and the peak resident memory
// from the child's `--frame-stats` line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace LevelTools {

/// The figures of one `--frame-stats` line.
struct WindowFrameStats {
    long frames = 0;
    double medianMs = 0;
    double p95Ms = 0;
    double maxMs = 0;
    double peakMb = -1;  // -1: the child could not tell
};

/// Reads "frame-stats: frames=N median=X ms p95=Y ms max=Z ms total=T ms peak=M MB";
/// nullopt for any other line.
std::optional<WindowFrameStats> ParseFrameStatsLine(const std::string& line);

struct WindowBenchPlan {
    std::vector<int> levels;
    std::string assetsDir;     // empty: the build's
    std::string solutionsDir;
    int width = 0, height = 0;  // 0: the size the replay was recorded at
};

/// Runs the levels one after another; 0 when every solution won and measured.
int RunWindowBench(const WindowBenchPlan& plan);

}  // namespace LevelTools
