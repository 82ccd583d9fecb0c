// The game's entry: registers every component type that scene files may name, wires the
// start-up hook and the result line, and runs the application.
#pragma once

#include <string>

#include "engine/app/AppOptions.h"

namespace CLI {
class App;
}

/// The folder of the levels' replays in the source tree the game was built from.
std::string DefaultSolutionsDir();

/// Options of the game itself (beside the runtime's).
struct GameOptions {
    std::string remoteConfigDir;  // folder of the remote texts (default: <data dir>/remote)
    int level = -1;               // start with this saved level number (-1: as saved)
    std::string lang;             // language code in place of the system's ("ja", "de-AT"; empty: system)
    std::string ads;              // adverts of the offline SDK: always, never, skip (empty: the player decides)
    bool solve = false;           // play the solution replay of the level the saved number selects
    std::string solutionsDir = DefaultSolutionsDir();  // the levels' replays (LevelSolutions)
    void AddTo(CLI::App& cli);
};

/// Registers every component type of the engine and the game (idempotent).
void RegisterAllComponents();

/// Exit status of a run whose last save of the progress failed.
inline constexpr int SAVE_FAILED_EXIT_CODE = 3;

/// Runs the game with the given options; returns the process exit code (1: the run could
/// not start; SAVE_FAILED_EXIT_CODE: the progress could not be saved).
int RunGame(const engine::AppOptions& options, const GameOptions& game);
