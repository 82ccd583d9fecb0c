// Which 3D scene dresses a level of each location, and loading it beside the level.
#pragma once

#include <memory>

#include "engine/core/Scene.h"
#include "src/game/LevelTypes.h"

namespace LocationScenes {

/// Build index of the location's 3D scene, or -1 for none.
int SceneIndex(LocationType location);

/// Forgets the loaded 3D scene, then, when 3D locations are switched on and the current
/// location has a 3D scene, records its index in SceneService::Loaded3DSchemeIndex and
/// `loadedId` and starts loading it. Null when nothing is loaded.
std::shared_ptr<engine::AsyncOperation> TryLoad3DScheme(int& loadedId);

}  // namespace LocationScenes
