// Private to the physics layer: the Bullet side of a PhysicsWorld. One record per body,
// collider and joint, each pointing back at its component; Bullet objects carry a pointer
// to their record (ObjRec) so contacts, filters and queries find the components again.
//
// Sections: conversions · records · contact bookkeeping · Impl
#pragma once

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
class Collider;
class Rigidbody;
class Joint;
}  // namespace engine

namespace engine::physics_detail {

// ---- Conversions ------------------------------------------------------------------------

inline btVector3 ToBt(const Vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vec3 ToVec(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const Quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quat ToQuat(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(const Vec3& p, const Quat& q) {
    return btTransform(ToBt(q), ToBt(p));
}

// ---- Records ----------------------------------------------------------------------------

enum class ObjKind { Body, Collider };

struct BodyRec;

/// What a Bullet collision object's user pointer points at; the fields the pair filter reads.
struct ObjRec {
    ObjKind kind;
    int layer = 0;
    bool trigger = false;
    bool hasBody = false;    // part of (or following) a rigid body
    bool dynamic = false;    // part of a non-kinematic body
    bool solidless = false;  // a body without solid colliders: collides with nothing
    const BodyRec* ownerBody = nullptr;
    explicit ObjRec(ObjKind k) : kind(k) {}
};

/// One enabled collider.
struct ColliderRec : ObjRec {
    ColliderRec() : ObjRec(ObjKind::Collider) {}
    Collider* collider = nullptr;
    std::uint64_t id = 0;                     // the collider's instance id (ignore pairs, ordering)
    BodyRec* owner = nullptr;                 // the body it is part of or follows; null when static
    std::unique_ptr<btCollisionShape> shape;  // the leaf shape, scale applied
    std::unique_ptr<btTriangleMesh> mesh;
    /// Own Bullet object: a static collider, or a trigger (which follows its body, if any).
    std::unique_ptr<btCollisionObject> object;
    btTransform local = btTransform::getIdentity();  // pose in the owner's frame, or the world pose
    Vec3 scale{1};
    std::uint64_t seenVersion = 0;  // transform version last looked at
    bool dirty = true;
    bool inCompound() const { return owner && !trigger; }
};

/// One enabled Rigidbody.
struct BodyRec : ObjRec {
    BodyRec() : ObjRec(ObjKind::Body), empty() {}
    Rigidbody* rb = nullptr;
    std::uint64_t id = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;  // when the body is not one centred shape
    btEmptyShape empty;                         // when it has no solid collider
    std::vector<ColliderRec*> solids;           // compound children, in this order
    std::vector<ColliderRec*> triggers;         // trigger colliders that follow it
    bool shapeDirty = true;                     // colliders or settings changed: rebuild before the step
    bool inWorld = false;
    bool kinematic = false;
    std::uint64_t writtenVersion = 0;  // transform version after our last write
    bool hasMovePosition = false, hasMoveRotation = false, moved = false;
    Vec3 movePosition{0};
    Quat moveRotation{1, 0, 0, 0};
    btVector3 preStepVelocity{0, 0, 0};
    float dampingDt = -1;  // step length the damping was computed for
    bool usesCompound() const { return compound && body && body->getCollisionShape() == compound.get(); }
};

/// One enabled joint.
struct JointRec {
    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyRec* a = nullptr;  // this joint's body
    BodyRec* b = nullptr;  // the connected body, or null (the world)
    bool dirty = true;
    bool warned = false;
};

// ---- Contact bookkeeping ------------------------------------------------------------------

/// A pair of colliders that touched (or overlapped, for triggers) in the last step.
struct Touch {
    Collider* a = nullptr;
    Collider* b = nullptr;
    std::shared_ptr<LifeToken> lifeA, lifeB;
    std::uint64_t idA = 0, idB = 0;
    bool trigger = false;
    std::uint32_t stamp = 0;
};

struct PairKeyHash {
    std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& k) const {
        return std::hash<std::uint64_t>()(k.first * 0x9E3779B97F4A7C15ull ^ k.second);
    }
};
using PairKey = std::pair<std::uint64_t, std::uint64_t>;
inline PairKey MakeKey(std::uint64_t a, std::uint64_t b) {
    return a < b ? PairKey{a, b} : PairKey{b, a};
}

enum class Phase { Enter, Stay, Exit };

/// A callback to make after the step, for one side of a pair.
struct PendingCallback {
    Phase phase;
    bool trigger;
    Collider* self;
    std::shared_ptr<LifeToken> selfLife;
    Collider* other;
    Collision collision;  // collisions only
};

class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(PhysicsWorld::Impl& impl) : _impl(impl) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

private:
    PhysicsWorld::Impl& _impl;
};

}  // namespace engine::physics_detail

namespace engine {

struct PhysicsWorld::Impl {
    using BodyRec = physics_detail::BodyRec;
    using ColliderRec = physics_detail::ColliderRec;
    using JointRec = physics_detail::JointRec;

