// Which pairs may touch (the broadphase filter: bodies and their own parts, triggers,
// the layer matrix, ignored collider pairs) and the queries (rays, sphere overlaps).
//
// Pairs: two parts of one body never touch; two triggers never report each other; a
// trigger reports a collider only when one of the two belongs to a rigid body; two solid
// colliders touch only when one belongs to a dynamic (non-kinematic) body.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine {

using namespace physics_detail;

// ---- Pair filter ----------------------------------------------------------------------

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    // Used in place of Bullet's own group and mask test. A pair in which either object carries no
    // record is let through.
    auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
    auto* r0 = static_cast<const ObjRec*>(o0->getUserPointer());
    auto* r1 = static_cast<const ObjRec*>(o1->getUserPointer());
    if (!r0 || !r1) return true;
    return _impl.PairAllowed(*r0, *r1);
}

namespace {
// Calls f with the id of each collider the record stands for: one for a collider, the solid parts
// for a body. A body's triggers are not among them.
template <class F>
void ForEachColliderId(const ObjRec& r, F&& f) {
    if (r.kind == ObjKind::Collider) {
        f(static_cast<const ColliderRec&>(r).id);
    } else {
        for (const ColliderRec* c : static_cast<const BodyRec&>(r).solids) f(c->id);
    }
}
}  // namespace

// The tests run from cheap to dear, with the walk over collider pairs last. Only the records are
// read, so a change of layer in a component counts here once Sync has copied it.
bool PhysicsWorld::Impl::PairAllowed(const ObjRec& a, const ObjRec& b) const {
    if (a.ownerBody && a.ownerBody == b.ownerBody) return false;
    if (a.solidless || b.solidless) return false;
    if (a.trigger && b.trigger) return false;
    if (a.trigger || b.trigger) {
        if (!a.hasBody && !b.hasBody) return false;
    } else if (!a.dynamic && !b.dynamic) {
        return false;
    }
    // Masking with 31 keeps the index and the shift in range. One look-up is enough because
    // IgnoreLayerCollision sets both directions.
    if (layerIgnore[a.layer & 31] & (1u << (b.layer & 31))) return false;
    if (!ignoredPairs.empty()) {
        bool ignored = false;
        ForEachColliderId(a, [&](std::uint64_t ia) {
            ForEachColliderId(
                b, [&](std::uint64_t ib) { ignored = ignored || ignoredPairs.count(MakeKey(ia, ib)); });
        });
        if (ignored) return false;
    }
    return true;
}

// Works on the pairs Bullet already holds, which the filter is not asked about again by itself. It
// can only remove; pairs that have become allowed need RefreshProxy.
void PhysicsWorld::Impl::DropFilteredPairs() {
    struct Drop : btOverlapCallback {
        const PhysicsWorld::Impl& impl;
        explicit Drop(const PhysicsWorld::Impl& i) : impl(i) {}
        bool processOverlap(btBroadphasePair& pair) override {
            auto* r0 = static_cast<const ObjRec*>(
                static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject)->getUserPointer());
            auto* r1 = static_cast<const ObjRec*>(
                static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject)->getUserPointer());
            return r0 && r1 && !impl.PairAllowed(*r0, *r1);  // true removes the pair and its contacts
        }
    } drop(*this);
    broadphase.getOverlappingPairCache()->processAllOverlappingPairs(&drop, &dispatcher);
}

void PhysicsWorld::Impl::RefreshProxy(btCollisionObject* obj) {
    // A new proxy finds its overlapping pairs again, through the filter as it now stands.
    if (obj && obj->getBroadphaseHandle()) world->refreshBroadphaseProxy(obj);
}

