// LevelRun: one level played headless inside this process, from a fresh temporary save,
// by a replay (its header applied, as `forkfall --headless --replay` does) or with no
// input at all, for a limit of game time or until the first outcome.
//
// A run ends exactly as the command line's would: `RunLevel` with a replay, `seconds` and
// `untilOutcome` gives the same result line and state hash as
//   forkfall --headless --level N --replay FILE --seconds S --until-outcome
// with a fresh --data-dir, however many runs came before it in the process (HeadlessGame
// resets what the game keeps in statics before each run).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace LevelTools {

struct LevelRunPlan {
    std::string assetsDir;        // empty: the assets of the build
    int level = 1;                // the saved level number the run starts from
    std::string replayFile;       // pointer events to play (header applied); empty: no input
    double seconds = 60;          // game-time limit counted from boot, as --seconds (< 0: none)
    double secondsInLevel = -1;   // or a limit of game time counted from the level's start
    bool untilOutcome = true;     // stop one second after the first outcome, as --until-outcome
    /// Called right after the level's scene file is built, before anything of it runs.
    std::function<void(engine::Scene&)> onLevelLoaded;
};

/// Wall-clock costs of a run: boot and scene loading apart from the played frames.
struct LevelRunCosts {
    double bootSeconds = 0;          // from the start of the run until the level is playable
    std::vector<float> frameMicros;  // each played frame: game logic, physics, UI (headless)
    // The same frames in this thread's CPU time: steadier than the wall when other work
    // shares the machine.
    std::vector<float> frameCpuMicros;
};

struct LevelRunResult {
    bool booted = false;
    std::string error;               // why the run could not play (bad options, no level)
    std::string outcome = "none";    // victory, defeat or none: the first outcome reported
    std::int64_t outcomeFrame = -1;  // the frame it was reported on (counted from boot)
    std::int64_t levelStartFrame = -1;  // the first frame the level was playable
    double levelStartPhase = 0;      // game time not yet stepped by physics at that frame
    std::int64_t frames = 0;
    double gameSeconds = 0;          // game time at the end (scaled by the time scale)
    int savedLevelAfter = 0;         // the saved level number once the run ended
    std::string resultLine;          // as the command line prints it
    std::uint64_t stateHash = 0;
    LevelRunCosts costs;
};

LevelRunResult RunLevel(const LevelRunPlan& plan);

/// Game time the physics clock has still to step (0 up to one physics step): a swipe
/// plays the same only from the same phase, since it acts on the next physics step.
double PhysicsPhase();

}  // namespace LevelTools
