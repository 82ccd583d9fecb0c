/*
 * Enters the ten challenge component types in the engine's shared component registry, with one
 * call per type on the same instance.
 */
#include "src/mechanics/challenge/ChallengeMechanics.h"

#include "engine/data/ComponentRegistry.h"
#include "src/mechanics/challenge/Basket.h"
#include "src/mechanics/challenge/BasketNet.h"
#include "src/mechanics/challenge/BilliardBall.h"
#include "src/mechanics/challenge/BilliardHole.h"
#include "src/mechanics/challenge/ChallengeController.h"
#include "src/mechanics/challenge/ChallengeTarget.h"
#include "src/mechanics/challenge/Funnel.h"
#include "src/mechanics/challenge/KeyObject.h"
#include "src/mechanics/challenge/TargetObject.h"
#include "src/mechanics/challenge/TargetPlace.h"

// Each class is named as a template argument, so a component added to this list also needs its
// header among the includes above.
void RegisterChallengeMechanics() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<ChallengeController>();
    r.Register<ChallengeTarget>();
    r.Register<KeyObject>();
    r.Register<TargetObject>();
    r.Register<TargetPlace>();
    r.Register<Basket>();
    r.Register<BasketNet>();
    r.Register<BilliardBall>();
    r.Register<BilliardHole>();
    r.Register<Funnel>();
}
