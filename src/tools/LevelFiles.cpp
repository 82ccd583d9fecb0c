/*
 * Turns range text and a build's scene list into level numbers, and sorts a level's replay files
 * into those that should win and those that should fail. ChooseLevels joins the first two steps:
 * it parses the range, then filters what LevelsInBuild returns. ReplaysOf works apart from them,
 * by file name alone. Nothing is kept between calls.
 */
#include "src/tools/LevelFiles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "src/core/EngineConstants.h"

namespace LevelTools {

std::optional<LevelRange> ParseLevelRange(const std::string& text, std::string* error) {
    int a = 0, b = 0;
    char dash = 0, rest = 0;
    LevelRange range;
    // The last %c catches leftovers: "3-12" converts exactly three items, while "3-12x" converts
    // four and is refused. "7-" converts two here and two in the next test, so it fails both.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &a, &dash, &b, &rest) == 3 && dash == '-') {
        range = {a, b};
    } else if (std::sscanf(text.c_str(), "%d%c", &a, &rest) == 1) {
        range = {a, a};
    } else {
        if (error) *error = "'" + text + "' is not a level range (7 or 3-12)";
        return std::nullopt;
    }
    // "0-4" fails the first test and "5-3" the second; "4-4" passes as a single level.
    if (range.first < 1 || range.last < range.first) {
        if (error) *error = "'" + text + "' is not a level range: levels count from 1, first to last";
        return std::nullopt;
    }
    return range;
}

std::vector<int> LevelsInBuild(const std::string& assetsDir, std::string* error) {
    const std::filesystem::path list =
        std::filesystem::path(assetsDir.empty() ? std::string(FORKFALL_ASSETS_DIR) : assetsDir) / "scenes/build.json";
    std::vector<int> levels;
    // A file that does not open, bad JSON and a missing "scenes" key all throw, so one handler
    // reports them all.
    try {
        std::ifstream in(list);
        if (!in) throw std::runtime_error("cannot open it");
        const auto scenes = nlohmann::json::parse(in).at("scenes");
        const int count = int(scenes.size());
        // Level 1 is the scene at START_LEVEL_INDEX and level 3 the one two places on. A list that
        // ends before that index gives no levels and no error.
        for (int index = EngineConstants::START_LEVEL_INDEX; index < count; ++index)
            levels.push_back(index - EngineConstants::START_LEVEL_INDEX + 1);
    } catch (const std::exception& e) {
        if (error) *error = "cannot read the build list " + list.string() + ": " + e.what();
        levels.clear();
    }
    return levels;
}

std::vector<int> ChooseLevels(const std::string& rangeText, const std::string& assetsDir, std::string* error) {
    LevelRange range;
    if (!rangeText.empty()) {
        auto parsed = ParseLevelRange(rangeText, error);
        if (!parsed) return {};
        range = *parsed;
    }
    std::vector<int> chosen;
    for (int level : LevelsInBuild(assetsDir, error))
        if (range.Contains(level)) chosen.push_back(level);
    // A reason already given by LevelsInBuild is kept, so pass in an empty string to get this one.
    if (chosen.empty() && error && error->empty()) *error = "no level of the build in " + rangeText;
    return chosen;
}

LevelReplays ReplaysOf(const std::string& folder, int level) {
    char stem[32];
    // Pads to at least three digits: 7 gives level_007 and 1234 gives level_1234.
    std::snprintf(stem, sizeof stem, "level_%03d", level);
    const std::string solution = std::string(stem) + ".jsonl";
    const std::string win = std::string(stem) + "_win_";
    const std::string fail = std::string(stem) + "_fail_";
    LevelReplays out;
    std::error_code ec;
    // With the error code, a folder that cannot be opened yields no entries instead of throwing,
    // and both lists stay empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".jsonl") continue;
        if (name == solution || name.rfind(win, 0) == 0) out.solutions.push_back(entry.path().string());
        else if (name.rfind(fail, 0) == 0) out.failing.push_back(entry.path().string());
    }
    // Directory order is unspecified. Sorting also puts level_007.jsonl ahead of its _win_ files,
    // since '.' sorts before '_', so a caller taking the front gets the plain solution.
    std::sort(out.solutions.begin(), out.solutions.end());
    std::sort(out.failing.begin(), out.failing.end());
    return out;
}

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace LevelTools
