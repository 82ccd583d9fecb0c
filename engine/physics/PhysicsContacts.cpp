// Contacts and triggers: after each step the manifolds of touching pairs are read (a
// trigger pair counts only with a point of real overlap), compared with the pairs of the
// step before, and turned into enter, stay and exit callbacks for both sides. Removing
// a collider or body ends its pairs at once with an exit for the other side.
//
// Callbacks go to every component of the collider's object and, when different, of its
// rigid body's object — also to disabled components, as the ported game expects; objects
// that are not active get none.
#include <algorithm>
#include <array>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine {

using namespace physics_detail;

// Maps a Bullet object back to its collider through the record in its user pointer. The child
// index counts only for a body with a compound shape: index 2 gives solids[2], so solids must keep
// the order of the compound's children. An object without a record, a body without solid parts and
// an index out of range give null, which callers must check.
Collider* PhysicsWorld::Impl::ColliderOf(const btCollisionObject* obj, int childIndex) const {
    auto* r = static_cast<const ObjRec*>(obj->getUserPointer());
    if (!r) return nullptr;
    if (r->kind == ObjKind::Collider) return static_cast<const ColliderRec*>(r)->collider;
    auto* b = static_cast<const BodyRec*>(r);
    if (b->solids.empty()) return nullptr;
    if (!b->usesCompound()) return b->solids[0]->collider;
    if (childIndex < 0 || std::size_t(childIndex) >= b->solids.size()) return nullptr;
    return b->solids[std::size_t(childIndex)]->collider;
}

namespace {

// Reads the velocity that FixedStep stored before the solver ran, since by the time contacts are
// gathered the solver has changed the live one. A collider with no owning body counts as standing
// still.
btVector3 PreStepVelocity(const ObjRec* r) {
    if (r->kind == ObjKind::Body) return static_cast<const BodyRec*>(r)->preStepVelocity;
    auto* c = static_cast<const ColliderRec*>(r);
    return c->owner ? c->owner->preStepVelocity : btVector3(0, 0, 0);
}

struct Group {
    Collider* a = nullptr;
    Collider* b = nullptr;
    std::array<int, 4> points{};
    int count = 0;
};

void Send(const PendingCallback& e) {
    GameObject& own = e.self->gameObject();
    Rigidbody* rb = e.self->attachedRigidbody();
    // The targets are copied out before the first callback runs, because a callback may add or
    // remove components and so change the lists walked here.
    std::vector<Component*> targets;
    auto add = [&targets](GameObject& g) {
        if (!g.IsAlive() || !g.activeInHierarchy()) return;
        for (auto& c : g.components()) targets.push_back(c.get());
    };
    add(own);
    // A collider on a child object of its body reaches both objects; with both on one object the
    // second add is skipped, or each component would be told twice.
    if (rb && &rb->gameObject() != &own) add(rb->gameObject());
    for (Component* c : targets) {
        // Asked again before each call, because the callback of an earlier target may have
        // destroyed this component or the collider itself.
        if (!c->IsAlive() || !e.selfLife->alive) continue;
        if (e.trigger) {
            switch (e.phase) {
                case Phase::Enter:
                    c->OnTriggerEnter(*e.other);
                    break;
                case Phase::Stay:
                    c->OnTriggerStay(*e.other);
                    break;
                case Phase::Exit:
                    c->OnTriggerExit(*e.other);
                    break;
            }
        } else {
            switch (e.phase) {
                case Phase::Enter:
                    c->OnCollisionEnter(e.collision);
                    break;
                case Phase::Stay:
                    c->OnCollisionStay(e.collision);
                    break;
                case Phase::Exit:
                    c->OnCollisionExit(e.collision);
                    break;
            }
        }
    }
}

// Builds the exit as one side of a touch sees it: forA makes a the receiver and b the collider it
// left, and false swaps them. It carries no contact points. The body is read through the other
// collider, so that one must still be readable.
PendingCallback ExitFor(const Touch& t, bool forA) {
    PendingCallback e;
    e.phase = Phase::Exit;
    e.trigger = t.trigger;
    e.self = forA ? t.a : t.b;
    e.selfLife = forA ? t.lifeA : t.lifeB;
    e.other = forA ? t.b : t.a;
    e.collision.collider = e.other;
    e.collision.rigidbody = e.other->attachedRigidbody();
    return e;
}

}  // namespace

