#include "src/mechanics/minigames/PopitCollisionCheck.h"

#include "engine/physics/Collider.h"

bool PopitCollisionCheck::HaveCollision() {
    _rigidsList.Prune();
    return !_rigidsList.Empty();
}

// Only what can move counts as resting: the board's own static parts overlap its trigger.
void PopitCollisionCheck::Awake() {
    _rigidsList = engine::BodiesInside([](engine::Collider& c) { return c.attachedRigidbody() != nullptr; });
}
