// Building Bullet objects from components: collider shapes (with the transform's scale),
// where a collider sits in its body, compound bodies, mass and inertia, and the settings
// of a Rigidbody (kinematic, gravity, freezes, damping, continuous detection).
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine {

using namespace physics_detail;

namespace {

// Lower bound for half extents and radii, so a flat or zero-scaled collider still gives a shape
// with some volume.
constexpr float kMinSize = 1e-4f;
constexpr float kPi = 3.14159265358979f;

// NaN and infinity also become the minimum, not just small or negative values.
float Positive(float v) {
    return std::isfinite(v) && v > kMinSize ? v : kMinSize;
}

// Returns null when no usable shape can be made, and the caller then leaves the collider out.
// Expects a scale without negative parts, as PlaceCollider delivers it.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s, const Vec3& scale, ColliderRec& rec,
                                            const std::string& where) {
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            Vec3 half = glm::abs(s.size * scale) * 0.5f;
            half = {Positive(half.x), Positive(half.y), Positive(half.z)};
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // Bullet's margin lies inside the box; keep it small against thin boxes.
            box->setMargin(std::min(btScalar(0.04), btScalar(0.25f * std::min({half.x, half.y, half.z}))));
            return box;
        }
        case ColliderShape::Kind::Sphere: {
            // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1,
            // 2, 1) gives 1.
            float r = Positive(s.radius * std::max({scale.x, scale.y, scale.z}));
            return std::make_unique<btSphereShape>(r);
        }
        case ColliderShape::Kind::Capsule: {
            const int a = s.direction;
            // The two axes other than `a` set the thickness; for a = 1 they are 2 and 0.
            const float across = std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
            const float r = Positive(s.radius * across);
            // Bullet wants the length between the cap centres. Height 2 with radius 0.5 leaves 1;
            // a height below the diameter leaves 0, which is a sphere.
            const float cylinder = std::max(0.0f, s.height * scale[a] - 2 * r);
            if (a == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
            if (a == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
            return std::make_unique<btCapsuleShape>(r, cylinder);
        }
        case ColliderShape::Kind::Mesh: {
            const auto& v = *s.vertices;
            const auto& idx = *s.indices;
            if (idx.size() % 3 != 0) {
                Log::Error(where + ": mesh index count " + std::to_string(idx.size()) +
                           " is not a multiple of 3; the mesh is left out");
                return nullptr;
            }
            auto mesh = std::make_unique<btTriangleMesh>();
            for (std::size_t i = 0; i < idx.size(); i += 3) {
                bool ok = true;
                for (int k = 0; k < 3; ++k) ok = ok && idx[i + k] >= 0 && std::size_t(idx[i + k]) < v.size();
                if (!ok) {
                    Log::Error(where + ": mesh triangle " + std::to_string(i / 3) +
                               " indexes past the vertices; the mesh is left out");
                    return nullptr;
                }
                // Scale is baked into the vertices, so a new scale needs a rebuild.
                mesh->addTriangle(ToBt(v[std::size_t(idx[i])] * scale),
                                  ToBt(v[std::size_t(idx[i + 1])] * scale),
                                  ToBt(v[std::size_t(idx[i + 2])] * scale));
            }
            // An empty mesh is left out without a log line.
            if (mesh->getNumTriangles() == 0) return nullptr;
            auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
            // The shape only points at the triangle data, so the record must keep it alive as long
            // as the shape.
            rec.mesh = std::move(mesh);
            return shape;
        }
    }
    return nullptr;
}

// Serves as the weight for sharing a body's mass among its parts. A capsule of radius 0.5 and
// cylinder length 1 gives about 0.785 + 0.524 = 1.309.
float Volume(const btCollisionShape* s) {
    switch (s->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            // The margin lies inside the box, so the extents with margin are its full half size.
            btVector3 h = static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin();
            return float(8 * h.x() * h.y() * h.z());
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            float r = float(static_cast<const btSphereShape*>(s)->getRadius());
            return 4.0f / 3.0f * kPi * r * r * r;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            auto* c = static_cast<const btCapsuleShape*>(s);
            float r = float(c->getRadius()), h = float(2 * c->getHalfHeight());
            return kPi * r * r * h + 4.0f / 3.0f * kPi * r * r * r;
        }
        default:
            return 1;
    }
}

// Compares exactly, without tolerance; it relies on PlaceCollider building an unrotated, centred
// pose from exact values.
bool IsIdentity(const btTransform& t) {
    return t.getOrigin() == btVector3(0, 0, 0) && t.getBasis() == btMatrix3x3::getIdentity();
}