void PhysicsWorld::Impl::GatherContacts() {
    // Rebuilds the list of touching pairs from Bullet's manifolds and queues the callbacks;
    // nothing is sent until Deliver. The raised stamp tells pairs seen in this step from those
    // left over from the last one.
    ++stamp;
    nextTouches.clear();
    nextIndex.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        if (n == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        auto* r0 = static_cast<const ObjRec*>(o0->getUserPointer());
        auto* r1 = static_cast<const ObjRec*>(o1->getUserPointer());
        if (!r0 || !r1) continue;
        const bool trigger = r0->trigger || r1->trigger;

        // A compound pair may touch with several parts: one group per collider pair.
        std::array<Group, 4> groups;
        int groupCount = 0;
        // The bound of four matches both arrays: four points on four different collider pairs fill
        // all groups, and four on one pair fill its points. Three points, two on one part and one
        // on another, give two groups with counts 2 and 1.
        for (int p = 0; p < n && p < 4; ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (trigger && pt.getDistance() > 0) continue;
            Collider* a = ColliderOf(o0, pt.m_index0);
            Collider* b = ColliderOf(o1, pt.m_index1);
            if (!a || !b) continue;
            int g = 0;
            while (g < groupCount && !(groups[std::size_t(g)].a == a && groups[std::size_t(g)].b == b)) ++g;
            if (g == groupCount) {
                groups[std::size_t(g)] = Group{a, b, {}, 0};
                ++groupCount;
            }
            Group& grp = groups[std::size_t(g)];
            grp.points[std::size_t(grp.count++)] = p;
        }

        for (int g = 0; g < groupCount; ++g) {
            const Group& grp = groups[std::size_t(g)];
            const PairKey key = MakeKey(grp.a->InstanceId(), grp.b->InstanceId());
            // A pair of colliders is reported at most once a step, even when several manifolds
            // hold it; the first one met supplies the points.
            if (nextIndex.count(key)) continue;
            auto old = touchIndex.find(key);
            const Phase phase = old == touchIndex.end() ? Phase::Enter : Phase::Stay;
            // Stamping the old entry marks the pair as still touching, which keeps the exit loop
            // below from ending it.
            if (old != touchIndex.end()) touches[old->second].stamp = stamp;
            Touch t;
            t.a = grp.a;
            t.b = grp.b;
            t.lifeA = grp.a->Life();
            t.lifeB = grp.b->Life();
            t.idA = grp.a->InstanceId();
            t.idB = grp.b->InstanceId();
            t.trigger = trigger;
            t.stamp = stamp;
            nextIndex[key] = nextTouches.size();
            nextTouches.push_back(t);

            PendingCallback ea, eb;
            ea.phase = eb.phase = phase;
            ea.trigger = eb.trigger = trigger;
            ea.self = eb.other = grp.a;
            ea.other = eb.self = grp.b;
            ea.selfLife = t.lifeA;
            eb.selfLife = t.lifeB;
            if (!trigger) {
                Collision& ca = ea.collision;
                Collision& cb = eb.collision;
                ca.collider = grp.b;
                ca.rigidbody = grp.b->attachedRigidbody();
                cb.collider = grp.a;
                cb.rigidbody = grp.a->attachedRigidbody();
                // Each side gets the other's velocity minus its own. With a falling at (0, -5, 0)
                // onto a resting b, a reads (0, 5, 0) and b reads (0, -5, 0).
                const Vec3 rel = ToVec(PreStepVelocity(r1) - PreStepVelocity(r0));
                ca.relativeVelocity = rel;
                cb.relativeVelocity = -rel;
                btVector3 impulse(0, 0, 0);
                for (int k = 0; k < grp.count; ++k) {
                    const btManifoldPoint& pt = m->getContactPoint(grp.points[std::size_t(k)]);
                    // Bullet's normal points from the second object towards the first.
                    const Vec3 normal = ToVec(pt.m_normalWorldOnB);
                    const Vec3 point =
                        ToVec((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * btScalar(0.5));
                    const float sep = float(pt.getDistance());
                    ca.contacts.push_back({point, normal, sep, grp.a, grp.b});
                    cb.contacts.push_back({point, -normal, sep, grp.b, grp.a});
                    // Summed along the normal that points towards a, so the total is the push on
                    // a; b gets the same with the sign turned.
                    impulse += pt.m_normalWorldOnB * pt.getAppliedImpulse();
                }
                ca.impulse = ToVec(impulse);
                cb.impulse = -ToVec(impulse);
            }
            pending.push_back(std::move(ea));
            pending.push_back(std::move(eb));
        }
    }
    for (const Touch& t : touches) {
        if (t.stamp == stamp) continue;
        if (t.lifeA->alive) pending.push_back(ExitFor(t, true));
        if (t.lifeB->alive) pending.push_back(ExitFor(t, false));
    }
    std::swap(touches, nextTouches);
    std::swap(touchIndex, nextIndex);
}

void PhysicsWorld::Impl::Deliver() {
    if (pending.empty()) return;
    // The queue is emptied before the first callback, so events queued while callbacks run wait
    // for the next delivery instead of changing the list being walked.
    std::vector<PendingCallback> list = std::move(pending);
    pending.clear();
    for (const PendingCallback& e : list) {
        if (!e.selfLife->alive) continue;
        // A collider removed by an earlier callback has had its exits already.
        if (e.phase != Phase::Exit && (!e.self->rec() || !e.other->rec())) continue;
        Send(e);
    }
}

// Ends the touches of the given colliders at once instead of at the next step. With notify false
// they are forgotten without callbacks. No exit goes to a collider in gone, even when both sides
// are leaving.
void PhysicsWorld::Impl::EndTouches(const std::vector<Collider*>& gone, bool notify) {
    if (gone.empty() || touches.empty()) return;
    std::set<Collider*> set(gone.begin(), gone.end());
    std::vector<PendingCallback> exits;
    std::vector<Touch> kept;
    for (const Touch& t : touches) {
        const bool goneA = set.count(t.a) > 0, goneB = set.count(t.b) > 0;
        if (!goneA && !goneB) {
            kept.push_back(t);
            continue;
        }
        if (!notify) continue;
        if (!goneA && t.lifeA->alive) exits.push_back(ExitFor(t, true));
        if (!goneB && t.lifeB->alive) exits.push_back(ExitFor(t, false));
    }
    // The list and its index are put right before an exit is sent, since a callback may remove
    // another collider and come back into this method. The index holds positions in touches, so
    // the kept pairs must be entered anew.
    touches = std::move(kept);
    touchIndex.clear();
    for (std::size_t i = 0; i < touches.size(); ++i) touchIndex[MakeKey(touches[i].idA, touches[i].idB)] = i;
    // Told at once, while the leaving collider can still be read.
    for (const PendingCallback& e : exits) Send(e);
}

}  // namespace engine
