// Rigid bodies: force modes, per-axis freezes, gravity and drag, kinematic bodies that
// push and wake, teleports by transform, and the scale a collider takes.
#include "PhysicsTestKit.h"

using namespace engine;
using namespace physics_test;

// Steps a small world 0.02 s at a time and compares rigid bodies with values worked out by hand.
// The tests set up objects through TestWorld, change a body or its transform between steps, and
// read the result after the next step. A test or loop pass has a world of its own, so no body
// carries over. Steps are counted, not timed: 50 of them make one second.
TEST(Bodies, ForceModesChangeVelocityByTheirRule) {
    struct Case {
        ForceMode mode;
        float expectedVx;  // after one 0.02 s step, mass 2, argument 10
    } cases[] = {
        {ForceMode::Force, 10.0f / 2 * 0.02f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2},
        {ForceMode::VelocityChange, 10.0f},
    };
    // For mass 2 and argument 10 the expected speeds are 0.1, 0.2, 5 and 10 m/s: Force and Impulse
    // divide by the mass, and Force and Acceleration are scaled by the step.
    for (const Case& c : cases) {
        TestWorld t;
        GameObject* g = t.Ball("Ball", {0, 0, 0}, 0.5f, 2);
        auto* rb = g->GetComponent<Rigidbody>();
        rb->SetUseGravity(false);
        t.Steps(1);
        rb->AddForce({10, 0, 0}, c.mode);
        t.Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.expectedVx, 1e-4f) << int(c.mode);
        t.Steps(1);  // forces last one step, impulses stay
        EXPECT_NEAR(rb->velocity().x, c.expectedVx, 1e-4f) << int(c.mode);
    }
}

