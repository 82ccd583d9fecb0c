// `forkfall bench [--levels A-B] [--assets DIR] [--solutions DIR]`: plays every level's
// solution headless in this one process and prints, per level and overall, how many
// simulated seconds pass per wall second ("<N>x real time") and the mean and 99th
// percentile wall cost of one played frame (game logic, physics, UI; nothing is drawn) and
// its CPU time (steadier on a shared machine),
// with boot and scene loading measured apart. With `--window` it plays them in a window
// instead (WindowBench.h).
#pragma once

#include <vector>

namespace LevelTools {

struct FrameStats {
    double meanMicros = 0;
    double p99Micros = 0;
    double realTimeFactor = 0;  // simulated seconds per wall second of the played frames
};

/// Statistics of frame costs, each frame standing for `frameSeconds` of simulated time.
FrameStats StatsOf(std::vector<float> frameMicros, double frameSeconds);

int BenchCommand(int argc, char** argv);

}  // namespace LevelTools
