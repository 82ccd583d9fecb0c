// Rigidbody: settings go to the physics world (applied before the next step); state and
// forces act on the Bullet body at once when the body is in a world.
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine {

using namespace physics_detail;

namespace {
// Gives null in two cases: no record yet, or a record whose Bullet body has not been made. The
// record keeps ownership, so callers use the pointer at once and do not store it.
btRigidBody* BodyOf(BodyRec* rec) {
    return rec ? rec->body.get() : nullptr;
}
}  // namespace

// The world pointer must still be valid here or have been cleared through SetRec. Notify is false
// during destruction, while OnDisable passes true.
Rigidbody::~Rigidbody() {
    if (_world) _world->RemoveBody(*this, false);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddBody(*this);
}

// The stored velocities are cleared after removal, so a body enabled again starts at rest unless
// game code sets a velocity while it is disabled.
void Rigidbody::OnDisable() {
    if (_world) _world->RemoveBody(*this, true);
    _velocity = _angularVelocity = Vec3(0);
}

// Each setter stores its value first and then calls this. Outside a world the member alone holds
// the setting.
void Rigidbody::SettingsChanged() {
    if (_world) _world->BodyChanged(*this);
}

void Rigidbody::SetMass(float mass) {
    _mass = mass;
    SettingsChanged();
}
void Rigidbody::SetDrag(float drag) {
    _drag = drag;
    SettingsChanged();
}
void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = drag;
    SettingsChanged();
}
void Rigidbody::SetUseGravity(bool use) {
    _useGravity = use;
    SettingsChanged();
}
void Rigidbody::SetIsKinematic(bool kinematic) {
    _isKinematic = kinematic;
    SettingsChanged();
}
void Rigidbody::SetConstraints(RigidbodyConstraints c) {
    _constraints = int(c);
    SettingsChanged();
}
void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    _collisionMode = mode;
    SettingsChanged();
}

// Frozen axes take no velocity (Bullet's factors only scale forces and impulses).
static btVector3 LinearMask(int c) {
    return btVector3(c & FreezePositionX ? 0 : 1, c & FreezePositionY ? 0 : 1, c & FreezePositionZ ? 0 : 1);
}
static btVector3 AngularMask(int c) {
    return btVector3(c & FreezeRotationX ? 0 : 1, c & FreezeRotationY ? 0 : 1, c & FreezeRotationZ ? 0 : 1);
}

Vec3 Rigidbody::velocity() const {
    if (btRigidBody* b = BodyOf(_rec)) return ToVec(b->getLinearVelocity());
    return _velocity;
}

// With a Bullet body, a kinematic one ignores the call and frozen axes are zeroed: (3, 4, 5) with
// FreezePositionZ becomes (3, 4, 0). Without one, the value is stored unmasked for later.
void Rigidbody::SetVelocity(const Vec3& v) {
    if (btRigidBody* b = BodyOf(_rec)) {
        if (_isKinematic) return;
        b->setLinearVelocity(ToBt(v) * LinearMask(_constraints));
        // A zero velocity does not wake the body, so clearing the velocity of a sleeping body
        // leaves it asleep.
        if (!v.x && !v.y && !v.z) return;
        b->activate(true);
    } else {
        _velocity = v;
    }
}

Vec3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = BodyOf(_rec)) return ToVec(b->getAngularVelocity());
    return _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
    if (btRigidBody* b = BodyOf(_rec)) {
        if (_isKinematic) return;
        b->setAngularVelocity(ToBt(w) * AngularMask(_constraints));
        if (!w.x && !w.y && !w.z) return;
        b->activate(true);
    } else {
        _angularVelocity = w;
    }
}

Vec3 Rigidbody::position() const {
    if (btRigidBody* b = BodyOf(_rec)) return ToVec(b->getWorldTransform().getOrigin());
    return transform().position();
}

Quat Rigidbody::rotation() const {
    if (btRigidBody* b = BodyOf(_rec)) return ToQuat(b->getWorldTransform().getRotation());
    return transform().rotation();
}

// Teleports both sides. The transform is written first because the version recorded below must be
// the one this write produced.
void Rigidbody::SetPosition(const Vec3& p) {
    transform().SetPosition(p);
    if (btRigidBody* b = BodyOf(_rec)) {
        btTransform x = b->getWorldTransform();
        x.setOrigin(ToBt(p));
        b->setWorldTransform(x);
        // Bullet derives a kinematic body's velocity from the gap between its interpolation and
        // world transforms, so both must move together or the teleport would count as motion.
        b->setInterpolationWorldTransform(x);
        b->activate(true);
        _rec->writtenVersion = transform().version();
        // Drops a pending MovePosition, which would otherwise pull the body away from the new
        // place. A pending MoveRotation stays.
        _rec->hasMovePosition = false;
    }
}

void Rigidbody::SetRotation(const Quat& q) {
    transform().SetRotation(q);
    if (btRigidBody* b = BodyOf(_rec)) {
        btTransform x = b->getWorldTransform();
        // Bullet expects a unit quaternion, so the body gets a normalized copy while the transform
        // receives q as given.
        x.setRotation(ToBt(glm::normalize(q)));
        b->setWorldTransform(x);
        b->setInterpolationWorldTransform(x);
        b->activate(true);
        _rec->writtenVersion = transform().version();
        _rec->hasMoveRotation = false;
    }
}

