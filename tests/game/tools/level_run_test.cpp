// The in-process level runner against the game's own command line: every shipped
// solution, played one after another in this one process, ends bit for bit where
// `forkfall --headless --replay` ends it from a fresh save.
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "src/app/GameApp.h"
#include "src/tools/LevelFiles.h"
#include "src/tools/LevelRun.h"

namespace {

std::string CommandLineResult(int level, const std::string& replay) {
    const std::string data = std::filesystem::temp_directory_path() / ("level-run-cli-" + std::to_string(level));
    std::filesystem::remove_all(data);
    const std::string command = std::string("'") + FORKFALL_BINARY + "' --headless --level " + std::to_string(level) +
                                " --data-dir '" + data + "' --replay '" + replay +
                                "' --until-outcome --seconds 60 2>/dev/null";
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, p))
            if (std::string(buffer).rfind("result:", 0) == 0) out = buffer;
        ::pclose(p);
    }
    std::filesystem::remove_all(data);
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

TEST(LevelRun, EveryShippedSolutionEndsAsOnTheCommandLine) {
    const std::string folder = GameOptions{}.solutionsDir;
    std::vector<int> levels = LevelTools::LevelsInBuild("", nullptr);
    ASSERT_GE(levels.size(), 3u);
    levels.push_back(levels.front());  // once more at the end: nothing of the runs before leaks in
    for (int level : levels) {
        const auto replays = LevelTools::ReplaysOf(folder, level);
        ASSERT_FALSE(replays.solutions.empty()) << "level " << level;
        LevelTools::LevelRunPlan plan;
        plan.level = level;
        plan.replayFile = replays.solutions.front();
        const LevelTools::LevelRunResult r = LevelTools::RunLevel(plan);
        EXPECT_EQ(r.outcome, "victory") << "level " << level;
        EXPECT_EQ(r.savedLevelAfter, level + 1);
        EXPECT_GT(r.outcomeFrame, r.levelStartFrame);
        EXPECT_FALSE(r.costs.frameMicros.empty());
        EXPECT_EQ(r.resultLine, CommandLineResult(level, plan.replayFile)) << "level " << level;
    }
}

}  // namespace
