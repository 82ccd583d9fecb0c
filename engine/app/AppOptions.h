// The command-line options of the runtime, shared by the game, the tests and the tools.
#pragma once

#include <cstdint>
#include <string>

namespace CLI {
class App;
}

namespace engine {

struct AppOptions {
    bool headless = false;
    std::int64_t frames = -1;     // stop after this many frames (-1: no limit)
    double seconds = -1;          // stop after this much game time (-1: no limit)
    std::string dataDir;          // the save folder; default $XDG_DATA_HOME/forkfall
    std::string assetsDir;        // default: the assets folder of the build
    std::string logFile;
    std::string replayFile;       // pointer events to play
    std::string recordFile;       // pointer events to record
    std::string screenshotFile;
    std::int64_t screenshotFrame = -1;
    bool untilOutcome = false;    // stop a second after the first level outcome
    int scene = -1;               // open this build index instead of the bootstrap scene
    std::uint64_t seed = 1;
    int width = 540, height = 960;
    bool frameStats = false;      // print frame-time percentiles and peak memory at exit

    /// Adds the options to a command-line parser.
    void AddTo(CLI::App& cli);
    /// Fills the defaults that depend on the environment (data folder).
    void ResolveDefaults(const std::string& appName, const std::string& builtInAssets);
};

}  // namespace engine
