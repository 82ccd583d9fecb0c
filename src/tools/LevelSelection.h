// LevelSelection: the options every level tool takes to say which levels of which build it
// plays (--levels A-B, --assets DIR, --solutions DIR), and the chosen level numbers.
#pragma once

#include <string>
#include <vector>

#include "src/core/GameOptions.h"

namespace CLI {
class App;
}

namespace LevelTools {

struct LevelSelection {
    std::string levels;     // "" for all, "7", "3-12"
    std::string assetsDir;  // "" for the build's own assets
    std::string solutionsDir = DefaultSolutionsDir();

    /// Adds --levels, --assets and --solutions to a tool's command line.
    void AddTo(CLI::App& cli);
    /// The chosen levels of the build; empty after printing "<command>: <reason>" on stderr.
    std::vector<int> Choose(const char* command) const;
};

}  // namespace LevelTools
