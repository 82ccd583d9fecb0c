/*
 * Builds replay paths from a folder and a level number, and registers the command-line option that
 * replaces the folder.
 */
#include "src/game/levels/LevelSolutions.h"

#include <cstdio>

#include <CLI/CLI.hpp>

#ifndef FORKFALL_SOLUTIONS_DIR
#define FORKFALL_SOLUTIONS_DIR "tests/levels"
#endif

namespace LevelSolutions {

std::string DefaultFolder() { return FORKFALL_SOLUTIONS_DIR; }

std::string PathFor(const std::string& folder, int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%03d.jsonl", level);
    return folder + "/" + name;
}

// The option writes into `folder` during parsing, so that string must outlive the parse. Its value
// at this call becomes the default shown in the help.
CLI::Option* AddOption(CLI::App& cli, std::string& folder) {
    return cli.add_option("--solutions", folder, "Folder of the levels' solution replays (level_NNN.jsonl)")
        ->capture_default_str();
}

}  // namespace LevelSolutions
