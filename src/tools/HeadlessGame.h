// HeadlessGame: the whole game booted headless inside this process, from a fresh
// temporary save, set up exactly as `forkfall --headless` sets itself up (a replay's
// header applied the same way), with frames stepped by the caller. Only one may exist at
// a time; making one resets what the game keeps in statics between runs, so any number
// of games may be played one after another in one process, and ending one puts back the
// process-wide settings it changed (assets folder, data folder, screen size, game options,
// language, the shared configuration assets).
//
// Besides a replay file, the caller may queue pointer events of its own (taps on
// buttons, a replay shifted to another frame), fed on the frame they are queued for.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {
class Application;
class Scene;
}  // namespace engine

namespace LevelTools {

struct HeadlessGameSetup {
    std::string assetsDir;   // empty: the assets of the build
    int level = 1;           // the saved level number the game starts from
    std::string replayFile;  // pointer events to play (its header applied); empty: none
    std::string ads;         // advert mode unless the replay's header gives one (empty: the player)
    double seconds = -1;     // --seconds (< 0: no limit)
    bool untilOutcome = false;
    /// Called right after each level scene file is built, before anything of it runs.
    std::function<void(engine::Scene&)> onLevelLoaded;
};

class HeadlessGame {
public:
    explicit HeadlessGame(const HeadlessGameSetup& setup);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    /// Why the game could not be made or booted; empty when it runs.
    const std::string& error() const { return _error; }
    engine::Application& app() { return *_app; }

    /// Runs one frame; false once a stop condition of the setup holds (or it never booted).
    bool Step();
    /// The frame the next Step runs.
    std::int64_t NextFrame() const;

    /// Feeds `e` (position in screen pixels) on frame `frame`.
    void Queue(std::int64_t frame, const engine::PointerEvent& e);
    /// A tap at `at` (screen pixels): down on the next frame, up on the one after.
    void Tap(engine::Vec2 at);
    /// Whether queued events are still to come.
    bool HasQueuedInput() const;

    /// A level is loaded, started and takes touches (its introduction, if any, is over).
    static bool LevelPlayable();
    /// The long-level introduction of a boss or challenge level is playing.
    static bool IntroductionPlaying();

private:
    class Feeder;
    struct Outside;  // what the process had set before this game, put back when it ends
    std::unique_ptr<Outside> _outside;
    std::string _error;
    std::filesystem::path _dataDir;
    std::unique_ptr<engine::Application> _app;
    Feeder* _feeder = nullptr;  // owned by the application (its platform)
    bool _booted = false;
};

/// Resets what the game keeps in statics from one in-process run to the next: the shared
/// configuration assets are read again from disk, the save record is forgotten.
void ResetGameStatics();

}  // namespace LevelTools
