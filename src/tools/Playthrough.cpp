#include "src/tools/Playthrough.h"

#include <cstdio>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Replay.h"
#include "src/content/ContentSingleton.h"
#include "src/content/ShopUtils.h"
#include "src/core/EngineConstants.h"
#include "src/core/GameApp.h"
#include "src/core/Services.h"
#include "src/core/storage/Storage.h"
#include "src/tools/FreeWay.h"
#include "src/tools/HeadlessGame.h"
#include "src/tools/LevelFiles.h"
#include "src/tools/LevelRun.h"

namespace LevelTools {

namespace {

using Tavro::Storage::Storage;

constexpr double kPlaySeconds = 60;          // game time a solution may take, as the level tests give
constexpr std::int64_t kLeaveFrames = 3600;  // frames to get from a win to the next level
constexpr int kPressGap = 20;                // frames between two presses, for screens to react

struct Solution {
    std::vector<engine::ReplayEvent> events;
    std::int64_t freshStart = -1;  // the frame its level became playable in the run it was made for
};

/// The level's solution and the frame its recording's level started on, from a fresh run
/// of the level up to its start (the replay's frames count from that run's boot).
Solution LoadSolution(const std::string& assetsDir, const std::string& file, int level, std::string* error) {
    Solution s;
    std::string readError;
    s.events = engine::Replay::ReadFile(file, &readError).events;
    if (!readError.empty()) {
        *error = FileName(file) + ": " + readError;
        return s;
    }
    LevelRunSpec spec;
    spec.assetsDir = assetsDir;
    spec.level = level;
    spec.replayFile = file;
    spec.seconds = -1;
    spec.secondsInLevel = 0;
    spec.untilOutcome = false;
    const LevelRunResult r = RunLevel(spec);
    if (!r.error.empty()) *error = FileName(file) + ": " + r.error;
    s.freshStart = r.levelStartFrame;
    return s;
}

bool LevelWaiting(int level) {
    ISceneService* scene = Services::Scene();
    return HeadlessGame::LevelPlayable() && scene &&
           scene->BuildIndex() == level - 1 + EngineConstants::START_LEVEL_INDEX;
}

/// Presses the next free way on screen if there is one; true when it pressed.
bool PressFreeWay(HeadlessGame& game, std::vector<std::string>& met) {
    std::optional<FreeWayPress> press = NextFreeWayPress();
    if (!press) return false;
    game.Tap(press->at);
    met.push_back(press->what);
    return true;
}

int OwnedItems() {
    int owned = 0;
    for (const ContentData& item : ContentSingleton::Data())
        if (ShopUtils::IsUnlocked(item.Id)) ++owned;
    return owned;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
    return out;
}

}  // namespace

int PlaythroughCommand(int argc, char** argv) {
    CLI::App cli{"Plays levels in one game by their solutions, taking the free way after every win"};
    std::string levels, assetsDir, solutionsDir = GameOptions{}.solutionsDir;
    cli.add_option("--levels", levels, "Levels to play, A-B (default: all)");
    cli.add_option("--assets", assetsDir, "Assets folder (default: the build's)");
    cli.add_option("--solutions", solutionsDir, "Folder of the level replays");
    CLI11_PARSE(cli, argc, argv);

    std::string error;
    LevelRange range;
    if (!levels.empty()) {
        auto parsed = ParseLevelRange(levels, &error);
        if (!parsed) {
            std::fprintf(stderr, "playthrough: %s\n", error.c_str());
            return 2;
        }
        range = *parsed;
    }
    std::vector<int> chosen;
    for (int level : LevelsInBuild(assetsDir, &error))
        if (range.Contains(level)) chosen.push_back(level);
    if (chosen.empty() || chosen.back() - chosen.front() + 1 != int(chosen.size())) {
        std::fprintf(stderr, "playthrough: no levels to play%s%s\n", error.empty() ? "" : ": ", error.c_str());
        return 2;
    }
    engine::Log::SetEcho(false);

    // Every solution first: each needs a fresh run of its own to know where its frames start.
    std::vector<Solution> solutions;
    for (int level : chosen) {
        const LevelReplays replays = ReplaysOf(solutionsDir, level);
        if (replays.solutions.empty()) {
            std::printf("level %d: no solution replay\n", level);
            return 1;
        }
        solutions.push_back(LoadSolution(assetsDir, replays.solutions.front(), level, &error));
        if (!error.empty()) {
            std::printf("level %d: %s\n", level, error.c_str());
            return 1;
        }
    }

    HeadlessGameSetup setup;
    setup.assetsDir = assetsDir;
    setup.level = chosen.front();
    HeadlessGame game(setup);
    if (!game.error().empty()) {
        std::printf("playthrough: %s\n", game.error().c_str());
        return 1;
    }
    LetPlayerAnswerAdverts();
    engine::Application& app = game.app();
    bool ok = true;
    std::vector<std::string> met;  // what the way to the current level met
    for (std::size_t i = 0; i < chosen.size() && ok; ++i) {
        const int level = chosen[i];
        std::string line = "level " + std::to_string(level) + ": ";

        // Up to the level: adverts and screens on the way are answered the free way.
        std::int64_t waited = 0, lastPress = -kPressGap;
        while (!LevelWaiting(level) && waited++ < kLeaveFrames) {
            if (app.frame() - lastPress >= kPressGap && PressFreeWay(game, met)) lastPress = app.frame();
            game.Step();
        }
        if (!LevelWaiting(level)) {
            std::printf("%scould not be reached (%s%sshown: %s)\n", line.c_str(), Joined(met).c_str(),
                        met.empty() ? "" : "; ", ShownScreens().c_str());
            ok = false;
            break;
        }
        if (!met.empty() && i > 0) std::printf("  on the way: %s\n", Joined(met).c_str());
        met.clear();

        // The solution, shifted to start where this level started.
        const Solution& s = solutions[i];
        const std::int64_t start = app.frame();
        for (const engine::ReplayEvent& e : s.events) {
            engine::PointerEvent p = e.event;
            p.position = {p.position.x * float(engine::Screen::width()), p.position.y * float(engine::Screen::height())};
            game.Queue(start + (e.frame - s.freshStart), p);
        }
        const double until = engine::Time::State().time + kPlaySeconds;
        while (!Services::Game()->IsGameOver() && engine::Time::State().time < until) game.Step();
        game.Step();  // the victory's own listeners (the saved level) run in that frame
        if (Storage::Data().Level != level + 1) {
            std::printf("%snot won by its solution (%s)\n", line.c_str(),
                        Services::Game()->IsGameOver() ? "lost" : "no outcome");
            ok = false;
            break;
        }
        line += "won at frame " + std::to_string(app.frame() - start) + " of the level";

        // After the win: the chain of screens up to the next level, the free way.
        const int next = level + 1;
        waited = 0;
        lastPress = -kPressGap;
        bool left = false;
        while (waited++ < kLeaveFrames) {
            ISceneService* scene = Services::Scene();
            if (HeadlessGame::LevelPlayable() && scene && scene->BuildIndex() != level - 1 + EngineConstants::START_LEVEL_INDEX) {
                left = true;
                break;
            }
            if (!game.HasQueuedInput() && app.frame() - lastPress >= kPressGap && PressFreeWay(game, met))
                lastPress = app.frame();
            game.Step();
        }
        if (!left) {
            std::printf("%s; could not leave: %s%sshown: %s\n", line.c_str(), Joined(met).c_str(),
                        met.empty() ? "" : "; ", ShownScreens().c_str());
            ok = false;
            break;
        }
        ISceneService* scene = Services::Scene();
        const int reached = scene->BuildIndex() - EngineConstants::START_LEVEL_INDEX + 1;
        std::printf("%s; %s -> level %d%s\n", line.c_str(), met.empty() ? "met nothing" : Joined(met).c_str(),
                    Storage::Data().Level, reached == next ? "" : (" (plays scene of level " + std::to_string(reached) + ")").c_str());
        std::fflush(stdout);
        met.clear();
    }
    const StorageData& d = Storage::Data();
    std::printf("save: coins %d, keys %d, items %d, level %d\n", d.Coins, d.Keys, OwnedItems(), d.Level);
    return ok ? 0 : 1;
}

}  // namespace LevelTools
