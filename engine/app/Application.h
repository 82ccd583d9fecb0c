// Application: boots the world from the build list and runs the frame loop until a stop
// condition (window closed, --frames, --seconds, --until-outcome) holds; then prints the
// run's result line:
//   result: <victory|defeat|none> level=<n> frames=<n> state=<hash>
// The first word is the first outcome the game reported; "level=<n>" comes from the game's
// summary; the state hash folds in every system's state (rigid-body poses and velocities).
#pragma once

#include <map>
#include <variant>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/app/FrameTimes.h"
#include "engine/app/Platform.h"
#include "engine/core/World.h"

namespace engine {

class Application {
public:
    explicit Application(AppOptions options);
    ~Application();

    static Application* Current();

    const AppOptions& options() const { return _options; }
    World& world() { return *_world; }
    Platform& platform() { return *_platform; }
    void SetPlatform(std::unique_ptr<Platform> platform);

    /// Runs once per start, right after the first scene has been loaded.
    void AddStartupHook(std::function<void()> hook) { _startupHooks.push_back(std::move(hook)); }
    /// The game reports a level outcome ("victory" or "defeat"); the first one is the run's.
    void ReportOutcome(const std::string& outcome);
    const std::string& FirstOutcome() const { return _outcome; }
    /// Extra words of the result line ("level=3").
    void SetSummary(std::function<std::string()> summary) { _summary = std::move(summary); }
    /// Context written into the header of `--record` (the game's level, advert mode...);
    /// seed and window size come from the options. Set before `Run`/`Boot`.
    void SetRecordContext(std::function<std::map<std::string, std::variant<std::int64_t, std::string>>()> context) {
        _recordContext = std::move(context);
    }
    void Quit() { _quit = true; }

    /// Loads the build list and the first scene (build index 0, or --scene), runs the
    /// start-up hooks. Returns false (logged) when the build list cannot be read, the scene
    /// is not in it, or the --log or --record file cannot be written.
    bool Boot();
    /// Runs one frame; false once a stop condition holds.
    bool Step();
    /// Boot() and Step() until done; prints the result line; returns the exit code.
    int Run();

    /// The frame time of a run that plays or records a replay, in a window too.
    static constexpr double kReplayFrameSeconds = 1.0 / 60.0;
    /// Why Boot() refuses to start (an unreadable replay), or empty.
    const std::string& BootError() const { return _bootError; }

    std::string ResultLine() const;
    std::uint64_t StateHash() const;
    std::int64_t frame() const { return _frame; }
    /// With --frame-stats: wall time of every frame so far (the frame, drawing and showing
    /// it; not the pacing).
    const FrameTimes& frameTimes() const { return _frameTimes; }

private:
    bool ScreenshotIsTheOnlyStop() const;

    AppOptions _options;
    std::unique_ptr<World> _world;
    std::unique_ptr<Platform> _platform;
    std::vector<std::function<void()>> _startupHooks;
    std::function<std::string()> _summary;
    std::function<std::map<std::string, std::variant<std::int64_t, std::string>>()> _recordContext;
    std::string _outcome;
    std::string _bootError;
    double _outcomeAt = -1;
    bool _quit = false;
    std::string _startError;  // a run that cannot start as asked (Boot refuses it)
    std::int64_t _frame = 0;
    FrameTimes _frameTimes;
    struct ReplayState;
    std::unique_ptr<ReplayState> _replay;
    Application* _previous = nullptr;
};

}  // namespace engine