std::string Where(const Collider& c) {
    return "collider " + c.TypeName() + " on '" + c.gameObject().name + "'";
}

}  // namespace

// Gives the pose relative to the owning body, or the world pose when there is none. It reads
// rec.owner, so that must be set first. The scale comes out without signs, while the offset below
// keeps them.
bool PhysicsWorld::Impl::PlaceCollider(ColliderRec& rec, btTransform& local, Vec3& scale) const {
    Collider& c = *rec.collider;
    Transform& t = c.transform();
    const ColliderShape s = c.Shape();
    const Vec3 lossy = t.lossyScale();
    scale = glm::abs(lossy);
    if (rec.owner && &c.gameObject() == &rec.owner->rb->gameObject()) {
        // On the body's own object: exact, so a centred single shape needs no compound.
        local = btTransform(btQuaternion::getIdentity(), ToBt(lossy * s.center));
        return true;
    }
    // A Bullet transform carries no scale, so scale enters only through TransformPoint. For
    // unrotated objects, a body at (1, 0, 0) and a collider centre at (3, 0, 0) give a local
    // origin of (2, 0, 0).
    btTransform world = ToBt(t.TransformPoint(s.center), t.rotation());
    if (rec.owner) {
        Transform& bt = rec.owner->rb->transform();
        local = ToBt(bt.position(), bt.rotation()).inverse() * world;
    } else {
        local = world;
    }
    return true;
}

// Takes the collider out of the world and out of its body, leaving no owner, object or shape. Each
// part is checked first, so detaching twice does no harm.
void PhysicsWorld::Impl::DetachCollider(ColliderRec& rec) {
    // Only triggers and colliders without a body have an object of their own. The world holds a
    // plain pointer to it, so it is removed before being freed.
    if (rec.object) {
        world->removeCollisionObject(rec.object.get());
        rec.object.reset();
    }
    if (BodyRec* owner = rec.owner) {
        if (rec.trigger) {
            std::erase(owner->triggers, &rec);
        } else {
            std::erase(owner->solids, &rec);
            // Only solids are part of the body's shape; losing a trigger needs no body rebuild.
            owner->shapeDirty = true;
        }
        rec.owner = nullptr;
    }
    // A body may still point at the shape until it is rebuilt; it is rebuilt before any
    // step or query, and a compound only reads its children when colliding.
    if (rec.shape) retired.push_back(std::move(rec.shape));
    // Kept along with the retired shape, which still refers to these triangles.
    if (rec.mesh) retiredMeshes.push_back(std::move(rec.mesh));
}

// Starts from a detached record, so it can run again after any change. A solid of a body ends up
// in the owner's list and waits for RefreshBody; a trigger or bodiless collider gets its own
// collision object here.
void PhysicsWorld::Impl::RebuildCollider(ColliderRec& rec) {
    DetachCollider(rec);
    rec.dirty = false;
    Collider& c = *rec.collider;
    rec.trigger = c.isTrigger();
    rec.layer = c.gameObject().layer;
    rec.seenVersion = c.transform().version();
    BodyRec* owner = nullptr;
    // The nearest Rigidbody with a record wins, starting on the collider's own object and climbing
    // the parents. Those without a record are passed over.
    for (const GameObject* g = &c.gameObject(); g && !owner; g = g->Parent())
        for (Rigidbody* rb : g->GetComponents<Rigidbody>())
            if (rb->rec()) {
                owner = rb->rec();
                break;
            }
    const ColliderShape s = c.Shape();
    if (owner && !rec.trigger && s.kind == ColliderShape::Kind::Mesh) {
        Log::Warning(Where(c) + ": a mesh collider cannot be part of a moving body; it is left out");
        return;
    }
    // Must come before PlaceCollider, which chooses body or world space by it.
    rec.owner = owner;
    btTransform local;
    PlaceCollider(rec, local, rec.scale);
    rec.local = local;
    rec.shape = MakeShape(s, rec.scale, rec, Where(c));
    if (!rec.shape) {
        // Nothing has been added to the body's lists yet, so clearing the owner is enough to undo
        // the attachment.
        rec.owner = nullptr;
        return;
    }
    rec.hasBody = owner != nullptr;
    rec.dynamic = owner && !owner->rb->isKinematic();
    rec.ownerBody = owner;
    if (owner && !rec.trigger) {
        owner->solids.push_back(&rec);
        // Ordering by id keeps the list independent of the order of rebuilds. RefreshBody takes
        // friction and bounciness from the first entry.
        std::sort(owner->solids.begin(), owner->solids.end(),
                  [](const ColliderRec* a, const ColliderRec* b) { return a->id < b->id; });
        owner->shapeDirty = true;
        return;
    }
    rec.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *rec.object;
    o.setCollisionShape(rec.shape.get());
    // Stored as an ObjRec pointer, so it must be read back from void* as that same type.
    o.setUserPointer(static_cast<ObjRec*>(&rec));
    o.setFriction(c.friction());
    o.setRestitution(c.bounciness());
    // Contacts are still found for a trigger, but the solver does not push anything apart.
    int flags = rec.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (owner) {
        // A trigger of a body is its own object that follows the body.
        o.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        o.setWorldTransform(owner->body->getWorldTransform() * local);
        owner->triggers.push_back(&rec);
        // Group and mask -1 have all bits set, so Bullet's own group test turns no pair away.
        world->addCollisionObject(&o, -1, -1);
        // Bullet skips a pair when both sides are inactive; staying active keeps the trigger
        // tested against sleeping bodies.
        o.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        o.setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        o.setWorldTransform(local);
        world->addCollisionObject(&o, -1, -1);
        // A static object can sleep, since an active body touching it is enough to have the pair
        // tested.
        o.forceActivationState(ISLAND_SLEEPING);
    }
}