Vec3 Rigidbody::GetPointVelocity(const Vec3& worldPoint) const {
    btRigidBody* b = BodyOf(_rec);
    if (!b) return _velocity;
    // Bullet adds the spin about the centre of mass to the linear velocity, so it needs the offset
    // from the origin. Spin (0, 0, 2) at offset (1, 0, 0) adds (0, 2, 0).
    return ToVec(b->getVelocityInLocalPoint(ToBt(worldPoint) - b->getWorldTransform().getOrigin()));
}

Vec3 Rigidbody::inertiaTensor() const {
    btRigidBody* b = BodyOf(_rec);
    return b ? ToVec(b->getLocalInertia()) : Vec3(0);
}

// With a record this only stores a target: a later call replaces an earlier one, and SetPosition
// cancels it. Without a record the transform moves at once.
void Rigidbody::MovePosition(const Vec3& p) {
    if (!_rec) {
        transform().SetPosition(p);
        return;
    }
    _rec->hasMovePosition = true;
    _rec->movePosition = p;
}

void Rigidbody::MoveRotation(const Quat& q) {
    if (!_rec) {
        transform().SetRotation(q);
        return;
    }
    _rec->hasMoveRotation = true;
    _rec->moveRotation = glm::normalize(q);
}

// Does nothing without a Bullet body or on a kinematic one. Forces accumulate until the step,
// while impulses and velocity changes alter the velocity immediately.
void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    btRigidBody* b = BodyOf(_rec);
    if (!b || _isKinematic) return;
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            b->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels Bullet's later division: acceleration 3 on mass 4
            // gives force 12, which again accelerates the body by 3.
            b->applyCentralForce(f * _mass);
            break;
        case ForceMode::Impulse:
            b->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // Setting a velocity bypasses Bullet's linear factor, so it is applied by hand, as
            // Bullet does itself for forces and impulses.
            b->setLinearVelocity(b->getLinearVelocity() + f * b->getLinearFactor());
            break;
    }
    b->activate(true);
}

void Rigidbody::AddRelativeForce(const Vec3& force, ForceMode mode) {
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    btRigidBody* b = BodyOf(_rec);
    if (!b || _isKinematic) return;
    const btVector3 t = ToBt(torque);
    // Turns a world-space angular acceleration into a torque: rotate into the body's frame, scale
    // by the diagonal inertia, rotate back. With inertia (1, 2, 4) and the body turned 90 degrees
    // about Z, (3, 0, 0) becomes (0, -3, 0), then (0, -6, 0), then torque (6, 0, 0).
    auto inertiaWorld = [b](const btVector3& a) {
        const btMatrix3x3& r = b->getWorldTransform().getBasis();
        return r * (b->getLocalInertia() * (r.transpose() * a));
    };
    switch (mode) {
        case ForceMode::Force:
            b->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            b->applyTorque(inertiaWorld(t));
            break;
        case ForceMode::Impulse:
            b->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor());
            break;
    }
    b->activate(true);
}

void Rigidbody::AddRelativeTorque(const Vec3& torque, ForceMode mode) {
    AddTorque(rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
    btRigidBody* b = BodyOf(_rec);
    if (!b || _isKinematic) return;
    const btVector3 f = ToBt(force);
    // Bullet takes the point as a world-axis offset from the centre of mass, not as a world
    // position.
    const btVector3 rel = ToBt(position) - b->getWorldTransform().getOrigin();
    switch (mode) {
        case ForceMode::Force:
            b->applyForce(f, rel);
            break;
        case ForceMode::Acceleration:
            b->applyForce(f * _mass, rel);
            break;
        case ForceMode::Impulse:
            b->applyImpulse(f, rel);
            break;
        case ForceMode::VelocityChange:
            // Scaling by mass makes the centre's velocity change by f, and the spin follows from
            // the scaled impulse. With mass 2, f (0, 1, 0) and offset (3, 0, 0), the impulse is
            // (0, 2, 0) and the angular impulse (0, 0, 6).
            b->applyImpulse(f * _mass, rel);
            break;
    }
    b->activate(true);
}

void Rigidbody::ResetInertiaTensor() {
    SettingsChanged();
}

// Velocities are zeroed first so that no old motion resumes on waking. Forcing the state also
// overrides states that Bullet's ordinary setter refuses to leave.
void Rigidbody::Sleep() {
    if (btRigidBody* b = BodyOf(_rec)) {
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->forceActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (btRigidBody* b = BodyOf(_rec)) {
        b->forceActivationState(ACTIVE_TAG);
        // Forcing the tag changes only the state; activate also resets the idle timer, without
        // which the body could soon fall asleep again.
        b->activate(true);
    }
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* b = BodyOf(_rec);
    // A body outside the simulation counts as sleeping. One that Bullet merely marks as wanting to
    // deactivate does not.
    return !b || b->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine

// Passes the members themselves rather than going through the setters. Velocities are runtime
// state and are not listed.
void engine::Rigidbody::fields(engine::Fields& f) {
    f("mass", _mass);
    f("drag", _drag);
    f("angularDrag", _angularDrag);
    f("useGravity", _useGravity);
    f("isKinematic", _isKinematic);
    f("constraints", _constraints);
    f("maxAngularVelocity", _maxAngularVelocity);
    f("collisionDetectionMode", _collisionMode);
}
