/*
 * Draws sausage bodies towards the middle of a sphere. Trigger events fill and drain a list whose
 * filter, given in the constructor, admits colliders that have a rigidbody and pass IsPlayerPart.
 * Each physics step prunes that list, then applies to each body a force sized by StrengthAt.
 */
#include "src/mechanics/challenge/Funnel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "src/player/sausage/PlayerController.h"

Funnel::Funnel()
    : _rigidsList([](engine::Collider& c) { return c.attachedRigidbody() && IsPlayerPart(c.transform()); }) {}

void Funnel::fields(engine::Fields& f) {
    f("_maxPushingForce", _maxPushingForce)("_minPushingForce", _minPushingForce);
}

void Funnel::methods(engine::Methods<Funnel>& m) {
    m("SetMinPushingForce", &Funnel::SetMinPushingForce);
    m("SetMaxPushingForce", &Funnel::SetMaxPushingForce);
}

// The controller is sought on the direct parent alone, so a collider two levels below it does not
// count.
bool Funnel::IsPlayerPart(const engine::Transform& t) {
    const engine::Transform* parent = t.parent();
    return parent && parent->gameObject().GetComponent<PlayerController>() != nullptr;
}

engine::SphereCollider* Funnel::Sphere() const {
    // Looked up whenever the handle is empty, which is why the field is mutable in a const method.
    if (!_collider) _collider.Reset(GetComponent<engine::SphereCollider>());
    return _collider.Get();
}

engine::Vec3 Funnel::Centre() const {
    engine::SphereCollider* s = Sphere();
    return s ? transform().TransformPoint(s->center()) : transform().position();
}

float Funnel::StrengthAt(const engine::Vec3& point) const {
    engine::SphereCollider* s = Sphere();
    // The largest axis scale sets the world radius: a radius of 2 under scale (1, 3, 1) gives 6.
    // With no sphere the radius is 0 and the pull is the minimum everywhere.
    const float radius = s ? s->radius() * std::max({transform().lossyScale().x, transform().lossyScale().y,
                                                     transform().lossyScale().z})
                           : 0.0f;
    const engine::Vec3 d = Centre() - point;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const float closeness = radius > 0 ? std::clamp(1 - distance / radius, 0.0f, 1.0f) : 0.0f;
    // With the default 3 and 10, a body halfway out gets 3 + 7 x 0.5 = 6.5, and one at or beyond
    // the rim gets 3.
    return _minPushingForce + (_maxPushingForce - _minPushingForce) * closeness;
}

void Funnel::FixedUpdate() {
    _rigidsList.Prune();
    const engine::Vec3 centre = Centre();
    for (engine::Rigidbody* body : _rigidsList.Bodies()) {
        const engine::Vec3 d = centre - body->transform().position();
        const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        if (len < 1e-5f) continue;  // at the centre: no direction to pull in
        body->AddForce(d / len * StrengthAt(body->transform().position()), engine::ForceMode::Force);
    }
}

void Funnel::OnTriggerEnter(engine::Collider& other) { _rigidsList.Enter(other); }
void Funnel::OnTriggerExit(engine::Collider& other) { _rigidsList.Exit(other); }
// Emptied so that bodies which leave while the funnel is off are not still pulled when it is
// enabled again.
void Funnel::OnDisable() { _rigidsList.Clear(); }
