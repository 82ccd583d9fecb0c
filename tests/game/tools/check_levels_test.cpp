// check-levels on levels broken on purpose: a copy of the assets in which one level scene
// is edited, checked the way the command checks it.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "src/app/GameApp.h"
#include "src/tools/CheckLevels.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The build's assets seen through links, with level 1's scene written anew.
class EditedAssets {
public:
    explicit EditedAssets(const std::function<void(json&)>& edit) {
        _root = fs::temp_directory_path() / ("edited-assets-" + std::to_string(::getpid()));
        fs::remove_all(_root);
        fs::create_directories(_root / "scenes");
        const fs::path shipped = FORKFALL_ASSETS_DIR;
        for (const auto& e : fs::directory_iterator(shipped))
            if (e.path().filename() != "scenes") fs::create_directory_symlink(e.path(), _root / e.path().filename());
        for (const auto& e : fs::directory_iterator(shipped / "scenes"))
            if (e.path().filename() != kLevel) fs::create_symlink(e.path(), _root / "scenes" / e.path().filename());
        json scene = json::parse(std::ifstream(shipped / "scenes" / kLevel));
        edit(scene);
        std::ofstream(_root / "scenes" / kLevel) << scene.dump(1);
    }
    ~EditedAssets() { fs::remove_all(_root); }
    std::string path() const { return _root.string(); }

private:
    static constexpr const char* kLevel = "14_Level_001.json";
    fs::path _root;
};

json& Child(json& scene, const std::string& name) {
    for (json& o : scene["objects"])
        if (o.value("name", "") == "Level")
            for (json& c : o["children"])
                if (c.value("name", "") == name) return c;
    throw std::runtime_error("no object Level/" + name);
}

struct BrokenLevel {
    const char* what;
    std::function<void(json&)> edit;
    const char* reason;  // what the level's line must say
};

class CheckLevelsOnBrokenLevel : public ::testing::TestWithParam<BrokenLevel> {};

TEST_P(CheckLevelsOnBrokenLevel, FailsWithTheReasonOnItsLine) {
    EditedAssets assets(GetParam().edit);
    LevelTools::CheckPlan plan;
    plan.assetsDir = assets.path();
    plan.solutionsDir = GameOptions{}.solutionsDir;
    const LevelTools::LevelCheck check = LevelTools::CheckLevel(plan, 1);
    EXPECT_FALSE(check.ok);
    EXPECT_EQ(check.line.rfind("level 1: failed (", 0), 0u) << check.line;
    EXPECT_NE(check.line.find(GetParam().reason), std::string::npos) << check.line;
}

INSTANTIATE_TEST_SUITE_P(
    Edits, CheckLevelsOnBrokenLevel,
    ::testing::Values(
        // The fork's top is at about y = -7; dropped from above it, the sausage wins alone.
        BrokenLevel{"SausageRestsAboveTheFork",
                    [](json& s) { Child(s, "Sausage")["transform"]["position"] = {7, -3, 0}; },
                    "untouched: won at frame"},
        BrokenLevel{"CoinOnTheSausagesStart",
                    [](json& s) { Child(s, "Star 2")["transform"]["position"] = {-7, -5.6, 0}; },
                    "collectable Level/Star 2 overlaps the start of Level/Sausage"},
        // Half a unit into the left wall's inner face (x = -12.6) at its left end.
        BrokenLevel{"SausageStartsInsideAWall",
                    [](json& s) { Child(s, "Sausage")["transform"]["position"] = {-9.1, -5.6, 0}; },
                    "Level/Sausage starts inside Level/Left Wall"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
