// Collider: registration with the physics world while enabled, and setting changes.
#include "engine/physics/Collider.h"

#include "engine/data/FieldCodecs.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine {

Collider::~Collider() {
    if (_world) _world->RemoveCollider(*this, false);
}

// Without a current world the collider stays unregistered, and later setters only store their
// values.
void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddCollider(*this);
}

// Uses the world recorded at registration, not the current one, which may differ by now.
void Collider::OnDisable() {
    if (_world) _world->RemoveCollider(*this, true);
}

void Collider::Changed() {
    if (_world) _world->ColliderChanged(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    _isTrigger = trigger;
    Changed();
}

void Collider::SetFriction(float friction) {
    _friction = friction;
    Changed();
}

void Collider::SetBounciness(float bounciness) {
    _bounciness = bounciness;
    Changed();
}

// Null in three cases: no record, a record without an owner, or an owner that has no rigid body.
Rigidbody* Collider::attachedRigidbody() const {
    return _rec && _rec->owner ? _rec->owner->rb : nullptr;
}

void Collider::fields(Fields& f) {
    f("isTrigger", _isTrigger);
    f("friction", _friction);
    f("bounciness", _bounciness);
}

}  // namespace engine