TEST(Bodies, FrozenAxesDoNotMove) {
    struct Case {
        RigidbodyConstraints freeze;
        Vec3 moves;  // 1 where the body may move
    } cases[] = {
        {RigidbodyConstraints::None, {1, 1, 1}},
        {RigidbodyConstraints::FreezePositionY, {1, 0, 1}},
        {RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ, {0, 1, 0}},
        {RigidbodyConstraints::FreezePosition, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        TestWorld t;
        GameObject* g = t.Ball("Ball", {0, 0, 0});
        auto* rb = g->GetComponent<Rigidbody>();
        // Rotation is frozen in every case, so the torque below must leave no trace whichever
        // position axes are free.
        rb->SetConstraints(c.freeze | RigidbodyConstraints::FreezeRotation);
        t.Steps(1);
        rb->SetVelocity({1, 1, 1});
        // With mass 1 the impulse raises the speed to 6 m/s on a free axis, about 1.2 m in ten
        // steps. Gravity stays on and takes roughly 0.2 m of that from y, too little to bring it
        // back to zero.
        rb->AddForce({5, 5, 5}, ForceMode::Impulse);
        rb->AddTorque({3, 3, 3}, ForceMode::Impulse);
        t.Steps(10);
        const Vec3 p = g->transform().position();
        // A frozen axis is compared with exactly zero, so even a tiny drift from gravity or the
        // impulse fails.
        for (int axis = 0; axis < 3; ++axis) {
            if (c.moves[axis] == 0)
                EXPECT_EQ(p[axis], 0.0f) << int(c.freeze) << " axis " << axis;
            else
                EXPECT_NE(p[axis], 0.0f) << int(c.freeze) << " axis " << axis;
        }
        EXPECT_EQ(rb->angularVelocity(), Vec3(0));
        EXPECT_EQ(g->transform().rotation(), Quat(1, 0, 0, 0));
    }
}

TEST(Bodies, GravityDragAndSettingsAfterAdding) {
    TestWorld t;
    GameObject* a = t.Ball("Falls", {0, 0, 0});
    GameObject* b = t.Ball("Floats", {5, 0, 0});
    b->GetComponent<Rigidbody>()->SetUseGravity(false);
    GameObject* c = t.Ball("Dragged", {10, 0, 0});
    auto* drag = c->GetComponent<Rigidbody>();
    drag->SetUseGravity(false);
    // The factor per step is 1 - 5 * 0.02 = 0.9, which leaves about 0.051 m/s after 50 steps.
    // Continuous decay would leave about 0.067, so the tolerance below tells the two rules apart.
    drag->SetDrag(5);
    drag->SetVelocity({10, 0, 0});
    t.Steps(50);  // one second
    EXPECT_NEAR(a->GetComponent<Rigidbody>()->velocity().y, -9.81f, 1e-3f);
    EXPECT_EQ(b->transform().position(), Vec3(5, 0, 0));
    // Each step keeps 1 - drag·dt of the speed: 10 · 0.9^50.
    EXPECT_NEAR(drag->velocity().x, 10 * std::pow(0.9f, 50.0f), 1e-3f);

    // Gravity changes while the ball is already falling. It must stop gaining speed but keep what
    // it has.
    Physics::SetGravity({0, 0, 0});
    const float vy = a->GetComponent<Rigidbody>()->velocity().y;
    t.Steps(5);
    EXPECT_FLOAT_EQ(a->GetComponent<Rigidbody>()->velocity().y, vy);
}

TEST(Bodies, MovingTheTransformTeleportsAndKeepsVelocity) {
    TestWorld t;
    GameObject* g = t.Ball("Ball", {0, 0, 0});
    auto* rb = g->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({1, 0, 0});
    t.Steps(1);
    // This also puts x back to 0, so after one more step at 1 m/s x is 0.02 and not 0.04.
    g->transform().SetPosition({0, 50, 0});
    t.Steps(1);
    EXPECT_NEAR(g->transform().position().y, 50.0f, 1e-5f);
    EXPECT_NEAR(g->transform().position().x, 0.02f, 1e-5f);
    EXPECT_EQ(rb->velocity(), Vec3(1, 0, 0));
}

// A kinematic platform that game code moves carries a sleeping crate away and wakes it.
TEST(Bodies, AMovedKinematicBodyPushesAndWakesWhatItTouches) {
    TestWorld t;
    t.Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    GameObject* pusher = t.Box("Pusher", {-2, 0.5f, 0}, {1, 1, 1});
    // Box was given no mass and so added no Rigidbody; this one is added by hand to be kinematic.
    auto* prb = pusher->AddComponent<Rigidbody>();
    prb->SetIsKinematic(true);
    GameObject* crate = t.Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, 1);
    auto* crb = crate->GetComponent<Rigidbody>();
    t.Steps(200);
    // The crate has to be asleep first, or its later movement would not show that the pusher woke
    // it.
    ASSERT_TRUE(crb->IsSleeping());
    for (int i = 0; i < 60; ++i) {
        // The faces start 1 m apart, so contact comes after about 20 of the 60 moves. The pusher
        // ends at -2 + 60 * 0.05 = 1 with its front at 1.5, which puts the crate's centre near 2.
        prb->MovePosition(prb->position() + Vec3(0.05f, 0, 0));
        t.Steps(1);
    }
    EXPECT_NEAR(pusher->transform().position().x, 1.0f, 1e-4f);
    EXPECT_GT(crate->transform().position().x, 1.5f);
}

TEST(Bodies, CollidersTakeTheLossyScale) {
    TestWorld t;
    GameObject* floor = t.Box("Floor", {0, 0, 0}, {1, 1, 1});
    floor->transform().SetLocalScale({20, 2, -20});  // a mirrored axis still collides
    GameObject* ball = t.Ball("Ball", {0, 3, 0});
    ball->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    t.Steps(100);
    // The floor's top is at half its scaled height, 1, and the ball's radius is 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(ball->transform().position().y, 1.0f + 0.25f, 0.03f);

    // Scaling at run time rebuilds the shape.
    floor->transform().SetLocalScale({20, 4, 20});
    // The floor's top rises to 2, above the resting ball, which must be pushed out and settle at
    // 2.25.
    t.Steps(60);
    EXPECT_NEAR(ball->transform().position().y, 2.0f + 0.25f, 0.03f);
}
