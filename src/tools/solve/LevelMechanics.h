// LevelMechanics: what a level is made of, for the difficulty table: the mechanics its scene
// uses, read from the templates it places and the components it adds (following templates
// into the templates they place), and whether it has a hook to swing from.
#pragma once

#include <string>
#include <vector>

namespace solve {

struct LevelMechanics {
    bool found = false;                  // the scene file was read
    std::vector<std::string> mechanics;  // names, in the order of the mechanics list, each once
    bool hook = false;
};

/// The mechanics of the templates and component types in `names` (unknown names add none).
LevelMechanics MechanicsOf(const std::vector<std::string>& names);

/// Reads the scene of `level` (its build list entry under `assetsDir`) and the templates it
/// reaches; `found` false when the build list or the scene cannot be read.
LevelMechanics ReadLevelMechanics(const std::string& assetsDir, int level);

}  // namespace solve
