// The level author's live reload: which files a level is watched through, and what an edit,
// a file that does not parse and a file that parses but does not build each lead to.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/SceneFile.h"
#include "src/game/levels/watch/LevelWatch.h"

using namespace engine;

namespace {

// Builds a small asset tree in a temporary folder named after the process: a level that uses Box,
// which uses Lid. The test plays the game's part, since the watch only asks for a reload. Each
// counted reload therefore has to be carried out with LoadLevel before the next state can be
// checked.
class LevelWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("level_watch_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "scenes");
        std::filesystem::create_directories(dir / "templates");
        Assets::SetRoot(dir.string());
        Write("templates/Lid.json", R"({"name": "Lid"})");
        Write("templates/Box.json", R"({"name": "Box", "children": [{"template": "templates/Lid.json"}]})");
        Write("scenes/Level.json", R"({"objects": [{"name": "Level A"}, {"template": "templates/Box.json"}]})");
        world.SetBuildList({"scenes/Level.json"});
        world.SetSceneLoader(&SceneFile::Load);
    }
    void TearDown() override {
        // Assets is used through static calls and outlives the fixture, so files left pinned by
        // one test would still be pinned in the next.
        Assets::UnpinAll();
        std::filesystem::remove_all(dir);
    }
    // Each write gets a later modification time, so that two edits inside the file
    // system's time resolution are still seen.
    void Write(const std::string& rel, const std::string& text) {
        // The unnamed stream is closed at the end of this statement. The time has to be set after
        // that, because writing out the text would change it again.
        std::ofstream(dir / rel) << text;
        stamp += std::chrono::seconds(1);
        std::filesystem::last_write_time(dir / rel, stamp);
    }
    // What the game's reload does: the level built again from its file.
    Scene* LoadLevel() {
        Scene* s = world.LoadScene(0);
        roots.clear();
        for (GameObject* g : s->roots()) roots.push_back(g->name);
        // The watch takes its file list and the result of the build from the loaded scene. It can
        // ask for another reload during this call, so reloads may already have grown when
        // LoadLevel returns.
        watch.OnLevelLoaded(*s);
        return s;
    }

    std::filesystem::path dir;
    std::filesystem::file_time_type stamp = std::filesystem::file_time_type::clock::now();
    World world;
    int reloads = 0;
    std::vector<std::string> errors;
    int cleared = 0;
    // The callbacks are, in order, reload, error and clear. They only record the call, so a reload
    // never starts inside Poll or OnLevelLoaded and the tests can look at the state in between.
    LevelWatch watch{{[this] { ++reloads; }, [this](const std::string& m) { errors.push_back(m); },
                      [this] { ++cleared; }}};
    std::vector<std::string> roots;
};

TEST_F(LevelWatchTest, WatchesTheSceneAndEveryTemplateItReachesAndReloadsOnAnEdit) {
    LoadLevel();
    EXPECT_EQ(watch.Files(), (std::vector<std::string>{"scenes/Level.json", "templates/Box.json", "templates/Lid.json"}));
    watch.Poll();
    EXPECT_EQ(reloads, 0) << "nothing changed yet";

    Write("templates/Lid.json", R"({"name": "Glass Lid"})");  // two templates deep
    watch.Poll();
    EXPECT_EQ(reloads, 1);
    watch.Poll();
    EXPECT_EQ(reloads, 1) << "one edit, one reload";
    LoadLevel();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_NE(GameObject::Find("Glass Lid"), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(LevelWatchTest, AnEditThatDoesNotParseIsReportedAndTheLevelStays) {
    LoadLevel();
    // The text is cut off after the comma. Poll parses a changed file before it asks for a reload,
    // so the running level is not replaced by a half-saved one.
    Write("scenes/Level.json", R"({"objects": [{"name": "Level B"},)");  // saved mid-edit
    watch.Poll();
    EXPECT_EQ(reloads, 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("scenes/Level.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("not valid JSON"), std::string::npos) << errors[0];

    Write("scenes/Level.json", R"({"objects": [{"name": "Level B"}]})");  // finished
    watch.Poll();
    EXPECT_EQ(reloads, 1);
    // The first load may have cleared errors too, so the check compares with the count just before
    // the good build.
    const int clearedBefore = cleared;
    LoadLevel();
    EXPECT_EQ(roots, (std::vector<std::string>{"Level B"}));
    EXPECT_EQ(cleared, clearedBefore + 1) << "a good build takes the error away";
}

TEST_F(LevelWatchTest, AFileThatDoesNotBuildFallsBackToTheLastGoodVersionUntilFixed) {
    LoadLevel();
    // Valid JSON with an unknown component type. Poll cannot see the problem; it shows only when
    // the scene is built.
    Write("templates/Box.json", R"({"name": "Box", "components": [{"type": "NoSuchComponent"}]})");
    watch.Poll();
    ASSERT_EQ(reloads, 1) << "it parses, so the level is built again";
    // This load builds the broken template. OnLevelLoaded sees the load error and asks for a
    // second reload, which the next LoadLevel carries out from the last good files.
    EXPECT_FALSE(LoadLevel()->loadError.empty()) << "the broken template fails the build";
    ASSERT_EQ(reloads, 2) << "and is built once more from the last good files";
    LoadLevel();
    EXPECT_EQ(roots, (std::vector<std::string>{"Level A", "Box"}));
    EXPECT_TRUE(watch.ShowingLastGood());
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("NoSuchComponent"), std::string::npos) << errors.back();
    EXPECT_NE(errors.back().find("last good version"), std::string::npos) << errors.back();
    // The good version stands in only while the fall-back is built. If it stayed in place, the fix
    // written below would never be read.
    EXPECT_NE(Assets::ReadJson("templates/Box.json").dump().find("NoSuchComponent"), std::string::npos)
        << "the broken file is read from disk again after the fall-back";
    watch.Poll();
    EXPECT_EQ(reloads, 2) << "the fall-back itself is no edit";

    Write("templates/Box.json", R"({"name": "Crate"})");
    watch.Poll();
    EXPECT_EQ(reloads, 3);
    LoadLevel();
    EXPECT_EQ(roots, (std::vector<std::string>{"Level A", "Crate"}));
    EXPECT_FALSE(watch.ShowingLastGood());
}

// No earlier build succeeded, so asking for another reload would only repeat the failure. The
// files must be watched even though the load failed, or the corrected scene would go unnoticed.
TEST_F(LevelWatchTest, ALevelBrokenFromTheStartIsReportedAndWatchedForTheFix) {
    Write("scenes/Level.json", R"({"objects": [{"name": "Level A", "components": [{"type": "Nope"}]}]})");
    LoadLevel();
    EXPECT_EQ(reloads, 0) << "no good version to fall back to";
    ASSERT_EQ(errors.size(), 1u);
    Write("scenes/Level.json", R"({"objects": [{"name": "Level A"}]})");
    watch.Poll();
    EXPECT_EQ(reloads, 1);
}

}  // namespace
