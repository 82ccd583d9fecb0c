/*
 * Enters the cannon, the crossbow, their projectiles and the crossbow's animation relay in the
 * engine's single component registry, which takes each class as a template argument and so needs
 * its full header here.
 */
#include "src/mechanics/turrets/TurretMechanics.h"

#include "engine/data/ComponentRegistry.h"
#include "src/mechanics/turrets/Cannon.h"
#include "src/mechanics/turrets/CannonBullet.h"
#include "src/mechanics/turrets/CrossBowAnimationCallBack.h"
#include "src/mechanics/turrets/Crossbow.h"
#include "src/mechanics/turrets/FlyingSword.h"

void RegisterTurretMechanics() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<GameManagement::Cannon>();
    r.Register<CannonBullet>();
    r.Register<Crossbow>();
    r.Register<CrossBowAnimationCallBack>();
    r.Register<FlyingSword>();
}
