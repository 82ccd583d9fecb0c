// PhysicsWorld: lifecycle, the per-step sync between components and Bullet, the step
// itself, the write-back of poses, the state hash, and the component hooks.
//
// Sections: set-up · step · sync · write-back · hash · component hooks
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine {

using namespace physics_detail;

namespace {
// Friction and bounciness of two colliders combine by average (Bullet multiplies).
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    // Installed as a global Bullet callback, so it is not limited to this world. 0.2 against 0.6
    // gives 0.4, where the product would be 0.12.
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}
// Recomputed placements differ from stored ones by rounding when nothing moved.
bool NearlyEqual(const btTransform& a, const btTransform& b) {
    const btScalar eps = btScalar(1e-5);
    if ((a.getOrigin() - b.getOrigin()).length2() > eps * eps) return false;
    for (int r = 0; r < 3; ++r)
        if ((a.getBasis()[r] - b.getBasis()[r]).length2() > eps * eps) return false;
    return true;
}
}  // namespace

// ---- Set-up ---------------------------------------------------------------------------

PhysicsWorld::Impl::Impl() : dispatcher(&config), filter(*this) {
    world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &config);
    world->setGravity(btVector3(0, btScalar(-9.81), 0));
    // Static objects are updated by hand when game code moves them.
    world->setForceUpdateAllAabbs(false);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    gCalculateCombinedFrictionCallback = &AverageFriction;
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
}

// Once the last object has left (a scene was unloaded), Bullet's broadphase still counts on
// from the ids and tree it had, and the order of the next scene's pairs, and so of its contact
// solving, depended on the scenes played before. Starting it afresh makes a level play the same
// after any history as when it is opened on its own.
void PhysicsWorld::Impl::RestartIfEmpty() {
    if (!bodies.empty() || !colliders.empty()) return;
    broadphase.resetPool(&dispatcher);
    solver.reset();
}

