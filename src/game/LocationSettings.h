// The current location and whether locations bring their 3D scenes, as the scene loading
// reads them.
#pragma once

#include "src/game/LevelTypes.h"

namespace LocationSettings {

/// Whether a level is dressed with its location's 3D scene (remote setting).
bool Locations3D();
/// The game's location, or the start location (stored as the game's) when none is set.
LocationType CurrentLocation();

}  // namespace LocationSettings