// Finds the Bullet object that stands for a collider: its own, or else that of the body it is part
// of. Null means that neither is there at present, which RefreshProxy accepts.
btCollisionObject* PhysicsWorld::Impl::ObjectOf(const Collider& c) const {
    ColliderRec* r = c.rec();
    if (!r) return nullptr;
    if (r->object) return r->object.get();
    if (r->owner && r->owner->inWorld) return r->owner->body.get();
    return nullptr;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("IgnoreLayerCollision: layers must be 0..31, got " + std::to_string(a) + " and " +
                   std::to_string(b));
        return;
    }
    Impl& m = *_impl;
    // Brings the records up to date first, since the filter judges by the layers stored in them.
    m.Sync();
    if (ignore) {
        // Both directions are kept: for layers 3 and 5, bit 5 of entry 3 (32) and bit 3 of entry 5
        // (8) are set.
        m.layerIgnore[a] |= 1u << b;
        m.layerIgnore[b] |= 1u << a;
        m.DropFilteredPairs();
        return;
    }
    // Pairs refused earlier are not in Bullet's pair cache, so clearing the bits is not enough:
    // the objects on either layer get new proxies and find their pairs again.
    m.layerIgnore[a] &= ~(1u << b);
    m.layerIgnore[b] &= ~(1u << a);
    for (auto& body : m.bodies)
        if (body->inWorld && (body->layer == a || body->layer == b)) m.RefreshProxy(body->body.get());
    for (auto& c : m.colliders)
        if (c->object && (c->layer == a || c->layer == b)) m.RefreshProxy(c->object.get());
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (_impl->layerIgnore[a] >> b) & 1u;
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    Impl& m = *_impl;
    m.Sync();
    const PairKey key = MakeKey(a.InstanceId(), b.InstanceId());
    if (ignore) {
        // insert reports whether the pair was new, so a repeated call changes nothing and costs no
        // walk over the pairs.
        if (!m.ignoredPairs.insert(key).second) return;
        // Pairs already touching are dropped now; the filter keeps them from returning.
        m.DropFilteredPairs();
    } else {
        if (!m.ignoredPairs.erase(key)) return;
        m.RefreshProxy(m.ObjectOf(a));
    }
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    return _impl->ignoredPairs.count(MakeKey(a.InstanceId(), b.InstanceId())) > 0;
}

// ---- Queries --------------------------------------------------------------------------

namespace {

// The final test for a single collider. The mask is read as bits, so 8 accepts only layer 3 and -1
// accepts every layer.
bool Accepts(const Collider& c, int layerMask, bool hitTriggers) {
    const int layer = c.gameObject().layer & 31;
    if (!((unsigned(layerMask) >> layer) & 1u)) return false;
    return hitTriggers || !c.isTrigger();
}

// A first, coarse test for a whole Bullet object. The parts of a body may differ in layer, so a
// body passes if it has solid parts, and addSingleResult later asks Accepts about the part that
// was hit.
bool ObjectMayAccept(const btCollisionObject* obj, int layerMask, bool hitTriggers) {
    auto* r = static_cast<const ObjRec*>(obj->getUserPointer());
    if (!r) return false;
    if (r->kind == ObjKind::Body) return !r->solidless;  // its parts are checked one by one
    auto* c = static_cast<const ColliderRec*>(r);
    return Accepts(*c->collider, layerMask, hitTriggers);
}

// Collects ray hits in two ways. With all set, each accepted hit is kept and the search range
// stays whole; otherwise hits holds only the nearest one so far, and each nearer hit shortens the
// range.
struct RayCallback : btCollisionWorld::RayResultCallback {
    const PhysicsWorld::Impl& impl;
    int mask;
    bool hitTriggers;
    bool all;
    btVector3 from, to;
    float length;
    std::vector<RaycastHit> hits;

