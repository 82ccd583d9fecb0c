// The difficulty table's reading of a level: the mechanics found in its scene (through the
// templates it places, and the templates those place), the kind of its solution and the
// score that orders the levels.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "src/core/EngineConstants.h"
#include "src/tools/solve/DifficultyPlot.h"
#include "src/tools/solve/LevelMechanics.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

void Write(const fs::path& path, const json& j) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << j.dump(1);
}

// A build list whose first level scene places a balloon template that itself places a
// hook bar, a saw twice and a component of its own; furniture every level has names none.
class SmallBuild : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("difficulty-table-" + std::to_string(::getpid()));
        fs::remove_all(root);
        json scenes = json::array();
        for (int i = 0; i < EngineConstants::START_LEVEL_INDEX; ++i) scenes.push_back("scenes/fixed.json");
        scenes.push_back("scenes/level.json");
        Write(root / "scenes" / "build.json", {{"scenes", scenes}});
        Write(root / "scenes" / "level.json",
              {{"name", "Level"},
               {"children",
                {{{"template", "templates/Sausage.json"}},
                 {{"template", "templates/Saw.json"}},
                 {{"name", "Zone"}, {"components", {{{"type", "BoxCollider"}}, {{"type", "SlowmoToggler"}}}}},
                 {{"children", {{{"template", "templates/Saw.json"}}, {{"template", "templates/Lift.json"}}}}}}}});
        Write(root / "templates" / "Lift.json", {{"children", {{{"template", "templates/parts/Bar.json"}}}}});
        Write(root / "templates" / "parts" / "Bar.json", {{"components", {{{"type", "HookObject"}}}}});
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(SmallBuild, MechanicsAreFoundThroughNestedTemplatesOnceEachInTheListsOrder) {
    solve::LevelMechanics m = solve::ReadLevelMechanics(root.string(), 1);
    ASSERT_TRUE(m.found);
    EXPECT_EQ(m.mechanics, (std::vector<std::string>{"saw", "hook", "slow motion"}));
    EXPECT_TRUE(m.hook);
}

TEST_F(SmallBuild, ALevelPastTheBuildListOrAMissingSceneIsNotFound) {
    EXPECT_FALSE(solve::ReadLevelMechanics(root.string(), 2).found);
    EXPECT_FALSE(solve::ReadLevelMechanics(root.string(), 0).found);
    fs::remove(root / "scenes" / "level.json");
    EXPECT_FALSE(solve::ReadLevelMechanics(root.string(), 1).found);
}

solve::LevelDifficulty Level(bool solved, int swipes, int wins, int plausible, int laterWins, bool hook = false) {
    solve::LevelDifficulty d;
    d.solved = solved;
    d.swipes = swipes;
    d.sampleWins = wins;
    d.samplePlausible = plausible;
    d.laterWins = laterWins;
    d.laterTries = 4;
    d.hook = hook;
    return d;
}

TEST(DifficultyKind, FromTheSolutionAndTheLevel) {
    struct Case {
        solve::LevelDifficulty d;
        const char* kind;
    } cases[] = {
        {Level(true, 1, 20, 100, 4), "single"},
        {Level(true, 1, 20, 100, 3), "single"},  // one unlucky later try is not timing
        {Level(true, 1, 2, 100, 2), "timed"},
        {Level(true, 2, 0, 100, 0), "multi-swipe"},
        {Level(true, 2, 0, 100, 4, true), "hook"},
        {Level(false, 0, 0, 100, 0, true), "-"},
    };
    for (const Case& c : cases) EXPECT_EQ(solve::KindOf(c.d), c.kind) << c.kind;
}

TEST(DifficultyScore, RisesWithRarerWinsMoreSwipesAndTiming) {
    const double easy = solve::DifficultyScore(Level(true, 1, 50, 100, 4));
    const double rare = solve::DifficultyScore(Level(true, 1, 2, 100, 4));
    const double timed = solve::DifficultyScore(Level(true, 1, 2, 100, 0));
    const double twoSwipes = solve::DifficultyScore(Level(true, 2, 0, 100, 4));
    const double threeSwipes = solve::DifficultyScore(Level(true, 3, 0, 100, 4));
    const double unsolved = solve::DifficultyScore(Level(false, 0, 0, 100, 0));
    EXPECT_NEAR(easy, 2 * std::log10(2.0), 1e-9);
    EXPECT_NEAR(timed - rare, 1.0, 1e-9);
    EXPECT_LT(easy, rare);
    EXPECT_LT(timed, twoSwipes);
    EXPECT_NEAR(threeSwipes - twoSwipes, 1.5, 1e-9);
    EXPECT_GT(unsolved, threeSwipes);
    // No winner in the sample: as if half of one had won, a finite score.
    EXPECT_NEAR(twoSwipes, 2 * std::log10(200.0) + 1.5, 1e-9);
}

TEST(DifficultyTable, OneRowPerLevelWithItsKindMechanicsAndScore) {
    std::vector<solve::LevelDifficulty> levels = {Level(true, 1, 20, 100, 4), Level(false, 0, 0, 100, 0)};
    levels[0].level = 1;
    levels[0].verified = levels[0].sameAsSearch = true;
    levels[0].mechanics = {"saw", "glass"};
    levels[1].level = 2;
    const std::string page = solve::DifficultyTable(levels, "levels.png", 100, 1);
    EXPECT_NE(page.find("| 1 | single | saw, glass | 1.4 | 1 | 20.0 % | 20 of 100 | 4 of 4 |"), std::string::npos)
        << page;
    EXPECT_NE(page.find("| 2 | - | - | 9.1 | none found |"), std::string::npos) << page;
    std::size_t rows = 0;
    for (std::size_t at = page.find("\n| "); at != std::string::npos; at = page.find("\n| ", at + 1)) ++rows;
    EXPECT_EQ(rows, 3u);  // the heading and one row per level
}

}  // namespace
