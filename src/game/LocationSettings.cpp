/*
 * Combines remote configuration with the game service's state; asking for the location can also
 * set it.
 */
#include "src/game/LocationSettings.h"

#include "src/core/Services.h"
#include "src/core/config/Configs.h"

namespace LocationSettings {

bool Locations3D() {
    return Configs::Remote.Get().Data.Locations3D;
}

LocationType CurrentLocation() {
    auto start = static_cast<LocationType>(Configs::Remote.Get().Data.StartLocation);
    IGameService* game = Services::Game();
    // Without a game service nothing can be stored, so the configured value is returned.
    if (!game) return start;
    if (game->Location() == LocationType::None) game->SetLocation(start);
    return game->Location();
}

}  // namespace LocationSettings
