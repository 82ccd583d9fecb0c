// WorkerPool: runs jobs in forked worker processes, at most `jobs` at a time, and hands
// back each job's text in job order, whatever order they finish in. A worker that dies
// gives a text saying how, so one broken level never takes the others down with it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace LevelTools {

struct WorkerOutput {
    bool ok = false;   // the worker ran to the end and reported success
    std::string text;  // what it wrote back
};

/// Runs `work(i)` for i in [0, count) in child processes and calls `report(i, output)` in
/// job order, each as soon as it and every job before it are done. With `jobs` <= 1
/// everything runs here, in this process, one job after another.
void RunInWorkers(int count, int jobs, const std::function<WorkerOutput(int)>& work,
                  const std::function<void(int, const WorkerOutput&)>& report);

}  // namespace LevelTools
