#include "src/player/sausage/BodyPartController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "src/core/config/Configs.h"
#include "src/core/config/GameObjectTags.h"
#include "src/player/effects/VFX.h"

void BodyPartController::Awake() {
    _rigidbody = GetComponent<engine::Rigidbody>();
}

void BodyPartController::OnCollisionEnter(const engine::Collision& collision) {
    if (!_rigidbody || !collision.collider) return;
    // Parts of any sausage touching each other are no hits.
    if (collision.collider->gameObject().CompareTag(GameObjectTags::BodyPart)) return;
    // Only the receiving part's own contacts count (the body's object gets them all).
    if (!collision.contacts.empty() && collision.contacts[0].thisCollider &&
        &collision.contacts[0].thisCollider->gameObject() != &gameObject())
        return;
    const GameSettings& settings = Configs::Game.Get();
    float speed = glm::length(_rigidbody->velocity());
    if (speed < settings.PartMagnitudeForParticle) return;
    PartCollisionHappened.Raise(speed);
    if (!collision.contacts.empty()) VFX::Emit(settings.SausageTouch, collision.contacts[0].point);
}
