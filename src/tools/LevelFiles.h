// LevelFiles: which levels a build has and which replays belong to each: the level
// numbers of the build list (level n is build index n + 13, after the fixed scenes), the
// "A-B" ranges the level tools take, and a level's replays in the solutions folder:
//   level_007.jsonl, level_007_win_<name>.jsonl    replays that must win
//   level_007_fail_<why>.jsonl                      replays that must not win
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace LevelTools {

struct LevelRange {
    int first = 1;
    int last = 1 << 30;
    bool Contains(int level) const { return level >= first && level <= last; }
};

/// "7" or "3-12"; nullopt (with the reason in `error`) for anything else.
std::optional<LevelRange> ParseLevelRange(const std::string& text, std::string* error);

/// The level numbers of the build list under `assetsDir` (empty: the built-in assets);
/// empty with the reason in `error` when the list cannot be read.
std::vector<int> LevelsInBuild(const std::string& assetsDir, std::string* error);

/// The levels of the build under `assetsDir` within `rangeText` ("" for all, "7", "3-12");
/// empty, with the reason in `error`, for a bad range or no level in it.
std::vector<int> ChooseLevels(const std::string& rangeText, const std::string& assetsDir, std::string* error);

struct LevelReplays {
    std::vector<std::string> solutions;
    std::vector<std::string> failing;
};

/// The level's replays in `folder`, each list sorted by file name.
LevelReplays ReplaysOf(const std::string& folder, int level);

/// "level_007.jsonl" for the path of a replay file.
std::string FileName(const std::string& path);

}  // namespace LevelTools
