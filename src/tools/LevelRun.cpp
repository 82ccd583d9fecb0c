/*
 * Boots a headless game from the plan, steps it frame by frame until a limit or the game itself
 * ends it, and gathers timings and final state into one result. The loop has two phases: until the
 * level is playable, time goes to the boot cost; after that each frame is recorded separately. The
 * level's start time, noted at the switch, is what the secondsInLevel limit counts from.
 */
#include "src/tools/LevelRun.h"

#include <time.h>

#include <chrono>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "src/core/storage/Storage.h"
#include "src/tools/HeadlessGame.h"

namespace LevelTools {

namespace {
using Clock = std::chrono::steady_clock;

// A level that is not playable after a minute of frames never will be.
constexpr std::int64_t kMaxBootFrames = 3600;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Counts the calling thread only, so work done on other threads is not in the figure.
double ThreadCpuMicros() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) * 1e-3;
}
}  // namespace

// With time at 1.03 and fixedTime at 1.02, 0.01 s is still waiting for a physics step.
double PhysicsPhase() {
    const engine::TimeState& t = engine::Time::State();
    return t.time - t.fixedTime;
}

LevelRunResult RunLevel(const LevelRunPlan& plan) {
    LevelRunResult result;
    // Taken before the game is constructed, so bootSeconds includes its setup.
    const Clock::time_point begin = Clock::now();
    HeadlessGameSetup setup;
    setup.assetsDir = plan.assetsDir;
    setup.level = plan.level;
    setup.replayFile = plan.replayFile;
    setup.seconds = plan.seconds;
    setup.untilOutcome = plan.untilOutcome;
    setup.onLevelLoaded = plan.onLevelLoaded;
    HeadlessGame game(setup);
    if (!game.error().empty()) {
        result.error = game.error();
        return result;
    }
    result.booted = true;
    engine::Application& app = game.app();
    double levelStartTime = -1;
    bool running = true;
    while (running) {
        const double cpuBegin = ThreadCpuMicros();
        const Clock::time_point frameBegin = Clock::now();
        running = game.Step();
        const Clock::time_point frameEnd = Clock::now();
        const double cpuEnd = ThreadCpuMicros();
        // The frame on which the level turns playable belongs to the boot cost; the two frame
        // lists start with the next one and stay the same length.
        if (result.levelStartFrame < 0) {
            if (HeadlessGame::LevelPlayable()) {
                result.levelStartFrame = app.frame();
                levelStartTime = engine::Time::State().time;
                result.levelStartPhase = PhysicsPhase();
                result.costs.bootSeconds = Seconds(frameEnd - begin);
            } else if (app.frame() >= kMaxBootFrames) {
                // Leaves levelStartFrame at -1, which becomes the error after the loop.
                running = false;
            }
        } else {
            result.costs.frameMicros.push_back(float(Seconds(frameEnd - frameBegin) * 1e6));
            result.costs.frameCpuMicros.push_back(float(cpuEnd - cpuBegin));
        }
        if (result.outcomeFrame < 0 && !app.FirstOutcome().empty()) result.outcomeFrame = app.frame();
        // A limit of 0 stops on the very frame the level becomes playable, which is how
        // Playthrough learns a recording's start frame and phase.
        if (plan.secondsInLevel >= 0 && levelStartTime >= 0 &&
            engine::Time::State().time >= levelStartTime + plan.secondsInLevel)
            running = false;
    }
    // Also covers a run that Step ended, for instance by its time limit, before the level was
    // ready.
    if (result.levelStartFrame < 0) result.error = "the level never became playable";
    if (!app.FirstOutcome().empty()) result.outcome = app.FirstOutcome();
    result.frames = app.frame();
    result.gameSeconds = engine::Time::State().time;
    result.resultLine = app.ResultLine();
    result.stateHash = app.StateHash();
    result.savedLevelAfter = Tavro::Storage::Storage::Data().Level;
    return result;
}

}  // namespace LevelTools
