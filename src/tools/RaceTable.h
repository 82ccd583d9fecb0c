// RaceTable: the fairness figures of every race level, for the levels page: how many bots
// race, how often they beat the level's solution played at once and played late.
#pragma once

#include <string>
#include <vector>

#include "src/tools/RaceFairness.h"

namespace LevelTools {

struct RaceFigures {
    int level = 0;
    int bots = 0;
    RaceFairness fairness;
};

/// The number of bot-driven sausages in the level as built (0: not a race).
int RacingBotsOf(const std::string& assetsDir, int level);

/// Measures each race level among `levels` against its solution in `solutionsDir`.
std::vector<RaceFigures> MeasureRaces(const std::string& assetsDir, const std::string& solutionsDir,
                                      const std::vector<int>& levels, int jobs);

/// The Markdown section "Races" of the levels page.
std::string RaceSection(const std::vector<RaceFigures>& races);

}  // namespace LevelTools
