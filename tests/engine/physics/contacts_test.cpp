// Collision callbacks: their order, what a Collision carries, who receives them, and the
// exit that ends a contact when one side is disabled, deactivated or destroyed.
#include "PhysicsTestKit.h"

using namespace engine;
using namespace physics_test;

TEST(Contacts, BallLandingAndLeavingGivesEnterStayExitOnBothSides) {
    TestWorld t;
    GameObject* ground = t.Box("Ground", {0, 0, 0}, {10, 1, 10});
    GameObject* ball = t.Ball("Ball", {0, 3, 0});
    auto* onBall = ball->AddComponent<Recorder>();
    auto* onGround = ground->AddComponent<Recorder>();

    t.Steps(100);  // falls 2.5 m and comes to rest
    EXPECT_EQ(onBall->log, (Events{"Enter Ground", "Stay Ground"}));
    EXPECT_EQ(onGround->log, (Events{"Enter Ball", "Stay Ball"}));
    EXPECT_GT(onBall->stays, 20);
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.05f);

    // What the ball was told on landing: the ground, no body, a normal pointing up at
    // the ball and the speed of impact after 2 m (about sqrt(2 g h) = 6.26 m/s).
    const Collision& c = onBall->lastEnter;
    EXPECT_EQ(c.gameObject(), ground);
    EXPECT_EQ(c.rigidbody, nullptr);
    ASSERT_GE(c.contactCount(), 1);
    EXPECT_GT(c.GetContact(0).normal.y, 0.99f);
    EXPECT_EQ(c.GetContact(0).thisCollider, ball->GetComponent<SphereCollider>());
    EXPECT_NEAR(c.relativeVelocity.y, 6.26f, 0.3f);
    EXPECT_EQ(onGround->lastEnter.rigidbody, ball->GetComponent<Rigidbody>());
    EXPECT_LT(onGround->lastEnter.GetContact(0).normal.y, -0.99f);

    ball->GetComponent<Rigidbody>()->SetPosition({0, 10, 0});
    t.Steps(1);
    EXPECT_EQ(onBall->log, (Events{"Enter Ground", "Stay Ground", "Exit Ground"}));
    EXPECT_EQ(onGround->log, (Events{"Enter Ball", "Stay Ball", "Exit Ball"}));
}

// A collider on a child object: its own object and the body's object both hear of it.
TEST(Contacts, CallbacksReachTheColliderObjectAndTheBodyObject) {
    TestWorld t;
    t.Box("Ground", {0, 0, 0}, {10, 1, 10});
    GameObject* body = t.world.CreateObject("Body");
    body->transform().SetPosition({0, 2, 0});
    body->AddComponent<Rigidbody>();
    GameObject* part = t.world.CreateObject("Part");
    part->transform().SetParent(&body->transform(), false);
    part->transform().SetLocalPosition({0, -0.5f, 0});
    auto* sphere = part->AddComponent<SphereCollider>();
    sphere->SetRadius(0.25f);
    auto* onBody = body->AddComponent<Recorder>();
    auto* onPart = part->AddComponent<Recorder>();

    t.Steps(60);
    EXPECT_EQ(sphere->attachedRigidbody(), body->GetComponent<Rigidbody>());
    ASSERT_FALSE(onBody->log.empty());
    EXPECT_EQ(onBody->log.front(), "Enter Ground");
    EXPECT_EQ(onPart->log.front(), "Enter Ground");
    // The part rests on the ground: the body's origin sits half a metre above the contact.
    EXPECT_NEAR(body->transform().position().y, 0.5f + 0.25f + 0.5f, 0.05f);
}

struct EndCase {
    const char* name;
    void (*end)(GameObject& ground);
};

class ContactEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(ContactEnds, TheOtherSideGetsOneExitAndNoMoreStays) {
    TestWorld t;
    GameObject* ground = t.Box("Ground", {0, 0, 0}, {10, 1, 10});
    GameObject* ball = t.Ball("Ball", {0, 1.5f, 0});
    auto* onBall = ball->AddComponent<Recorder>();
    t.Steps(40);
    ASSERT_EQ(onBall->log, (Events{"Enter Ground", "Stay Ground"}));

    GetParam().end(*ground);
    t.Steps(1);
    const int staysAtEnd = onBall->stays;
    t.Steps(5);
    EXPECT_EQ(onBall->log, (Events{"Enter Ground", "Stay Ground", "Exit Ground"}));
    EXPECT_EQ(onBall->stays, staysAtEnd);
    EXPECT_LT(ball->transform().position().y, 1.0f);  // nothing holds it up any more
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ContactEnds,
    ::testing::Values(
        EndCase{"DisableCollider", [](GameObject& g) { g.GetComponent<BoxCollider>()->SetEnabled(false); }},
        EndCase{"DeactivateObject", [](GameObject& g) { g.SetActive(false); }},
        EndCase{"DestroyObject", [](GameObject& g) { Object::Destroy(&g); }},
        EndCase{"DestroyCollider", [](GameObject& g) { Object::Destroy(g.GetComponent<BoxCollider>()); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The moving side going away: the static side hears the exit.
TEST(Contacts, DestroyingTheBodyTellsTheGround) {
    TestWorld t;
    GameObject* ground = t.Box("Ground", {0, 0, 0}, {10, 1, 10});
    GameObject* ball = t.Ball("Ball", {0, 1.5f, 0});
    auto* onGround = ground->AddComponent<Recorder>();
    t.Steps(40);
    Object::Destroy(ball);
    t.Steps(3);
    EXPECT_EQ(onGround->log, (Events{"Enter Ball", "Stay Ball", "Exit Ball"}));
    EXPECT_EQ(t.physics.bodyCount(), 0);
}

// A callback that disables the other side while contacts are being delivered.
class Disabler final : public Component {
public:
    void OnCollisionEnter(const Collision& c) override { c.collider->gameObject().SetActive(false); }
};

TEST(Contacts, DisablingTheOtherSideInsideACallbackIsSafe) {
    TestWorld t;
    GameObject* ground = t.Box("Ground", {0, 0, 0}, {10, 1, 10});
    GameObject* ball = t.Ball("Ball", {0, 1.5f, 0});
    ball->AddComponent<Disabler>();
    auto* onGround = ground->AddComponent<Recorder>();
    t.Steps(40);
    EXPECT_FALSE(ground->activeSelf());
    // The ground went inactive in the same delivery: it hears nothing after that.
    EXPECT_TRUE(onGround->log.empty() || onGround->log == (Events{"Enter Ball"}));
    EXPECT_LT(ball->transform().position().y, 0.5f);  // it rests at 1 while the ground is there
}
