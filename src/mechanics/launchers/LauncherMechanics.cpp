/*
 * Adds eight component types to the engine's shared component registry in one call, keeping no
 * state of its own. RigidbodyForce has no include to itself: it is declared in RandomForce.h, next
 * to RandomForce.
 */
#include "src/mechanics/launchers/LauncherMechanics.h"

#include "engine/data/ComponentRegistry.h"
#include "src/mechanics/launchers/ApplyForce.h"
#include "src/mechanics/launchers/Balloon.h"
#include "src/mechanics/launchers/BalloonLift.h"
#include "src/mechanics/launchers/Fan.h"
#include "src/mechanics/launchers/RandomForce.h"
#include "src/mechanics/launchers/TrampolineObject.h"
#include "src/mechanics/launchers/toasterJump.h"

void RegisterLauncherMechanics() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<GameManagement::TrampolineObject>();
    r.Register<GameManagement::toasterJump>();
    r.Register<Fan>();
    r.Register<GameManagement::Balloon>();
    r.Register<BalloonLift>();
    r.Register<ApplyForce>();
    r.Register<RandomForce>();
    r.Register<RigidbodyForce>();
}
