/*
 * Gathers the bodies under the containers once, on waking, and works on that list from then on, so
 * bodies added later are neither held nor pushed. The references are checked at each use because a
 * body may be destroyed in between.
 */
#include "src/mechanics/launchers/ApplyForce.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Rigidbody.h"
#include "src/mechanics/launchers/RandomDirection.h"

void ApplyForce::methods(engine::Methods<ApplyForce>& m) {
    m("Apply", &ApplyForce::Apply);
    m("SetKinematic", &ApplyForce::SetKinematic);
}

void ApplyForce::Awake() {
    _rigidbodies.clear();
    for (auto& container : Containers) {
        if (!container) continue;
        for (engine::Rigidbody* rb : container->gameObject().GetComponentsInChildren<engine::Rigidbody>(true))
            _rigidbodies.emplace_back(rb);
    }
    SetKinematic(true);
}

void ApplyForce::SetKinematic(bool kinematic) {
    for (auto& rb : _rigidbodies)
        if (rb) rb->SetIsKinematic(kinematic);
}

void ApplyForce::Apply() {
    for (auto& rb : _rigidbodies) {
        if (!rb) continue;
        // Must come before the push, as a kinematic body does not respond to forces.
        rb->SetIsKinematic(false);
        rb->AddForce(launchers::RandomUnitVector() * _force, engine::ForceMode::Force);
    }
}

void ApplyForce::fields(engine::Fields& f) { f("_force", _force)("Containers", Containers); }
