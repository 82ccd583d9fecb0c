/*
 * Passes a level object's contacts on to its listeners as sausages: each collision callback asks
 * PlayerOf for the sausage and, if there is one, invokes the scene event of its own phase.
 */
#include "src/player/sausage/PlayerCollisionDetector.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "src/player/sausage/PlayerController.h"

// Looks exactly one level up, since body parts sit directly under the sausage's root. No parent,
// or a parent without a PlayerController, gives null, and the callbacks then raise nothing.
PlayerController* PlayerCollisionDetector::PlayerOf(const engine::Collision& collision) {
    engine::Transform* other = collision.transform();
    if (!other || !other->parent()) return nullptr;
    return other->parent()->GetComponent<PlayerController>();
}

void PlayerCollisionDetector::OnCollisionEnter(const engine::Collision& collision) {
    if (PlayerController* p = PlayerOf(collision)) OnPlayerCollisionEnter.Invoke(p);
}

void PlayerCollisionDetector::OnCollisionStay(const engine::Collision& collision) {
    if (PlayerController* p = PlayerOf(collision)) OnPlayerCollisionStay.Invoke(p);
}

void PlayerCollisionDetector::OnCollisionExit(const engine::Collision& collision) {
    if (PlayerController* p = PlayerOf(collision)) OnPlayerCollisionExit.Invoke(p);
}

void PlayerCollisionDetector::fields(engine::Fields& f) {
    f("OnPlayerCollisionEnter", OnPlayerCollisionEnter);
    f("OnPlayerCollisionStay", OnPlayerCollisionStay);
    f("OnPlayerCollisionExit", OnPlayerCollisionExit);
}