PhysicsWorld::Impl::~Impl() {
    // Joints go first, because a constraint refers to its bodies. Components may outlive this
    // world, so they are told to drop their record pointers before the records are freed.
    for (auto& j : joints) {
        DropConstraint(*j);
        if (j->joint) j->joint->SetRec(nullptr, nullptr);
    }
    for (auto& c : colliders) {
        if (c->object) world->removeCollisionObject(c->object.get());
        if (c->collider) c->collider->SetRec(nullptr, nullptr);
    }
    for (auto& b : bodies) {
        RemoveFromWorld(*b);
        if (b->rb) b->rb->SetRec(nullptr, nullptr);
    }
}

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Of(World& world) {
    return world.OwnedSystem<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Current() {
    World* w = World::Current();
    return w ? &Of(*w) : nullptr;
}

Vec3 PhysicsWorld::gravity() const {
    return ToVec(_impl->world->getGravity());
}

void PhysicsWorld::SetGravity(const Vec3& g) {
    _impl->world->setGravity(ToBt(g));
    // Bodies without gravity keep theirs at zero (Bullet sets every body's).
    for (auto& b : _impl->bodies)
        if (b->inWorld && (b->kinematic || !b->rb->useGravity())) b->body->setGravity(btVector3(0, 0, 0));
}

int PhysicsWorld::bodyCount() const {
    return int(_impl->bodies.size());
}

// ---- Step -----------------------------------------------------------------------------

void PhysicsWorld::FixedStep(float dt) {
    // One step in a fixed order: Sync brings game changes into Bullet, the solver runs, WriteBack
    // hands the poses to the transforms, then broken joints go and contacts are gathered.
    // Callbacks are only queued here; AfterFixedStep sends them. A step of zero, below zero or NaN
    // does nothing.
    Impl& m = *_impl;
    if (!(dt > 0)) return;
    // Set before Sync, which uses it for damping and for joint springs and break limits.
    m.lastDt = dt;
    m.Sync();
    for (auto& b : m.bodies) b->preStepVelocity = b->body->getLinearVelocity();
    // One fixed step, no sub-steps and no interpolation: the same inputs give the same run.
    m.world->stepSimulation(dt, 0, dt);
    m.WriteBack();
    m.CheckBrokenJoints();
    m.GatherContacts();
}

void PhysicsWorld::AfterFixedStep() {
    _impl->Deliver();
}

void PhysicsWorld::Sync() {
    _impl->Sync();
}

// ---- Sync -----------------------------------------------------------------------------

void PhysicsWorld::Impl::Sync() {
    // The order matters: colliders are rebuilt first, then the bodies that hold them, then poses
    // are matched, and joints come last because they read the bodies' poses. structureDirty and
    // jointsDirty only say that some record may be marked; the dirty flag in the record says
    // which.
    if (structureDirty) {
        structureDirty = false;
        for (std::size_t i = 0; i < colliders.size(); ++i)
            if (colliders[i]->dirty) RebuildCollider(*colliders[i]);
    }
    for (auto& b : bodies) {
        if (b->shapeDirty) RefreshBody(*b);
        // The damping is worked out for a step length, so it is applied anew when that length
        // changes.
        if (b->dampingDt != lastDt) ApplyDamping(*b, lastDt);
    }
    SyncPoses();
    if (jointsDirty) {
        jointsDirty = false;
        for (auto& j : joints)
            if (j->dirty) RebuildJoint(*j);
    }
}

void PhysicsWorld::Impl::SyncPoses() {
    // Compares transform versions to find what game code has moved since the last look, and
    // carries that into Bullet. A body whose version equals writtenVersion keeps Bullet's pose
    // unless a move was requested.
    for (auto& bp : bodies) {
        BodyRec& b = *bp;
        if (!b.inWorld) continue;
        Transform& t = b.rb->transform();
        const std::uint64_t v = t.version();
        bool teleport = false, target = false;
        btTransform pose = b.body->getWorldTransform();
        if (v != b.writtenVersion) {
            // Game code moved the body (or an ancestor); a new scale changes the shapes.
            b.writtenVersion = v;
            pose = ToBt(t.position(), t.rotation());
            // The shapes were built for one scale. A part whose scale differs is only marked here
            // and is rebuilt at the end of this method.
            for (ColliderRec* c : b.solids) {
                btTransform local;
                Vec3 scale;
                if (PlaceCollider(*c, local, scale) && scale != c->scale) c->dirty = structureDirty = true;
            }
            (b.kinematic ? target : teleport) = true;
        }
        // A requested move replaces position and rotation separately, on top of the pose found so
        // far. moved makes WriteBack copy the result to the transform even for a kinematic or
        // sleeping body.
        if (b.hasMovePosition || b.hasMoveRotation) {
            if (b.hasMovePosition) pose.setOrigin(ToBt(b.movePosition));
            if (b.hasMoveRotation) pose.setRotation(ToBt(b.moveRotation));
            b.hasMovePosition = b.hasMoveRotation = false;
            b.moved = true;
            (b.kinematic ? target : teleport) = true;
        }
        // A jump sets both poses alike, whereas the kinematic branch leaves the interpolation pose
        // for the step to compare with. Bounds are updated by hand because the constructor
        // switched off the update of all objects.
        if (teleport) {
            b.body->setWorldTransform(pose);
            b.body->setInterpolationWorldTransform(pose);
            b.body->activate(true);
            world->updateSingleAabb(b.body.get());
        } else if (target) {
            // The step derives the kinematic velocity from the old pose to this one.
            b.body->setWorldTransform(pose);
            b.body->activate(true);
            world->updateSingleAabb(b.body.get());
        }
        const int layer = b.rb->gameObject().layer;
        // The filter reads the stored layer, so pairs formed or refused under the old one must be
        // judged again.
        if (layer != b.layer) {
            b.layer = layer;
            RefreshProxy(b.body.get());
        }
        if (!b.triggers.empty()) UpdateFollowers(b);
    }
    for (auto& cp : colliders) {
        ColliderRec& c = *cp;
        if (c.dirty) continue;
        Transform& t = c.collider->transform();
        const std::uint64_t v = t.version();
        // For a collider owned by a body only its place within the body matters, and only in a
        // compound. Parts on the body's own object are skipped, as moving that object does not
        // shift them against the body.
        if (c.owner) {
            // Parts of a body on other objects: their place in the body may have changed.
            if (!c.inCompound() || v == c.seenVersion ||
                &c.collider->gameObject() == &c.owner->rb->gameObject())
                continue;
            c.seenVersion = v;
            btTransform local;
            Vec3 scale;
            if (!PlaceCollider(c, local, scale)) continue;
            // The version also rises when the whole body moves, and then the recomputed place
            // differs by rounding alone. Without the tolerance in NearlyEqual such rounding would
            // mark the body's shape for a needless refresh.
            if (scale != c.scale) {
                c.dirty = structureDirty = true;
            } else if (!NearlyEqual(local, c.local)) {
                c.local = local;
                c.owner->shapeDirty = true;
            }
            continue;
        }
        // From here on the collider has no owner, so the pose from PlaceCollider is its place in
        // the world and goes straight to its own object.
        if (!c.object) continue;
        if (v != c.seenVersion) {
            c.seenVersion = v;
            btTransform pose;
            Vec3 scale;
            if (PlaceCollider(c, pose, scale)) {
                if (scale != c.scale) {
                    c.dirty = structureDirty = true;
                    continue;
                }
                c.local = pose;
                c.object->setWorldTransform(pose);
                world->updateSingleAabb(c.object.get());
            }
        }
        const int layer = c.collider->gameObject().layer;
        if (layer != c.layer) {
            c.layer = layer;
            RefreshProxy(c.object.get());
        }
    }
    // Scale changes found above rebuild now, before the step.
    if (structureDirty) {
        structureDirty = false;
        for (std::size_t i = 0; i < colliders.size(); ++i)
            if (colliders[i]->dirty) RebuildCollider(*colliders[i]);
    }
    for (auto& b : bodies)
        if (b->shapeDirty) RefreshBody(*b);
    // Emptied last, once no rebuild or refresh of this pass remains that could still use what was
    // put aside.
    retired.clear();
    retiredMeshes.clear();
}

// ---- Write-back -----------------------------------------------------------------------

void PhysicsWorld::Impl::WriteBack() {
    for (auto& bp : bodies) {
        BodyRec& b = *bp;
        if (!b.inWorld) continue;
        // A sleeping body has not moved, so its transform is normally left alone and its version
        // does not rise.
        const bool awake = b.body->getActivationState() != ISLAND_SLEEPING;
        if (!b.kinematic) {
            const float maxW = b.rb->maxAngularVelocity();
            btVector3 w = b.body->getAngularVelocity();
            const btScalar w2 = w.length2();
            // Scales the spin down and keeps its axis: with a limit of 7, (0, 14, 0) is multiplied
            // by 0.5. Squares are compared to spare the root, and a negative limit switches the
            // cap off.
            if (maxW >= 0 && w2 > btScalar(maxW) * maxW)
                b.body->setAngularVelocity(w * (maxW / std::sqrt(w2)));
        }
        if ((!b.kinematic && awake) || b.moved) {
            const btTransform& x = b.body->getWorldTransform();
            Transform& t = b.rb->transform();
            t.SetPositionAndRotation(ToVec(x.getOrigin()), ToQuat(x.getRotation()));
            // Notes our own write, or the next SyncPoses would take it for a move by game code and
            // teleport the body.
            b.writtenVersion = t.version();
        }
        b.moved = false;
    }
}

// ---- Hash -----------------------------------------------------------------------------

std::uint64_t PhysicsWorld::HashState(std::uint64_t seed) const {
    // Folds the raw bits of 13 floats per body (position 3, rotation 4, the two velocities 6) into
    // one running value, so even a change in the last bit enters it, and the order of bodies
    // counts. A seed of 0 starts from the fixed constant; passing an earlier result chains hashes.
    std::uint64_t h = seed ? seed : 14695981039346656037ull;
    auto fold = [&h](const btVector3& v, int n) {
        for (int i = 0; i < n; ++i) {
            float f = float(v[i]);
            std::uint32_t bits;
            std::memcpy(&bits, &f, sizeof bits);
            for (int k = 0; k < 4; ++k) {
                // Bytes are taken from the low end by shifting, so the result does not depend on
                // the machine's byte order.
                h ^= (bits >> (8 * k)) & 0xFFu;
                h *= 1099511628211ull;
            }
        }
    };
    for (auto& b : _impl->bodies) {
        const btTransform& x = b->body->getWorldTransform();
        btQuaternion q = x.getRotation();
        fold(x.getOrigin(), 3);
        fold(btVector3(q.x(), q.y(), q.z()), 3);
        fold(btVector3(q.w(), 0, 0), 1);
        fold(b->body->getLinearVelocity(), 3);
        fold(b->body->getAngularVelocity(), 3);
    }
    return h;
}

// ---- Component hooks ------------------------------------------------------------------

PhysicsWorld::Impl::BodyRec* PhysicsWorld::Impl::FindBody(const Rigidbody* rb) const {
    for (auto& b : bodies)
        if (b->rb == rb) return b.get();
    return nullptr;
}

void PhysicsWorld::AddBody(Rigidbody& rb) {
    Impl& m = *_impl;
    // Makes the record and a Bullet body with placeholder mass, shape and inertia; the body is not
    // put into Bullet's world here. A second call for the same component does nothing, since rec()
    // is already set.
    if (rb.rec()) return;
    auto rec = std::make_unique<BodyRec>();
    rec->rb = &rb;
    rec->id = rb.InstanceId();
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &rec->empty, btVector3(1, 1, 1));
    rec->body = std::make_unique<btRigidBody>(info);
    // Cast to ObjRec before it becomes a void pointer, because the readers cast it back to exactly
    // that type.
    rec->body->setUserPointer(static_cast<ObjRec*>(rec.get()));
    Transform& t = rb.transform();
    btTransform pose = ToBt(t.position(), t.rotation());
    rec->body->setWorldTransform(pose);
    rec->body->setInterpolationWorldTransform(pose);
    rec->body->setLinearVelocity(ToBt(rb.pendingVelocity()));
    rec->body->setAngularVelocity(ToBt(rb.pendingAngularVelocity()));
    rec->writtenVersion = t.version();
    rec->layer = rb.gameObject().layer;
    rb.SetRec(rec.get(), this);
    m.bodies.push_back(std::move(rec));
    // Colliders below it may now belong to it.
    for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>(true))
        if (c->rec()) c->rec()->dirty = true;
    m.structureDirty = true;
    m.jointsDirty = true;
    // Joints without a constraint may have been waiting for this body, so they are tried again.
    for (auto& j : m.joints) j->dirty = j->dirty || !j->constraint;
}

