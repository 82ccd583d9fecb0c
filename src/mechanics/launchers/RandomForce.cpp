/*
 * Pushes rigidbodies at two moments: RandomForce once, from Start, on a list of bodies, and
 * RigidbodyForce from Update, on the body that Start looked up if none was set.
 */
#include "src/mechanics/launchers/RandomForce.h"

#include "engine/core/Random.h"
#include "engine/data/FieldCodecs.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

void RandomForce::Start() {
    float f = engine::Random::Range(minForce, maxForce);
    for (auto& rb : rigidbodies) {
        if (!rb) continue;
        // The point is not normalised, so f is the upper limit: f = 10, q = (0.5, 0.2, -0.4) and
        // axis (1, 1, 0) give (5, 2, 0).
        engine::Vec3 q = engine::Random::insideUnitSphere();
        rb->AddForce(f * engine::Vec3(q.x * axis.x, q.y * axis.y, q.z * axis.z), engine::ForceMode::Force);
    }
}

void RigidbodyForce::Start() {
    if (!_rigidbody) _rigidbody = GetComponent<engine::Rigidbody>();
}

void RigidbodyForce::Update() {
    if (_rigidbody && engine::Input::GetKeyDown(KEY)) _rigidbody->AddForce({0, Force, 0}, engine::ForceMode::Force);
}

void RandomForce::fields(engine::Fields& f) { f("axis", axis)("minForce", minForce)("maxForce", maxForce)("rigidbodies", rigidbodies); }

void RigidbodyForce::fields(engine::Fields& f) { f("_rigidbody", _rigidbody)("Force", Force); }
