/*
 * Pushes the bodies in a trigger box along the fan's forward axis in each physics step. Trigger
 * events keep the set of bodies inside; each step prunes it, copies it into two parallel lists and
 * walks them. The two lists must stay the same length and order, since one index serves both.
 */
#include "src/mechanics/launchers/Fan.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

using engine::Vec3;

void Fan::methods(engine::Methods<Fan>& m) {
    m("SetMinPushingForce", &Fan::SetMinPushingForce);
    m("SetMaxPushingForce", &Fan::SetMaxPushingForce);
}

engine::BoxCollider* Fan::Borders() {
    if (!_borders) _borders = GetComponent<engine::BoxCollider>();
    return _borders.Get();
}

// The box's faces are found without the object's scale, as the box is authored in the
// fan's own units: a fan scaled up in a level keeps the reach it was tuned with.
Vec3 Fan::RightPoint() {
    engine::BoxCollider* box = Borders();
    if (!box) return transform().position();
    return transform().position() + transform().rotation() * (box->center() - Vec3(0, 0, box->size().z / 2));
}

Vec3 Fan::LeftPoint() {
    engine::BoxCollider* box = Borders();
    if (!box) return transform().position();
    return transform().position() + transform().rotation() * (box->center() + Vec3(0, 0, box->size().z / 2));
}

float Fan::MaxDist() { return glm::length(LeftPoint() - RightPoint()); }

float Fan::PositionNormalized(const Vec3& position) {
    float depth = MaxDist();
    // A flat box has no inside to fall off over: whatever it holds is at the blades.
    if (!(depth > 0)) return 1;
    // The distance is measured straight from the centre of the back face, so a body off to the
    // side gets less push than one at the same depth on the axis.
    return engine::math::Clamp01(1 - glm::length(position - RightPoint()) / depth);
}

float Fan::StrengthAt(const Vec3& position) {
    // With forces 3 and 10 and a depth of 4, a body 1 unit from the blades gets 3 + 7 * 0.75 =
    // 8.25.
    return _minPushingForce + (_maxPushingForce - _minPushingForce) * PositionNormalized(position);
}

void Fan::OnTriggerEnter(engine::Collider& other) { _inside.Enter(other); }

void Fan::OnTriggerExit(engine::Collider& other) { _inside.Exit(other); }

void Fan::OnDisable() { _inside.Clear(); }

void Fan::FixedUpdate() {
    _inside.Prune();
    _rigidsList = _inside.Bodies();
    _alive.assign(_rigidsList.begin(), _rigidsList.end());
    ApplyForce(0);
}

void Fan::ApplyForce(int startIndex) {
    Vec3 forward = transform().forward();
    for (int i = startIndex; i < int(_rigidsList.size()); ++i) {
        // A vanished body is noticed through its reference in _alive; the raw pointer beside it is
        // not followed here.
        engine::Rigidbody* body = i < int(_alive.size()) ? _alive[std::size_t(i)].Get() : nullptr;
        if (!body) {
            CleanUp(i);
            return;
        }
        body->AddForce(forward * StrengthAt(body->position()), engine::ForceMode::Force);
    }
}

void Fan::CleanUp(int index) {
    if (index < 0 || index >= int(_rigidsList.size())) return;
    _rigidsList.erase(_rigidsList.begin() + index);
    if (index < int(_alive.size())) _alive.erase(_alive.begin() + index);
    // Each call back into the walk follows the removal of one entry, so the two methods calling
    // each other come to an end. The next body has moved into this index, hence no step forward.
    ApplyForce(index);
}

void Fan::fields(engine::Fields& f) { f("_maxPushingForce", _maxPushingForce)("_minPushingForce", _minPushingForce)("_borders", _borders); }
