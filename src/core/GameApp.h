// The game's entry: registers every component type that scene files may name, wires the
// start-up hook and the result line, and runs the application.
#pragma once

#include <string>

#include "engine/app/AppOptions.h"

namespace CLI {
class App;
}

/// Options of the game itself (beside the runtime's).
struct GameOptions {
    std::string remoteConfigDir;  // folder of the remote texts (default: <data dir>/remote)
    int level = -1;               // start with this saved level number (-1: as saved)
    std::string lang;             // language code in place of the system's ("ja", "de-AT"; empty: system)
    std::string ads;              // adverts of the offline SDK: always, never, skip (empty: the player decides)
    bool solve = false;           // play the solution replay of the level the saved number selects
    std::string solutionsDir;     // folder of the solution replays (LevelSolutions; default compiled in)
    void AddTo(CLI::App& cli);
};

/// Registers every component type of the engine and the game (idempotent).
void RegisterAllComponents();

/// Runs the game with the given options; returns the process exit code.
int RunGame(const engine::AppOptions& options, const GameOptions& game);
