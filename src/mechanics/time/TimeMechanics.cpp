/*
 * Registers the slow-motion bubble and the size listener with the shared component registry, one
 * call for each type.
 */
#include "src/mechanics/time/TimeMechanics.h"

#include "engine/data/ComponentRegistry.h"
#include "src/mechanics/size/OnSizeChangedObject.h"
#include "src/mechanics/time/TimeDilationObject.h"

void RegisterTimeMechanics() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<GameManagement::TimeDilationObject>();
    r.Register<OnSizeChangedObject>();
}
