// Joint: registration with the physics world while enabled, and setting changes.
#include "engine/physics/Joint.h"

#include <cmath>

#include "engine/data/FieldCodecs.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Covers a joint destroyed while still registered, so the world is not left holding a pointer to
// it. A joint that SetRec never gave a world has nothing to undo.
Joint::~Joint() {
    if (_world) _world->RemoveJoint(*this);
}

// With no current world the joint stays unregistered and _world stays null.
void Joint::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddJoint(*this);
}

void Joint::OnDisable() {
    if (_world) _world->RemoveJoint(*this);
}

// Without a world the setters only store their value, and the constraint picks it up when it is
// made.
void Joint::Changed() {
    if (_world) _world->JointChanged(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    _connectedBody.Reset(body);
    Changed();
}
void Joint::SetAnchor(const Vec3& a) {
    _anchor = a;
    Changed();
}
void Joint::SetAxis(const Vec3& a) {
    _axis = a;
    Changed();
}
void Joint::SetConnectedAnchor(const Vec3& a) {
    _connectedAnchor = a;
    Changed();
}
void Joint::SetAutoConfigureConnectedAnchor(bool on) {
    _autoConfigureConnectedAnchor = on;
    Changed();
}
void Joint::SetEnableCollision(bool on) {
    _enableCollision = on;
    Changed();
}
void Joint::SetBreakForce(float f) {
    _breakForce = f;
    Changed();
}
void Joint::SetBreakTorque(float t) {
    _breakTorque = t;
    Changed();
}

void Joint::fields(Fields& f) {
    f("connectedBody", _connectedBody);
    f("anchor", _anchor);
    f("axis", _axis);
    f("autoConfigureConnectedAnchor", _autoConfigureConnectedAnchor);
    f("connectedAnchor", _connectedAnchor);
    f("enableCollision", _enableCollision);
    // In files a negative break force or torque means unbreakable (JSON has no infinity).
    float force = std::isinf(_breakForce) ? -1 : _breakForce;
    float torque = std::isinf(_breakTorque) ? -1 : _breakTorque;
    f("breakForce", force);
    f("breakTorque", torque);
    // The same code serves both directions, so the members are written back even when saving.
    // Infinity goes out as -1 and returns as infinity; 500 passes through as 500, and 0 stays 0.
    _breakForce = force < 0 ? INFINITY : force;
    _breakTorque = torque < 0 ? INFINITY : torque;
}

}  // namespace engine
