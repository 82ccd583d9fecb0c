// Rigidbody: puts its object under the control of the physics simulation. Its colliders
// are those on its object and on descendants that have no Rigidbody of their own.
//
// A dynamic body moves by forces, gravity and contacts, and after each physics step its
// pose is written back to the transform. A kinematic body is moved by game code (its
// transform, or MovePosition/MoveRotation) and pushes dynamic bodies it touches, waking
// them. Moving a body's transform from game code teleports a dynamic body (its velocity is
// kept) and makes a kinematic body travel there during the next step.
//
// The centre of mass is the object's origin; the inertia comes from the colliders.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/FieldsFwd.h"
#include "engine/physics/PhysicsEnums.h"

namespace engine {

class PhysicsWorld;
namespace physics_detail {
struct BodyRec;
}

class Rigidbody final : public Component {
public:
    static constexpr const char* TypeName = "Rigidbody";
    ~Rigidbody() override;

    // ---- Settings ---------------------------------------------------------------------
    float mass() const { return _mass; }
    void SetMass(float mass);
    /// Linear damping per second: each step scales the velocity by 1 - drag·dt.
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    /// Per-axis freezes (world axes), a RigidbodyConstraints bit set.
    RigidbodyConstraints constraints() const { return RigidbodyConstraints(_constraints); }
    void SetConstraints(RigidbodyConstraints c);
    /// Angular speed limit in rad/s (7 by default).
    float maxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float v) { _maxAngularVelocity = v; }
    CollisionDetectionMode collisionDetectionMode() const { return _collisionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    // ---- State ------------------------------------------------------------------------
    Vec3 velocity() const;
    void SetVelocity(const Vec3& v);
    /// Radians per second about each world axis.
    Vec3 angularVelocity() const;
    void SetAngularVelocity(const Vec3& w);
    /// The body's pose (what the transform shows after a step).
    Vec3 position() const;
    Quat rotation() const;
    /// Teleports the body and its transform.
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    /// Velocity of the body at a world point.
    Vec3 GetPointVelocity(const Vec3& worldPoint) const;
    /// Diagonal inertia (kg·m²) in the body's frame.
    Vec3 inertiaTensor() const;

    // ---- Motion -----------------------------------------------------------------------
    /// Moves the body to `p` during the next step (a kinematic body pushes what it meets).
    void MovePosition(const Vec3& p);
    void MoveRotation(const Quat& q);
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    /// A force in the body's local axes.
    void AddRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    /// A force applied at a world point (adds a torque about the centre of mass).
    void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
    /// Recomputes the inertia from the colliders.
    void ResetInertiaTensor();
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void fields(engine::Fields& f);

    // The physics world's bookkeeping.
    physics_detail::BodyRec* rec() const { return _rec; }
    void SetRec(physics_detail::BodyRec* rec, PhysicsWorld* world) {
        _rec = rec;
        _world = world;
    }
    /// The velocities kept while the body is not in a world.
    const Vec3& pendingVelocity() const { return _velocity; }
    const Vec3& pendingAngularVelocity() const { return _angularVelocity; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void SettingsChanged();

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    int _constraints = 0;
    float _maxAngularVelocity = 7;
    CollisionDetectionMode _collisionMode = CollisionDetectionMode::Discrete;
    Vec3 _velocity{0};
    Vec3 _angularVelocity{0};
    physics_detail::BodyRec* _rec = nullptr;
    PhysicsWorld* _world = nullptr;
};

}  // namespace engine
