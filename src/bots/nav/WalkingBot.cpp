/*
 * A concrete walker that listens to its own arrival event and logs where it was sent.
 */
#include "src/bots/nav/WalkingBot.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodecs.h"
#include "src/core/Debug.h"
#include "src/core/Format.h"

void WalkingBot::Start() {
    OnGotPosition.Subscribe(this, &WalkingBot::GotPosition);
}

void WalkingBot::GotPosition() {
    // This is the target last aimed at, not the walker's own position, which may stop short of it.
    const engine::Vec3& p = _targetPosition;
    Debug::Log(Format("{0} got Position {1}", gameObject().name,
                      "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")"));
}

void WalkingBot::fields(engine::Fields& f) { NavigationAgentBase::fields(f); }
