// Triggers: overlaps are reported (enter, stay, exit) without stopping anything; only real
// overlaps count (not boxes of bounds); trigger pairs and body-less pairs stay silent.
#include "PhysicsTestKit.h"

using namespace engine;
using namespace physics_test;

TEST(Triggers, ABallFallsThroughAZoneAndReportsEnterStayExit) {
    TestWorld t;
    GameObject* zone = t.Box("Zone", {0, 0, 0}, {4, 1, 4});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    GameObject* ball = t.Ball("Ball", {0, 3, 0}, 0.25f);
    auto* onZone = zone->AddComponent<Recorder>();
    auto* onBall = ball->AddComponent<Recorder>();

    t.Steps(60);
    EXPECT_EQ(onZone->log, (Events{"TriggerEnter Ball", "TriggerStay Ball", "TriggerExit Ball"}));
    EXPECT_EQ(onBall->log, (Events{"TriggerEnter Zone", "TriggerStay Zone", "TriggerExit Zone"}));
    EXPECT_LT(ball->transform().position().y, -2.0f);  // a trigger does not hold it up
}

// A trigger carried by a body (a kinematic sensor moved by game code) and its own solid
// part: the part collides, the trigger only reports.
TEST(Triggers, TriggerOnAKinematicBodyReportsStaticColliders) {
    TestWorld t;
    t.Box("Wall", {5, 0, 0}, {1, 4, 4});
    GameObject* sensor = t.world.CreateObject("Sensor");
    auto* rb = sensor->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    sensor->AddComponent<SphereCollider>()->SetIsTrigger(true);
    auto* onSensor = sensor->AddComponent<Recorder>();

    t.Steps(2);
    EXPECT_TRUE(onSensor->log.empty());
    for (int i = 0; i < 50; ++i) {
        sensor->transform().SetPosition({0.1f * float(i), 0, 0});
        t.Steps(1);
    }
    ASSERT_FALSE(onSensor->log.empty());
    EXPECT_EQ(onSensor->log.front(), "TriggerEnter Wall");
    EXPECT_FLOAT_EQ(rb->position().x, 4.9f);
}

TEST(Triggers, SilentPairs) {
    TestWorld t;
    // Two triggers on bodies overlapping: nothing.
    GameObject* a = t.Ball("A", {0, 0, 0});
    GameObject* b = t.Ball("B", {0.3f, 0, 0});
    for (GameObject* g : {a, b}) {
        g->GetComponent<SphereCollider>()->SetIsTrigger(true);
        g->GetComponent<Rigidbody>()->SetUseGravity(false);
    }
    // A static trigger in a static box: nothing (neither has a body).
    GameObject* zone = t.Box("Zone", {10, 0, 0}, {2, 2, 2});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    t.Box("Block", {10, 0, 0}, {1, 1, 1});
    // Bounds overlap but shapes apart: a ball just off a box's corner.
    GameObject* corner = t.Box("Corner", {20, 0, 0}, {1, 1, 1});
    corner->GetComponent<BoxCollider>()->SetIsTrigger(true);
    GameObject* near = t.Ball("Near", {20.9f, 0.9f, 0}, 0.5f);  // 0.57 from the corner
    near->GetComponent<Rigidbody>()->SetUseGravity(false);

    std::vector<Recorder*> recorders;
    for (GameObject* g : {a, b, zone, corner, near}) recorders.push_back(g->AddComponent<Recorder>());
    t.Steps(10);
    for (Recorder* r : recorders)
        EXPECT_TRUE(r->log.empty()) << r->gameObject().name << ": " << r->log.front();

    // Moving the ball into the corner box does report.
    near->GetComponent<Rigidbody>()->SetPosition({20.6f, 0.6f, 0});
    t.Steps(1);
    EXPECT_EQ(recorders[4]->log, (Events{"TriggerEnter Corner"}));
}
