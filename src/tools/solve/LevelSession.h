// LevelSession: one game booted headless in this process on a chosen level, run to the
// frame its level is ready for input, then stepped frame by frame with pointer events the
// caller queues. It runs exactly as `forkfall --headless --replay FILE --until-outcome`
// runs the same events from a fresh save, so what a session sees a replay sees too.
// One session at a time per process (the game's services are process-wide).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/core/Math.h"
#include "engine/input/Replay.h"
#include "src/app/GameApp.h"

namespace solve {

/// The context a session plays in; it becomes the header of the replays it writes.
struct SessionSetup {
    int level = 1;
    std::uint64_t seed = 1;
    std::string ads = "never";
    std::string lang = "en";
    int width = 540, height = 960;
    std::string assetsDir;  // empty: the build's assets
};

class LevelSession {
public:
    /// Boots the game on a fresh save in a temporary folder and steps to the level's
    /// first frame with input switched on; `ok()` says whether it got there.
    explicit LevelSession(const SessionSetup& setup);
    ~LevelSession();
    LevelSession(const LevelSession&) = delete;
    LevelSession& operator=(const LevelSession&) = delete;

    bool ok() const { return _ok; }
    std::int64_t frame() const;
    /// Runs one frame with the queued events of that frame; false once the run stops the
    /// way `--until-outcome` stops it (a second after the first outcome).
    bool Step();
    /// Queues an event (positions in screen fractions, as in a replay file). It is fed as a
    /// replay feeds it: written and read back as a replay line first.
    void Queue(const engine::ReplayEvent& event);

    /// The sausage's body parts in screen fractions (origin bottom left), in chain order.
    std::vector<engine::Vec2> PartsOnScreen() const;
    /// The fastest body part's speed (world units per second).
    float MaxPartSpeed() const;
    bool SausageDead() const;
    bool SausageOnFork() const;
    /// The win is decided but still on its way: on the fork, or the level's challenge done.
    bool WinPending() const;
    /// Distance from the body centre to the fork (a large number when there is none).
    float DistanceToFork() const;
    /// "victory", "defeat" or empty.
    const std::string& Outcome() const;
    /// The run's result line, as `forkfall` prints it.
    std::string ResultLine() const;
    /// The header a replay of this session carries.
    engine::ReplayHeader Header() const;

private:
    struct Game;
    std::unique_ptr<Game> _game;
    bool _ok = false;
};

}  // namespace solve
