/*
 * Registers the name of the sausage body layer with the engine.
 */
#include "src/core/config/GameLayers.h"

#include "engine/physics/LayerMask.h"

void GameLayers::Register() {
    engine::LayerMask::SetLayerName(PlayerBody, PlayerBodyName);
}
