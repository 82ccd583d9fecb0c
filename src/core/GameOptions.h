// GameOptions: the options of the game itself, beside the runtime's (engine::AppOptions).
// The composition root (src/app/GameApp) reads them from the command line.
#pragma once

#include <string>

namespace CLI {
class App;
}

/// The folder of the levels' replays in the source tree the game was built from.
std::string DefaultSolutionsDir();

struct GameOptions {
    std::string remoteConfigDir;  // folder of the remote texts (default: <data dir>/remote)
    int level = -1;               // start with this saved level number (-1: as saved)
    std::string lang;             // language code in place of the system's ("ja", "de-AT"; empty: system)
    std::string ads;              // adverts of the offline SDK: always, never, skip (empty: the player decides)
    bool debug = false;           // the debug panel and simulated adverts for this run
    bool watch = false;           // rebuild the level whenever one of its files changes (level authors)
    bool solve = false;           // play the solution replay of the level the saved number selects
    std::string solutionsDir = DefaultSolutionsDir();  // the levels' replays (LevelSolutions)
    void AddTo(CLI::App& cli);
};
