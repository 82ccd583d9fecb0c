// Joints as Bullet constraints (btGeneric6DofSpring2Constraint): the anchors are held
// together on all three linear axes; the angular axes are the joint's frame (x = axis,
// y = swing axis, z = their cross product), limited for a CharacterJoint and locked for
// a FixedJoint. Bullet's first body is the connected one (or the world), so the angles
// read as this body's rotation relative to the connected body.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

namespace engine {

using namespace physics_detail;

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// An orthonormal frame with x along `axis` and y as near `swing` as possible.
btMatrix3x3 FrameBasis(Vec3 axis, Vec3 swing) {
    // A zero axis falls back to x. The part of swing along the axis is removed, and if nothing is
    // left another direction stands in. With axis and swing both (0, 1, 0), axis.y is not below
    // 0.9, so swing becomes (0, 0, 1) and the third direction (1, 0, 0).
    axis = glm::length(axis) > 1e-6f ? glm::normalize(axis) : Vec3(1, 0, 0);
    swing -= axis * glm::dot(axis, swing);
    if (glm::length(swing) < 1e-6f) {
        swing = std::abs(axis.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
        swing = glm::normalize(swing - axis * glm::dot(axis, swing));
    } else {
        swing = glm::normalize(swing);
    }
    const Vec3 third = glm::cross(axis, swing);
    return btMatrix3x3(axis.x, swing.x, third.x, axis.y, swing.y, third.y, axis.z, swing.z, third.z);
}

// Soft limit from a spring and damper, as an error-reduction and a constraint-force mix.
void SoftenLimit(btGeneric6DofSpring2Constraint& c, int axis, const SoftJointLimitSpring& s, float dt) {
    // Without a positive spring the limit stays hard. With dt 0.02, spring 100 and damper 2, hk is
    // 2, giving an erp of 2/4 = 0.5 and a cfm of 1/4 = 0.25. dt is part of both, so the values
    // belong to that step length.
    if (!(s.spring > 0)) return;
    const float hk = dt * s.spring;
    const float erp = hk / (hk + std::max(s.damper, 0.0f));
    const float cfm = 1 / (hk + std::max(s.damper, 0.0f));
    c.setParam(BT_CONSTRAINT_STOP_ERP, std::clamp(erp, 0.01f, 1.0f), axis);
    c.setParam(BT_CONSTRAINT_STOP_CFM, std::clamp(cfm, 0.0f, 1.0f), axis);
}

}  // namespace

// Bullet's world holds a bare pointer to the constraint, so it is taken out before it is freed.
// Clearing a and b keeps the record from pointing at bodies that may go next.
void PhysicsWorld::Impl::DropConstraint(JointRec& rec) {
    if (rec.constraint) {
        world->removeConstraint(rec.constraint.get());
        rec.constraint.reset();
    }
    rec.a = rec.b = nullptr;
}

// Must run before the body is freed. The joints are kept and marked, so the next Sync tries to
// build them again; one that has lost only its connected body is then held to the world.
void PhysicsWorld::Impl::DropJointsOf(const BodyRec& body) {
    for (auto& j : joints) {
        if (j->a != &body && j->b != &body) continue;
        DropConstraint(*j);
        j->dirty = true;
        jointsDirty = true;
    }
}

void PhysicsWorld::Impl::RebuildJoint(JointRec& rec) {
    DropConstraint(rec);
    // Cleared before the early returns, so a joint that cannot be built is not tried on every Sync
    // but waits until something marks it again.
    rec.dirty = false;
    Joint& j = *rec.joint;
    if (!j.IsAlive()) return;
    Rigidbody* own = j.GetComponent<Rigidbody>();
    if (!own || !own->rec() || !own->rec()->inWorld) {
        // It is made once a body arrives (AddBody marks waiting joints).
        if (!own && !rec.warned) {
            Log::Warning(j.TypeName() + " on '" + j.gameObject().name + "' needs a Rigidbody on its object");
            rec.warned = true;
        }
        return;
    }
    BodyRec& a = *own->rec();
    Rigidbody* other = j.connectedBody();
    BodyRec* b = other && other->rec() && other->rec()->inWorld ? other->rec() : nullptr;
    if (b == &a) {
        Log::Warning(j.TypeName() + " on '" + j.gameObject().name + "' is connected to its own body");
        return;
    }

    Transform& ta = own->transform();
    const Vec3 anchorWorld = ta.TransformPoint(j.anchor());
    auto* character = dynamic_cast<CharacterJoint*>(&j);
    const btMatrix3x3 basis = FrameBasis(j.axis(), character ? character->swingAxis() : Vec3(0, 1, 0));
    const btTransform& poseA = a.body->getWorldTransform();
    // The anchor goes through world space because the transform may be scaled and Bullet's pose is
    // not: at scale 2 an anchor of (0, 1, 0) lies 2 units from the body's origin.
    const btTransform frameA(basis, poseA.inverse() * ToBt(anchorWorld));
    const btTransform frameWorld = poseA * frameA;

    Vec3 connectedWorld;
    if (j.autoConfigureConnectedAnchor()) {
        connectedWorld = anchorWorld;
        j.StoreConnectedAnchor(b ? b->rb->transform().InverseTransformPoint(anchorWorld) : anchorWorld);
    } else {
        connectedWorld = b ? b->rb->transform().TransformPoint(j.connectedAnchor()) : j.connectedAnchor();
    }
    // Both frames share one world orientation, so the pose at the time of building is the zero
    // from which the angles are measured.
    const btTransform frameWorldB(frameWorld.getBasis(), ToBt(connectedWorld));

    std::unique_ptr<btGeneric6DofSpring2Constraint> c;
    if (b) {
        const btTransform frameB = b->body->getWorldTransform().inverse() * frameWorldB;
        c = std::make_unique<btGeneric6DofSpring2Constraint>(*b->body, *a.body, frameB, frameA, RO_XYZ);
    } else {
        // The one-body constructor derives the world frame from the body itself; setFrames then
        // replaces it with the one at the connected anchor.
        c = std::make_unique<btGeneric6DofSpring2Constraint>(*a.body, frameA, RO_XYZ);
        c->setFrames(frameWorldB, frameA);
    }
    c->setLinearLowerLimit(btVector3(0, 0, 0));
    c->setLinearUpperLimit(btVector3(0, 0, 0));
    for (int i = 0; i < 3; ++i) c->setParam(BT_CONSTRAINT_STOP_ERP, btScalar(0.8), i);
    if (character) {
        // Bullet's middle Euler axis cannot pass ±90°.
        const float s1 = std::clamp(std::abs(character->swing1Limit().limit), 0.0f, 89.0f) * kDegToRad;
        const float s2 = std::clamp(std::abs(character->swing2Limit().limit), 0.0f, 180.0f) * kDegToRad;
        float lo = std::clamp(character->lowTwistLimit().limit, -180.0f, 180.0f) * kDegToRad;
        float hi = std::clamp(character->highTwistLimit().limit, -180.0f, 180.0f) * kDegToRad;
        // Bullet takes a lower limit above the upper one as a free axis, so reversed limits are
        // put in order.
        if (lo > hi) std::swap(lo, hi);
        // Axis 3 is the twist and may be lopsided; 4 and 5 are the swings, equal to both sides. A
        // swing1 limit of 40 allows -40° to 40°.
        c->setAngularLowerLimit(btVector3(lo, -s1, -s2));
        c->setAngularUpperLimit(btVector3(hi, s1, s2));
        c->setBounce(3,
                     std::max(character->lowTwistLimit().bounciness, character->highTwistLimit().bounciness));
        c->setBounce(4, character->swing1Limit().bounciness);
        c->setBounce(5, character->swing2Limit().bounciness);
        SoftenLimit(*c, 3, character->twistLimitSpring(), lastDt);
        SoftenLimit(*c, 4, character->swingLimitSpring(), lastDt);
        SoftenLimit(*c, 5, character->swingLimitSpring(), lastDt);
    } else {
        c->setAngularLowerLimit(btVector3(0, 0, 0));
        c->setAngularUpperLimit(btVector3(0, 0, 0));
    }
    const float breakAt = std::min(j.breakForce(), j.breakTorque());
    // Bullet has a single threshold, an impulse, so the smaller of force and torque is multiplied
    // by the step: 500 at a step of 0.02 gives 10. If both are infinite, no threshold is set.
    if (std::isfinite(breakAt)) c->setBreakingImpulseThreshold(std::max(breakAt, 0.0f) * lastDt);
    world->addConstraint(c.get(), !j.enableCollision());
    rec.a = &a;
    rec.b = b;
    rec.constraint = std::move(c);
}

void PhysicsWorld::Impl::CheckBrokenJoints() {
    // Bullet disables a constraint whose impulse passed its threshold. DropConstraint leaves the
    // record without one, so the next check passes over it.
    for (auto& j : joints) {
        if (!j->constraint || j->constraint->isEnabled()) continue;
        Log::Info(j->joint->TypeName() + " on '" + j->joint->gameObject().name + "' broke");
        DropConstraint(*j);
        Object::Destroy(j->joint);
    }
}

}  // namespace engine
