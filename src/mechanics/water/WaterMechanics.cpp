/*
 * Enters the two water components, Water and WaterSurface, in the shared component registry with
 * one call.
 */
#include "src/mechanics/water/WaterMechanics.h"

#include "engine/data/ComponentRegistry.h"
#include "src/mechanics/water/Water.h"
#include "src/mechanics/water/WaterSurface.h"

void RegisterWaterMechanics() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<Water>();
    r.Register<WaterSurface>();
}
