/*
 * Hands five component types to the shared registry in one call; each has its own line, so a type
 * added to this group needs a line here too.
 */
#include "src/mechanics/hazards/HazardMechanics.h"

#include "engine/data/ComponentRegistry.h"
#include "src/mechanics/breakables/DestroyableObject.h"
#include "src/mechanics/hazards/AutoBomb.h"
#include "src/mechanics/hazards/Bomb.h"
#include "src/mechanics/hazards/NearMissObject.h"
#include "src/mechanics/hazards/RopeCollisionHandler.h"

void RegisterHazardMechanics() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<GameManagement::Bomb>();
    r.Register<AutoBomb>();
    r.Register<NearMissObject>();
    r.Register<DestroyableObject>();
    r.Register<RopeCollisionHandler>();
}