void PhysicsWorld::RemoveBody(Rigidbody& rb, bool notify) {
    Impl& m = *_impl;
    BodyRec* rec = rb.rec();
    if (!rec) return;
    // Touches end first, while the record still lists its colliders and the exit callbacks can
    // read them; joints go next, while the body still exists.
    std::vector<Collider*> gone;
    for (ColliderRec* c : rec->solids) gone.push_back(c->collider);
    for (ColliderRec* c : rec->triggers) gone.push_back(c->collider);
    m.EndTouches(gone, notify);
    m.DropJointsOf(*rec);
    // Its colliders become static (or join a body further up) before the next step.
    for (ColliderRec* c : std::vector<ColliderRec*>(rec->solids)) {
        // Both loops walk a copy, so that DetachCollider may change the body's own list.
        m.DetachCollider(*c);
        c->dirty = true;
    }
    for (ColliderRec* c : std::vector<ColliderRec*>(rec->triggers)) {
        m.DetachCollider(*c);
        c->dirty = true;
    }
    m.structureDirty = true;
    m.RemoveFromWorld(*rec);
    rb.SetRec(nullptr, nullptr);
    std::erase_if(m.bodies, [rec](auto& b) { return b.get() == rec; });
    m.RestartIfEmpty();
}

void PhysicsWorld::BodyChanged(Rigidbody& rb) {
    if (BodyRec* rec = rb.rec()) {
        rec->shapeDirty = true;
        // Triggers that follow it read whether it is kinematic.
        for (ColliderRec* c : rec->triggers) c->dirty = true;
        _impl->structureDirty = true;
    }
}

