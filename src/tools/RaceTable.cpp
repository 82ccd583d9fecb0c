/*
 * Turns a list of levels into the fairness rows of the levels page. Each level is first run
 * headless just long enough to count its bots; levels with none drop out, and the others have
 * their first solution replay measured by MeasureRaceFairness. RaceSection then formats the
 * collected figures as Markdown without running anything, so a level that could not be measured
 * still gets a row, with its error in place of the verdict.
 */
#include "src/tools/RaceTable.h"

#include <cstdio>

#include "src/tools/HeadlessGame.h"
#include "src/tools/LevelFiles.h"
#include "src/tools/RaceLevels.h"

namespace LevelTools {

int RacingBotsOf(const std::string& assetsDir, int level) {
    // -1 means that no level has loaded yet, which keeps that state apart from a loaded level with
    // 0 bots; the callback fills it on the first load only.
    int bots = -1;
    HeadlessGameSetup setup;
    setup.assetsDir = assetsDir;
    setup.level = level;
    setup.onLevelLoaded = [&](engine::Scene& scene) {
        if (bots < 0) bots = CountRacingBots(scene);
    };
    HeadlessGame game(setup);
    if (!game.error().empty()) return 0;
    // Steps only until the callback has run, for at most 3600 frames. A level that has not loaded
    // by then counts as 0 bots, so MeasureRaces leaves it out.
    for (int frame = 0; bots < 0 && frame < 3600 && game.Step(); ++frame) {
    }
    return bots < 0 ? 0 : bots;
}

std::vector<RaceFigures> MeasureRaces(const std::string& assetsDir, const std::string& solutionsDir,
                                      const std::vector<int>& levels, int jobs) {
    std::vector<RaceFigures> out;
    for (int level : levels) {
        const int bots = RacingBotsOf(assetsDir, level);
        if (bots == 0) continue;
        RaceFigures figures;
        figures.level = level;
        figures.bots = bots;
        const LevelReplays replays = ReplaysOf(solutionsDir, level);
        // A race without a replay keeps its place in the table: RaceSection prints the error and
        // dashes for the figures.
        if (replays.solutions.empty()) {
            figures.fairness.error = "no solution replay";
        } else {
            FairnessPlan plan;
            plan.assetsDir = assetsDir;
            plan.level = level;
            plan.solutionFile = replays.solutions.front();
            plan.jobs = jobs;
            figures.fairness = MeasureRaceFairness(plan);
        }
        out.push_back(figures);
    }
    return out;
}

std::string RaceSection(const std::vector<RaceFigures>& races) {
    char text[512];
    std::snprintf(text, sizeof text,
                  "\n## Races\n\n"
                  "Each race level's solution replay is played against its bots over %d seeds (the seed draws "
                  "the bots' ways through the route's forks, their swipes and their names): once as recorded, "
                  "where the bots must never win, and once %.1f s late, where they must win between %.0f %% and "
                  "%.0f %% of the races (`forkfall check-levels` checks both).\n\n"
                  "| Level | Bots | Bot wins, played at once | Bot wins, played %.1f s late | Player deaths late | Fair |\n"
                  "|---:|---:|---:|---:|---:|:---|\n",
                  kFairnessRaces, double(kLateFrames) / 60, kMinBotShare * 100, kMaxBotShare * 100,
                  double(kLateFrames) / 60);
    std::string page = text;
    for (const RaceFigures& r : races) {
        const RaceFairness& f = r.fairness;
        if (!f.error.empty()) {
            std::snprintf(text, sizeof text, "| %d | %d | - | - | - | %s |\n", r.level, r.bots, f.error.c_str());
        } else {
            std::snprintf(text, sizeof text, "| %d | %d | %d of %d | %d of %d (%.1f %%) | %d | %s |\n", r.level,
                          r.bots, f.onTime.botWins, f.onTime.races, f.late.botWins, f.late.races,
                          f.late.BotShare() * 100, f.late.playerDeaths, f.Fair() ? "yes" : "NO");
        }
        page += text;
    }
    return page;
}

}  // namespace LevelTools
