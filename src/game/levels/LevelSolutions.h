// LevelSolutions: where the solution replays of the shipped levels live. Each level n has
// level_<nnn>.jsonl (a winning replay with its header) in one folder: the source tree's
// tests/levels/ by default, compiled in, or the folder given with --solutions DIR. The game's
// --solve and the level tools read the folder through here, so the option means the same
// everywhere.
#pragma once

#include <string>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace LevelSolutions {

/// The compiled-in folder of the shipped solutions.
std::string DefaultFolder();
/// The solution replay of level number `level` in `folder`: <folder>/level_007.jsonl.
std::string PathFor(const std::string& folder, int level);
/// Adds `--solutions DIR` to a command line; `folder` should start as DefaultFolder().
CLI::Option* AddOption(CLI::App& cli, std::string& folder);

}  // namespace LevelSolutions
