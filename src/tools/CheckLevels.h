// `forkfall check-levels [--assets DIR] [--levels A-B] [--jobs N] [--solutions DIR]`:
// every level of the build list is played headless from a fresh save, in worker
// processes, and must hold up:
//   - each solution replay wins and advances the saved level;
//   - 20 s of game time with no input do not win (in a race the line says whether a bot
//     finished it meanwhile);
//   - each failing replay (at least one) does not win, for the reason its name gives:
//     "_fail_hazard..." / "_fail_saw..." must die, "_fail_weak..." / "_fail_short..." must
//     end alive and short of the fork, "_fail_bot..." must lose the race: a defeat with a
//     bot on the fork;
//   - no collectable overlaps a sausage's start, and no sausage starts sunk into a wall;
//   - a race level is fair (RaceFairness.h): its solution played at once never loses to
//     the bots over 200 seeds, and played late loses between 20 % and 60 % of them.
// One line per level in level order, then "N passed, N failed"; exit status 1 on any failure.
#pragma once

#include <string>

namespace LevelTools {

struct CheckPlan {
    std::string assetsDir;     // empty: the built-in assets
    std::string solutionsDir;  // folder of the level replays
    double untouchedSeconds = 20;
    int raceJobs = 1;  // worker processes sharing a race level's fairness races
};

struct LevelCheck {
    bool ok = false;
    std::string line;  // "level 7: ok (won at frame 1441; untouched: no win; 1 failing replay: no win)"
};

/// Checks one level in this process.
LevelCheck CheckLevel(const CheckPlan& plan, int level);

/// The command: `args` are the words after "check-levels". Returns the exit status.
int CheckLevelsCommand(int argc, char** argv);

}  // namespace LevelTools