    RayCallback(const PhysicsWorld::Impl& i, int m, bool t, bool a, btVector3 f, btVector3 e, float len)
        : impl(i), mask(m), hitTriggers(t), all(a), from(f), to(e), length(len) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectMayAccept(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, hitTriggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound, Bullet passes the child's index as the "triangle" index.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = impl.ColliderOf(r.m_collisionObject, child);
        // A refused collider leaves the range unchanged, so it cannot hide one behind it.
        if (!c || !Accepts(*c, mask, hitTriggers)) return m_closestHitFraction;
        if (!all && r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        // The normal may come in the object's own space and is then turned into world space. A
        // zero normal is left as it is, since normalizing it would divide by zero.
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit hit;
        hit.point = ToVec(from.lerp(to, r.m_hitFraction));
        hit.normal = ToVec(n.fuzzyZero() ? n : n.normalized());
        // The fraction runs over the whole ray: 0.25 of a length of 10 is a distance of 2.5.
        hit.distance = float(r.m_hitFraction) * length;
        hit.collider = c;
        hit.rigidbody = c->attachedRigidbody();
        if (all) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        hits.assign(1, hit);
        return r.m_hitFraction;
    }
};

bool HitTriggers(QueryTriggerInteraction q, bool global) {
    return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && global);
}

}  // namespace

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    const float len = glm::length(direction);
    // Written as negated comparisons so that NaN is refused too.
    if (!(len > 0) || !(maxDistance > 0) || !std::isfinite(len)) return out;
    Impl& m = *_impl;
    m.Sync();
    // An endless ray is cut at 1e5, because Bullet needs a finite end point. The direction need
    // not have length 1: (0, 0, 2) with a distance of 10 ends 10 units away, not 20.
    const float dist = std::isfinite(maxDistance) ? maxDistance : 1e5f;
    const btVector3 from = ToBt(origin), to = ToBt(origin + direction / len * dist);
    RayCallback cb(m, layerMask, HitTriggers(triggers, queriesHitTriggers), true, from, to, dist);
    m.world->rayTest(from, to, cb);
    // Sorted before the duplicates are dropped, so that the first hit met for a collider is its
    // nearest.
    std::stable_sort(cb.hits.begin(), cb.hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // One hit per collider (a mesh may report several triangles), the nearest.
    for (const RaycastHit& h : cb.hits)
        if (std::none_of(out.begin(), out.end(),
                         [&](const RaycastHit& o) { return o.collider == h.collider; }))
            out.push_back(h);
    return out;
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers) {
    // hit is written only when something was struck; on a false return it keeps the caller's
    // value.
    const float len = glm::length(direction);
    if (!(len > 0) || !(maxDistance > 0) || !std::isfinite(len)) return false;
    Impl& m = *_impl;
    m.Sync();
    const float dist = std::isfinite(maxDistance) ? maxDistance : 1e5f;
    const btVector3 from = ToBt(origin), to = ToBt(origin + direction / len * dist);
    RayCallback cb(m, layerMask, HitTriggers(triggers, queriesHitTriggers), false, from, to, dist);
    m.world->rayTest(from, to, cb);
    if (cb.hits.empty()) return false;
    hit = cb.hits.front();
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    if (!(radius >= 0) || !std::isfinite(radius)) return out;
    Impl& m = *_impl;
    m.Sync();
    // A radius of 0 is allowed and becomes a tiny sphere. The probe is never added to the world;
    // contactTest only compares it with what is there.
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));

    struct Callback : btCollisionWorld::ContactResultCallback {
        const PhysicsWorld::Impl& impl;
        const btCollisionObject* probe;
        int mask;
        bool hitTriggers;
        std::vector<Collider*>& out;
        Callback(const PhysicsWorld::Impl& i, const btCollisionObject* p, int m, bool t,
                 std::vector<Collider*>& o)
            : impl(i), probe(p), mask(m), hitTriggers(t), out(o) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return ObjectMayAccept(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, hitTriggers);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            // Bullet also reports points that are close but still apart; these do not count as
            // overlap.
            if (cp.getDistance() > 0) return 0;
            // The probe may come as either of the two objects, so the other one and its child
            // index are picked accordingly.
            const bool probeFirst = w0->getCollisionObject() == probe;
            Collider* c = impl.ColliderOf(probeFirst ? w1->getCollisionObject() : w0->getCollisionObject(),
                                          probeFirst ? index1 : index0);
            // Several points or triangles may name the same collider, which is listed once.
            if (c && Accepts(*c, mask, hitTriggers) && std::find(out.begin(), out.end(), c) == out.end())
                out.push_back(c);
            return 0;
        }
    } cb(m, &probe, layerMask, HitTriggers(triggers, queriesHitTriggers), out);
    m.world->contactTest(&probe, cb);
    return out;
}

}  // namespace engine