    Impl();
    ~Impl();

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    /// The one place the Bullet world is made: soft-body ropes would make a
    /// btSoftRigidDynamicsWorld here (with the soft-body collision configuration).
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    physics_detail::PairFilter filter;

    std::vector<std::unique_ptr<BodyRec>> bodies;         // in the order they were added
    std::vector<std::unique_ptr<ColliderRec>> colliders;  // in the order they were added
    std::vector<std::unique_ptr<JointRec>> joints;
    // Shapes of detached colliders, kept until the bodies using them are rebuilt.
    std::vector<std::unique_ptr<btCollisionShape>> retired;
    std::vector<std::unique_ptr<btTriangleMesh>> retiredMeshes;
    bool structureDirty = false;
    bool jointsDirty = false;
    float lastDt = 0.02f;

    std::uint32_t layerIgnore[32] = {};  // bit b of [a]: layers a and b do not collide
    std::set<physics_detail::PairKey> ignoredPairs;

    std::vector<physics_detail::Touch> touches;
    std::unordered_map<physics_detail::PairKey, std::size_t, physics_detail::PairKeyHash> touchIndex;
    std::vector<physics_detail::Touch> nextTouches;
    std::unordered_map<physics_detail::PairKey, std::size_t, physics_detail::PairKeyHash> nextIndex;
    std::vector<physics_detail::PendingCallback> pending;
    std::uint32_t stamp = 0;
    bool delivering = false;

    // ---- Sync (PhysicsWorld.cpp) -------------------------------------------------------
    void RestartIfEmpty();

    void Sync();
    void SyncPoses();
    void WriteBack();

    // ---- Building (PhysicsBuild.cpp) ---------------------------------------------------
    void RebuildCollider(ColliderRec& rec);
    void DetachCollider(ColliderRec& rec);
    void RefreshBody(BodyRec& body);
    void RemoveFromWorld(BodyRec& body);
    bool PlaceCollider(ColliderRec& rec, btTransform& local, Vec3& scale) const;
    void UpdateFollowers(BodyRec& body);
    void ApplyDamping(BodyRec& body, float dt);
    BodyRec* FindBody(const Rigidbody* rb) const;

    // ---- Contacts (PhysicsContacts.cpp) ------------------------------------------------
    void GatherContacts();
    void Deliver();
    /// Ends every touch of `c` (or of every collider of `body`), telling the other sides.
    void EndTouches(const std::vector<Collider*>& gone, bool notify);
    Collider* ColliderOf(const btCollisionObject* obj, int childIndex) const;

    // ---- Filtering (PhysicsQueries.cpp) ------------------------------------------------
    bool PairAllowed(const physics_detail::ObjRec& a, const physics_detail::ObjRec& b) const;
    /// Drops cached pairs that the filter now rejects.
    void DropFilteredPairs();
    void RefreshProxy(btCollisionObject* obj);
    btCollisionObject* ObjectOf(const Collider& c) const;

    // ---- Joints (PhysicsJoints.cpp) ----------------------------------------------------
    void RebuildJoint(JointRec& rec);
    void DropConstraint(JointRec& rec);
    void DropJointsOf(const BodyRec& body);
    void CheckBrokenJoints();
};

}  // namespace engine