void PhysicsWorld::Impl::RemoveFromWorld(BodyRec& b) {
    if (!b.inWorld) return;
    world->removeRigidBody(b.body.get());
    b.inWorld = false;
}

// Brings the Bullet body in line with its Rigidbody and current solids. The body leaves the world
// first because Bullet sorts it by its flags and mass when it is added. The solids' shapes must
// already be built.
void PhysicsWorld::Impl::RefreshBody(BodyRec& b) {
    RemoveFromWorld(b);
    b.shapeDirty = false;
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    b.kinematic = rb.isKinematic();

    // Shape: nothing, one centred shape as it is, or a compound of the parts.
    std::unique_ptr<btCompoundShape> oldCompound = std::move(b.compound);
    btCollisionShape* shape = &b.empty;
    // A single part that is offset or rotated still needs a compound, as a bare shape sits exactly
    // at the body's origin.
    if (b.solids.size() == 1 && IsIdentity(b.solids[0]->local)) {
        shape = b.solids[0]->shape.get();
    } else if (!b.solids.empty()) {
        // The flag gives the compound its own bounding tree, used here from five parts up.
        b.compound = std::make_unique<btCompoundShape>(b.solids.size() > 4);
        // Children are added in the order of `solids`, so child index and list index agree. The
        // compound does not own the shapes.
        for (ColliderRec* c : b.solids) b.compound->addChildShape(c->local, c->shape.get());
        shape = b.compound.get();
    }
    body.setCollisionShape(shape);
    // Freed only now that the body points at its new shape.
    oldCompound.reset();

    b.layer = rb.gameObject().layer;
    b.hasBody = true;
    b.dynamic = !b.kinematic;
    b.solidless = b.solids.empty();
    b.ownerBody = &b;
    for (ColliderRec* t : b.triggers) t->dynamic = b.dynamic;

    // Mass and inertia: each part's share by volume, moved to the body's origin.
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (b.kinematic) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Zero mass means immovable to Bullet: forces and impacts do not affect the body.
        body.setMassProps(0, btVector3(0, 0, 0));
    } else {
        body.setCollisionFlags(flags);
        // Zero would turn a dynamic body into a static one, so bad or tiny masses are raised to a
        // small positive value.
        const float mass = std::isfinite(rb.mass()) && rb.mass() > 1e-6f ? rb.mass() : 1e-6f;
        btVector3 inertia(0, 0, 0);
        float total = 0;
        for (ColliderRec* c : b.solids) total += Volume(c->shape.get());
        for (ColliderRec* c : b.solids) {
            // With mass 10, parts of volume 1 and 4 get 2 and 8.
            const float m = total > 0 ? mass * Volume(c->shape.get()) / total : 0;
            btVector3 own;
            c->shape->calculateLocalInertia(m, own);
            const btMatrix3x3& r = c->local.getBasis();
            const btVector3& p = c->local.getOrigin();
            // Turns the part's inertia into the body's axes, then adds the parallel-axis term for
            // its offset. A mass of 2 at (3, 0, 0) adds 0 about x and 18 about y and z. Only the
            // diagonal is kept, as Bullet takes three values.
            for (int j = 0; j < 3; ++j) {
                btScalar rotated =
                    r[j][0] * r[j][0] * own[0] + r[j][1] * r[j][1] * own[1] + r[j][2] * r[j][2] * own[2];
                inertia[j] += rotated + m * (p.length2() - p[j] * p[j]);
            }
        }
        // Without solids the sum is zero, which Bullet takes as a body that cannot be turned. The
        // fallback for mass 10 is 0.4 * 10 * 0.25 = 1 per axis.
        if (!(inertia.x() > 0 && inertia.y() > 0 && inertia.z() > 0)) {
            const btScalar solid = btScalar(0.4f * mass * 0.25f);  // a ball of radius 0.5
            inertia = btVector3(std::max(inertia.x(), solid), std::max(inertia.y(), solid),
                                std::max(inertia.z(), solid));
        }
        body.setMassProps(mass, inertia);
    }
    // Derives the world-space inertia from the values just set and the current rotation, so it
    // follows setMassProps.
    body.updateInertiaTensor();

    // A frozen axis gets factor 0, which cancels any velocity change along or about it.
    const int c = int(rb.constraints());
    body.setLinearFactor(
        btVector3(c & FreezePositionX ? 0 : 1, c & FreezePositionY ? 0 : 1, c & FreezePositionZ ? 0 : 1));
    body.setAngularFactor(
        btVector3(c & FreezeRotationX ? 0 : 1, c & FreezeRotationY ? 0 : 1, c & FreezeRotationZ ? 0 : 1));
    ApplyDamping(b, lastDt);
    // Asleep below about 0.1 m/s and 0.1 rad/s, as a slow body comes to rest.
    body.setSleepingThresholds(btScalar(0.1), btScalar(0.1));
    // Bullet sweeps a body only when it moves farther than the threshold in one step. A bounding
    // radius of 1 gives a threshold of 0.5 and a swept sphere of 0.4.
    if (rb.collisionDetectionMode() != CollisionDetectionMode::Discrete && !b.solids.empty()) {
        btVector3 center;
        btScalar radius;
        shape->getBoundingSphere(center, radius);
        body.setCcdMotionThreshold(radius * btScalar(0.5));
        body.setCcdSweptSphereRadius(radius * btScalar(0.4));
    } else {
        // Zero switches the sweep off, also for a body that used it before.
        body.setCcdMotionThreshold(0);
    }
    if (!b.solids.empty()) {
        // A body has a single friction and bounciness, so the solid with the lowest id speaks for
        // all parts.
        body.setFriction(b.solids[0]->collider->friction());
        body.setRestitution(b.solids[0]->collider->bounciness());
    }
    // Set before the body is added, because adding it applies the world's gravity unless this flag
    // forbids it.
    if (rb.useGravity())
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    else
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);

    world->addRigidBody(&body, -1, -1);
    if (b.kinematic || !rb.useGravity())
        body.setGravity(btVector3(0, 0, 0));
    else
        body.setGravity(world->getGravity());
    b.inWorld = true;
    UpdateFollowers(b);
}

