/*
 * Adds the PowerBall and SizeObject component types to the engine's single component registry, in
 * one call to RegisterPowerMechanics.
 */
#include "src/mechanics/power/PowerMechanics.h"

#include "engine/data/ComponentRegistry.h"
#include "src/mechanics/power/PowerBall.h"
#include "src/mechanics/power/PowerSausage.h"
#include "src/mechanics/size/SizeObject.h"

void RegisterPowerMechanics() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<PowerBall>();
    r.Register<SizeObject>();
}
