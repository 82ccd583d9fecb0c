// ShippedLevelEvents: the events of the level order the game ships with (used whenever no
// remote order is configured): which level brings a new mechanic or a new location. They
// live in assets/LevelEvents.json, beside the level scenes they describe.
#pragma once

#include <string>
#include <vector>

#include "src/game/levels/LevelEvent.h"

namespace GameManagement::ShippedLevelEvents {

constexpr const char* FILE = "LevelEvents.json";

/// The shipped events, read once from `FILE` under the assets folder. A missing or broken
/// file gives none (logged); a bad entry is dropped with a warning, the others kept.
const std::vector<LevelEvent>& Events();

/// Reads events from a JSON text {"OrderOfEvents": [...]}; `source` names it in the log.
std::vector<LevelEvent> Parse(const std::string& text, const std::string& source);

}  // namespace GameManagement::ShippedLevelEvents
