/*
 * Ties the shared level options to the struct's own strings and resolves them through
 * ChooseLevels. CLI11 writes to those strings while parsing, so the object must outlive the parse,
 * and Choose belongs after it.
 */
#include "src/tools/LevelSelection.h"

#include <cstdio>

#include <CLI/CLI.hpp>

#include "src/game/levels/LevelSolutions.h"
#include "src/tools/LevelFiles.h"

namespace LevelTools {

void LevelSelection::AddTo(CLI::App& cli) {
    cli.add_option("--levels", levels, "Levels to play, A-B (default: all)");
    cli.add_option("--assets", assetsDir, "Assets folder (default: the build's)");
    LevelSolutions::AddOption(cli, solutionsDir);
}

std::vector<int> LevelSelection::Choose(const char* command) const {
    std::string error;
    std::vector<int> chosen = ChooseLevels(levels, assetsDir, &error);
    if (chosen.empty()) std::fprintf(stderr, "%s: %s\n", command, error.c_str());
    return chosen;
}

}  // namespace LevelTools
