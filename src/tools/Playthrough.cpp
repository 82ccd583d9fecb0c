#include "src/tools/Playthrough.h"

#include <cmath>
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
#include "src/app/GameApp.h"
#include "src/core/Services.h"
#include "src/core/storage/Storage.h"
#include "src/tools/BonusPlay.h"
#include "src/tools/FreeWay.h"
#include "src/tools/HeadlessGame.h"
#include "src/tools/LevelFiles.h"
#include "src/tools/LevelSelection.h"
#include "src/tools/LevelRun.h"

namespace LevelTools {

namespace {

using Tavro::Storage::Storage;

constexpr double kPlaySeconds = 60;          // game time a solution may take, as the level tests give
constexpr std::int64_t kPlayFrames = 7200;   // and frames (game time stands still under an advert)
constexpr std::int64_t kLeaveFrames = 3600;  // frames to get from a win to the next level
constexpr int kPressGap = 20;                // frames between two presses, for screens to react

struct Solution {
    std::vector<engine::ReplayEvent> events;
    std::int64_t freshStart = -1;  // the frame its level became playable in the run it was made for
    double freshPhase = 0;         // and the phase of the physics clock then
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
    LevelRunPlan plan;
    plan.assetsDir = assetsDir;
    plan.level = level;
    plan.replayFile = file;
    plan.seconds = -1;
    plan.secondsInLevel = 0;
    plan.untilOutcome = false;
    const LevelRunResult r = RunLevel(plan);
    if (!r.error.empty()) *error = FileName(file) + ": " + r.error;
    s.freshStart = r.levelStartFrame;
    s.freshPhase = r.levelStartPhase;
    return s;
}

/// Presses the next free way on screen if there is one (with `bonus`, a free prize of a
/// bonus room first); true when it pressed.
bool PressFreeWay(HeadlessGame& game, std::vector<std::string>& met, bool bonus) {
    std::optional<FreeWayPress> press = bonus ? NextBonusPress() : std::nullopt;
    if (!press && bonus && BonusPrizeComing()) return false;
    if (!press) press = NextFreeWayPress();
    if (!press) return false;
    game.Tap(press->at);
    met.push_back(press->what);
    return true;
}

/// Two phases of the physics clock match, a whole step apart counting as the same.
bool SamePhase(double a, double b) {
    const double step = engine::Time::State().fixedDeltaTime;
    const double d = std::fmod(std::fabs(a - b), step);
    return std::min(d, step - d) < 1e-5;
}

/// The number of the level that is playable now with nothing over it, or 0.
int WaitingLevel() {
    ISceneService* scene = Services::Scene();
    if (!HeadlessGame::LevelPlayable() || PublisherOverlayShown() || !scene) return 0;
    // A hint or a screen over the level (the shop the shop button's hint opens) comes first.
    if (ShopHintPending() || NextFreeWayPress()) return 0;
    return scene->BuildIndex() - EngineConstants::START_LEVEL_INDEX + 1;
}

/// Steps, answering whatever shows up the free way, until a level other than `left` is
/// playable (0: any level); false when none is within kLeaveFrames.
bool WalkToNextLevel(HeadlessGame& game, int left, std::vector<std::string>& met, bool bonus) {
    std::int64_t lastPress = -kPressGap;
    int sceneAtPress = -1;
    bool overlayAtPress = false;
    for (std::int64_t waited = 0; waited < kLeaveFrames; ++waited) {
        const int level = WaitingLevel();
        const std::int64_t now = game.app().frame();
        ISceneService* scenes = Services::Scene();
        const int sceneNow = scenes ? scenes->BuildIndex() : -1;
        // A press is given time to open what it opens (the shop over the level) first; a
        // press that loaded another level, or closed the advert over its start, has done
        // what it does, and that level's own movers are under way (or were held by the
        // advert): its solution starts on the frame it became playable.
        const bool closedOverlay = overlayAtPress && !PublisherOverlayShown();
        if (level != 0 && level != left && (now - lastPress >= kPressGap || sceneNow != sceneAtPress || closedOverlay))
            return true;
        if (!game.HasQueuedInput() && now - lastPress >= kPressGap && PressFreeWay(game, met, bonus)) {
            lastPress = now;
            sceneAtPress = sceneNow;
            overlayAtPress = PublisherOverlayShown();
        }
        game.Step();
    }
    return false;
}

/// Plays the level that is waiting by its solution, shifted to start where this level
/// started and from the same phase of the physics clock as the run it was recorded in;
/// true when it won (`wonAfter`: frames from the level's start).
bool PlaySolution(HeadlessGame& game, const Solution& s, int level, std::int64_t& wonAfter) {
    engine::Application& app = game.app();
    for (int k = 0; k < 8 && !SamePhase(PhysicsPhase(), s.freshPhase); ++k) game.Step();
    const std::int64_t start = app.frame();
    for (const engine::ReplayEvent& e : s.events) {
        engine::PointerEvent p = e.event;
        p.position = {p.position.x * float(engine::Screen::width()), p.position.y * float(engine::Screen::height())};
        game.Queue(start + (e.frame - s.freshStart), p);
    }
    const double until = engine::Time::State().time + kPlaySeconds;
    for (std::int64_t f = 0; f < kPlayFrames && !Services::Game()->IsGameOver() && engine::Time::State().time < until; ++f)
        game.Step();
    game.Step();  // the victory's own listeners (the saved level) run in that frame
    wonAfter = app.frame() - start;
    return Storage::Data().Level == level + 1;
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
    LevelSelection selection;
    selection.AddTo(cli);
    bool bonus = false;
    cli.add_flag("--bonus", bonus,
                 "Also take every free prize of the bonus rooms (the free spin, chests while keys last, "
                 "skins kept) and check each room opens and closes once where the level order says and "
                 "every coin, key and item the log pays lands in the save once");
    CLI11_PARSE(cli, argc, argv);

    const std::vector<int> chosen = selection.Choose("playthrough");
    if (chosen.empty()) return 2;
    const std::string& assetsDir = selection.assetsDir;
    const std::string& solutionsDir = selection.solutionsDir;
    engine::Log::SetEcho(false);

    // Every solution first: each needs a fresh run of its own to know where its frames start.
    std::vector<Solution> solutions;
    std::string error;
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
    bool ok = true;
    std::vector<std::string> met;  // what the way from one level to the next met
    std::optional<BonusLedger> ledger;
    if (bonus) ledger.emplace();
    std::vector<std::string> problems;      // the bonus check's faults
    std::vector<std::string> roomsMet;      // "wheel after 10", for the summary
    if (!WalkToNextLevel(game, 0, met, bonus) || WaitingLevel() != chosen.front()) {
        std::printf("level %d: could not be reached (shown: %s)\n", chosen.front(), ShownScreens().c_str());
        ok = false;
    }
    for (std::size_t i = 0; i < chosen.size() && ok; ++i) {
        const int level = chosen[i];
        std::string line = "level " + std::to_string(level) + ": ";
        met.clear();

        std::int64_t wonAfter = 0;
        if (ledger) ledger->BeginLevel(level);
        if (!PlaySolution(game, solutions[i], level, wonAfter)) {
            std::printf("%snot won by its solution (%s; shown: %s%s%s)\n", line.c_str(),
                        Services::Game()->IsGameOver() ? "lost" : "no outcome", ShownScreens().c_str(),
                        PublisherOverlayShown() ? ", an advert or prompt over the game" : "",
                        ShopHintPending() ? ", the shop button's hint holding the touches" : "");
            if (ledger)
                for (const std::string& l : ledger->Tail(25)) std::printf("  log: %s\n", l.c_str());
            ok = false;
            break;
        }
        line += "won at frame " + std::to_string(wonAfter) + " of the level";
        if (ledger) ledger->Won();

        // After the win: the chain of screens up to the next level, the free way.
        if (!WalkToNextLevel(game, level, met, bonus)) {
            std::printf("%s; could not leave: %s%sshown: %s\n", line.c_str(), Joined(met).c_str(),
                        met.empty() ? "" : "; ", ShownScreens().c_str());
            ok = false;
            break;
        }
        const int reached = WaitingLevel();
        std::string to = " -> level " + std::to_string(Storage::Data().Level);
        if (reached != Storage::Data().Level) to += " (playing the scene of level " + std::to_string(reached) + ")";
        if (ledger) {
            const BonusLedger::Met got = ledger->EndLevel(problems);
            const std::string tag = got.rooms + (got.rooms.empty() || got.paid.empty() ? "" : "; ") + got.paid;
            if (!tag.empty()) to += " [" + tag + "]";
            if (!got.rooms.empty()) roomsMet.push_back(got.rooms + " after " + std::to_string(level));
        }
        std::printf("%s; %s%s\n", line.c_str(), met.empty() ? "met nothing" : Joined(met).c_str(), to.c_str());
        std::fflush(stdout);
        if (i + 1 < chosen.size() && reached != chosen[i + 1]) {
            std::printf("level %d: not the level that came next\n", chosen[i + 1]);
            ok = false;
        }
    }
    const StorageData& d = Storage::Data();
    std::printf("save: coins %d, keys %d, items %d, level %d\n", d.Coins, d.Keys, OwnedItems(), d.Level);
    if (ledger) {
        std::printf("bonus rooms: %s\n", roomsMet.empty() ? "none" : Joined(roomsMet).c_str());
        for (const std::string& p : problems) std::printf("bonus fault: %s\n", p.c_str());
        if (!problems.empty()) ok = false;
    }
    return ok ? 0 : 1;
}

}  // namespace LevelTools