// The result depends on the step length, so it has to be computed again whenever that changes.
void PhysicsWorld::Impl::ApplyDamping(BodyRec& b, float dt) {
    // Drag scales velocity by (1 - drag·dt) per step; Bullet scales by (1 - d)^dt.
    auto toBullet = [dt](float drag) -> btScalar {
        // Written as a negation so that NaN also counts as no drag.
        if (!(drag > 0)) return 0;
        const float keep = 1 - drag * dt;
        // Drag of 1/dt or more stops the body within one step, for example 50 at dt 0.02. It also
        // keeps negative bases out of the power below.
        if (keep <= 0) return 1;
        // Drag 1 at dt 0.02 keeps 0.98 per step; 0.98^50 is about 0.364, so d is about 0.636, and
        // Bullet's (1 - d)^0.02 gives 0.98 again.
        return btScalar(1 - std::pow(keep, 1 / dt));
    };
    b.body->setDamping(toBullet(b.rb->drag()), toBullet(b.rb->angularDrag()));
    b.dampingDt = dt;
}

// Carries the body's triggers to its current pose, since they are separate objects that Bullet
// does not move along.
void PhysicsWorld::Impl::UpdateFollowers(BodyRec& b) {
    for (ColliderRec* t : b.triggers) {
        if (!t->object) continue;
        t->object->setWorldTransform(b.body->getWorldTransform() * t->local);
        // Moving the object does not move its broadphase box; without this, overlaps would be
        // looked for at the old place.
        world->updateSingleAabb(t->object.get());
    }
}

}  // namespace engine
