#include "src/game/LocationSettings.h"

#include "src/core/Services.h"

namespace LocationSettings {

// The remote configuration records arrive with the remote-configuration service; until
// then levels are not dressed with 3D scenes and the first location is the kitchen.
bool Locations3D() { return false; }

LocationType CurrentLocation() {
    IGameService* game = Services::Game();
    if (!game) return LocationType::Kitchen;
    if (game->Location() == LocationType::None) game->SetLocation(LocationType::Kitchen);
    return game->Location();
}

}  // namespace LocationSettings