void PhysicsWorld::AddCollider(Collider& c) {
    Impl& m = *_impl;
    if (c.rec()) return;
    auto rec = std::make_unique<ColliderRec>();
    rec->collider = &c;
    rec->id = c.InstanceId();
    c.SetRec(rec.get(), this);
    m.colliders.push_back(std::move(rec));
    // The collider takes part in collisions only after a later Sync has worked on its record.
    m.structureDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider& c, bool notify) {
    Impl& m = *_impl;
    ColliderRec* rec = c.rec();
    if (!rec) return;
    // Exits go out while rec is still set. Once it is null, Deliver drops the enters and stays
    // that were queued for this collider.
    m.EndTouches({&c}, notify);
    m.DetachCollider(*rec);
    c.SetRec(nullptr, nullptr);
    std::erase_if(m.colliders, [rec](auto& r) { return r.get() == rec; });
    m.RestartIfEmpty();
}

void PhysicsWorld::ColliderChanged(Collider& c) {
    if (ColliderRec* rec = c.rec()) {
        // Both marks are needed: Sync looks for dirty records only when structureDirty is set.
        // Several changes before a Sync cost one rebuild.
        rec->dirty = true;
        _impl->structureDirty = true;
    }
}

void PhysicsWorld::AddJoint(Joint& j) {
    Impl& m = *_impl;
    if (j.rec()) return;
    auto rec = std::make_unique<JointRec>();
    rec->joint = &j;
    j.SetRec(rec.get(), this);
    m.joints.push_back(std::move(rec));
    // The constraint waits for Sync, when the bodies' poses are up to date and a body added after
    // the joint can be found.
    m.jointsDirty = true;
}

void PhysicsWorld::RemoveJoint(Joint& j) {
    Impl& m = *_impl;
    JointRec* rec = j.rec();
    if (!rec) return;
    // The constraint leaves Bullet's world before the erase below frees its record.
    m.DropConstraint(*rec);
    j.SetRec(nullptr, nullptr);
    std::erase_if(m.joints, [rec](auto& r) { return r.get() == rec; });
}

void PhysicsWorld::JointChanged(Joint& j) {
    if (JointRec* rec = j.rec()) {
        rec->dirty = true;
        _impl->jointsDirty = true;
    }
}

}  // namespace engine
