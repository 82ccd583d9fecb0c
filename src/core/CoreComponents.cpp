/*
 * Makes the three boot and delayed-call component types known to the registry, then lets
 * GameLayers register its own part.
 */
#include "src/core/CoreComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "src/core/Bootstrap.h"
#include "src/core/DelayedCall.h"
#include "src/core/config/GameLayers.h"

void RegisterCoreComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<Bootstrap>();
    r.Register<TargetFramerate>();
    r.Register<DelayedCall>();
    GameLayers::Register();
}
