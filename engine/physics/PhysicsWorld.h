// PhysicsWorld: the simulation of one World (a WorldSystem the World owns). Each physics
// step it brings the simulation up to date with the components (new and changed bodies,
// colliders and joints; transforms moved by game code), advances it by exactly one fixed
// step, writes dynamic bodies' poses back to their transforms, and after the step
// delivers contact and trigger callbacks.
//
// The simulation itself (Bullet) stays inside the physics layer's .cpp files; nothing
// here names it, so game code never sees it.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;
class Joint;

class PhysicsWorld final : public WorldSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    /// The physics world of `world`, made on first use.
    static PhysicsWorld& Of(World& world);
    /// The physics world of World::Current(), made on first use; null without a world.
    static PhysicsWorld* Current();

    Vec3 gravity() const;
    void SetGravity(const Vec3& g);
    /// Whether queries asked with QueryTriggerInteraction::UseGlobal report triggers.
    bool queriesHitTriggers = true;

    // ---- WorldSystem ------------------------------------------------------------------
    void FixedStep(float dt) override;
    void AfterFixedStep() override;
    /// Folds every body's position, rotation, velocity and angular velocity (their bit
    /// patterns) into an FNV-1a hash, in the order the bodies were created.
    std::uint64_t HashState(std::uint64_t seed) const override;

    // ---- Queries ----------------------------------------------------------------------
    /// Nearest hit along a ray; `direction` need not be unit length.
    bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity(),
                 int layerMask = layers::DefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every hit along a ray, nearest first.
    std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction,
                                       float maxDistance = std::numeric_limits<float>::infinity(),
                                       int layerMask = layers::DefaultRaycastLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Colliders touching or inside a sphere.
    std::vector<Collider*> OverlapSphere(
        const Vec3& center, float radius, int layerMask = layers::AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // ---- Collision filtering ----------------------------------------------------------
    /// Symmetric layer collision matrix; takes effect at once, even for touching pairs.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    /// Stops (or restores) contacts between two colliders, even while they touch. For a
    /// body made of several colliders this applies to the whole pair of bodies.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

    /// Number of rigid bodies in the simulation.
    int bodyCount() const;
    /// Brings the simulation up to date with the components now (each step and each
    /// query do this themselves).
    void Sync();

    // ---- Called by the physics components ---------------------------------------------
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body, bool notify);
    void BodyChanged(Rigidbody& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider, bool notify);
    void ColliderChanged(Collider& collider);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    void JointChanged(Joint& joint);

    struct Impl;
    Impl& impl() { return *_impl; }

private:
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
