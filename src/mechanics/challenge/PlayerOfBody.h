// PlayerOfBody: the sausage a touching object belongs to, for the challenge gadgets. They act
// on the sausage that touched them (never PlayerController::Instance by default), and only on
// the player's: a bot neither carries, scores, gets dunked nor picks up keys.
#pragma once

#include "engine/core/GameObject.h"
#include "src/core/config/GameObjectTags.h"
#include "src/player/sausage/PlayerController.h"

namespace PlayerOfBody {

/// The sausage whose body part `part` is (tagged "BodyPart"), bot or not; null otherwise.
inline PlayerController* Sausage(engine::GameObject& part) {
    if (!part.CompareTag(GameObjectTags::BodyPart)) return nullptr;
    return part.GetComponentInParent<PlayerController>();
}

/// The player's sausage (not a bot, not dead) whose body part `part` is; null otherwise.
inline PlayerController* LivePlayer(engine::GameObject& part) {
    PlayerController* p = Sausage(part);
    return p && !p->IsBot() && !p->IsDead() ? p : nullptr;
}

}  // namespace PlayerOfBody
