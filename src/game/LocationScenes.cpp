/*
 * Turns the current location into a build index and starts loading that scene asynchronously. The
 * caller waits on the returned operation, and SceneService later unloads whatever index was
 * recorded here.
 */
#include "src/game/LocationScenes.h"

#include "engine/core/SceneManager.h"
#include "src/core/EngineConstants.h"
#include "src/core/Services.h"
#include "src/game/LocationSettings.h"
#include "src/game/SceneService.h"

namespace LocationScenes {

int SceneIndex(LocationType location) {
    switch (location) {
        case LocationType::Kitchen:
            return EngineConstants::LIGHT_LOCATION_INDEX;
        case LocationType::Bedroom:
            return EngineConstants::BLUE_LOCATION_INDEX;
        case LocationType::Garage:
            return EngineConstants::BIEGE_LOCATION_INDEX;
        case LocationType::Kidsroom:
            return EngineConstants::PURPLE_LOCATION_INDEX;
        default:
            return -1;
    }
}

std::shared_ptr<engine::AsyncOperation> TryLoad3DScheme(int& loadedId) {
    // Reset ahead of the early returns, so a level without a 3D scene leaves -1 in both places.
    GameManagement::SceneService::Loaded3DSchemeIndex = -1;
    loadedId = -1;
    if (!LocationSettings::Locations3D()) return nullptr;
    LocationType location = LocationSettings::CurrentLocation();
    int index = SceneIndex(location);
    if (index < 0) return nullptr;
    // Recorded before the load begins, so SceneService::Unload has the index even if the routine
    // waiting on it stops half way.
    GameManagement::SceneService::Loaded3DSchemeIndex = index;
    loadedId = index;
    return engine::SceneManager::LoadSceneAsync(index);
}

}  // namespace LocationScenes
