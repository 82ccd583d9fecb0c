/*
 * Puts the component types of the level mechanics into the one shared registry. Single types are
 * registered here by template argument, which is why their headers are included; larger groups are
 * left to a function of their own, so a new type in such a group belongs in that function and not
 * in this list. No call takes a result from an earlier one: the registry instance is the only
 * thing the direct registrations share.
 */
#include "src/mechanics/MechanicsComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "src/mechanics/challenge/ChallengeMechanics.h"
#include "src/mechanics/hazards/DeathObject.h"
#include "src/mechanics/hazards/HazardMechanics.h"
#include "src/mechanics/hazards/Spinner.h"
#include "src/mechanics/launchers/LauncherMechanics.h"
#include "src/mechanics/paint/PaintMechanics.h"

#include "src/mechanics/portals/Portal.h"
#include "src/mechanics/power/PowerSausage.h"
#include "src/mechanics/switches/HookObject.h"
#include "src/mechanics/switches/StarObject.h"
#include "src/mechanics/switches/SwitchMechanics.h"
#include "src/mechanics/water/WaterMechanics.h"

#include "src/mechanics/time/TimeMechanics.h"
#include "src/mechanics/turrets/TurretMechanics.h"
#include "src/mechanics/minigames/MinigameMechanics.h"

#include "src/mechanics/power/PowerMechanics.h"

void RegisterMechanicsComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<GameManagement::DeathObject>();
    r.Register<GameManagement::StarObject>();
    r.Register<GameManagement::HookObject>();
    RegisterChallengeMechanics();
    r.Register<PowerSausage>();
    r.Register<Spinner>();
    RegisterSwitchMechanics();
    RegisterHazardMechanics();

    RegisterLauncherMechanics();

    r.Register<Portal>();
    RegisterWaterMechanics();

    RegisterTimeMechanics();
    RegisterTurretMechanics();
    RegisterPaintMechanics();

    RegisterMinigameMechanics();

    RegisterPowerMechanics();
}
