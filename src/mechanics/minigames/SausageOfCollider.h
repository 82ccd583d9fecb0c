// The sausage a collider belongs to: a body part's parents carry the PlayerController.
// The mini-games ask it to tell the player's sausage from a bot's, and both from props.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "src/player/sausage/PlayerController.h"

namespace minigames {

/// The sausage above `collider` (any, bots included), or null.
inline PlayerController* SausageOf(const engine::Collider& collider) {
    return collider.gameObject().GetComponentInParent<PlayerController>();
}

/// The player's own sausage above `collider`: not a bot, alive; null otherwise.
inline PlayerController* PlayerSausageOf(const engine::Collider& collider) {
    PlayerController* p = SausageOf(collider);
    return p && !p->IsBot() && !p->IsDead() ? p : nullptr;
}

}  // namespace minigames
