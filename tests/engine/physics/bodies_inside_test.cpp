// BodiesInside: a zone's occupants from its trigger callbacks — who counts (the filter),
// who entered, who left, and who was destroyed or switched off while inside; a body
// made of several colliders is one body.
#include "PhysicsTestKit.h"

#include "engine/physics/BodiesInside.h"

using namespace engine;
using namespace physics_test;

namespace {

/// A zone component that forwards its trigger callbacks to the helper and logs its news.
class Zone final : public Component {
public:
    BodiesInside inside{[](Collider& c) { return c.gameObject().name != "Ghost"; }};
    std::vector<std::string> log;
    void Awake() override {
        inside.Entered.Subscribe([this](Collider& c) { log.push_back("entered " + c.gameObject().name); });
        inside.Left.Subscribe([this](Collider& c) { log.push_back("left " + c.gameObject().name); });
        inside.Lost.Subscribe([this](Collider& c) { log.push_back("lost " + c.gameObject().name); });
    }
    void OnTriggerEnter(Collider& c) override { inside.Enter(c); }
    void OnTriggerExit(Collider& c) override { inside.Exit(c); }
};

std::vector<std::string> Names(const std::vector<Rigidbody*>& bodies) {
    std::vector<std::string> out;
    for (auto* b : bodies) out.push_back(b->gameObject().name);
    return out;
}

}  // namespace

TEST(BodiesInside, EnteredInsideLeftAndLostWhileInside) {
    TestWorld t;
    GameObject* zone = t.Box("Zone", {0, 0, 0}, {6, 2, 4});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* z = zone->AddComponent<Zone>();
    // Three balls rest in the zone on a floor under it; a filtered one is not counted.
    t.Box("Floor", {0, -1.5f, 0}, {10, 1, 4});
    GameObject* a = t.Ball("A", {-2, 0, 0}, 0.4f);
    GameObject* b = t.Ball("B", {0, 0, 0}, 0.4f);
    GameObject* c = t.Ball("C", {2, 0, 0}, 0.4f);
    t.Ball("Ghost", {1, 0, 0}, 0.3f);
    t.Steps(3);
    EXPECT_EQ(z->inside.Count(), 3);
    EXPECT_EQ(Names(z->inside.Bodies()), (std::vector<std::string>{"A", "B", "C"}));

    // A is thrown out, B destroyed, C switched off (that ends its pairs at once; a
    // destruction at the end of the frame).
    a->GetComponent<Rigidbody>()->SetVelocity({0, 40, 0});
    Object::Destroy(b);
    c->SetActive(false);
    t.Steps(10);
    EXPECT_TRUE(z->inside.Empty());
    EXPECT_EQ(z->log, (std::vector<std::string>{"entered A", "entered B", "entered C", "lost C", "lost B", "left A"}));
}

TEST(BodiesInside, ABodyOfSeveralCollidersIsOneBodyAndStaysUntilItsLastColliderLeaves) {
    TestWorld t;
    GameObject* zone = t.Box("Zone", {0, 0, 0}, {4, 4, 4});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* z = zone->AddComponent<Zone>();
    GameObject* cart = t.Box("Cart", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, 1);
    cart->GetComponent<Rigidbody>()->SetUseGravity(false);
    GameObject* wheel = t.world.CreateObject("Wheel");
    wheel->transform().SetParent(&cart->transform(), false);
    wheel->transform().SetLocalPosition({1, 0, 0});
    wheel->AddComponent<SphereCollider>()->SetRadius(0.25f);
    t.Steps(2);
    EXPECT_EQ(z->inside.Count(), 2);
    EXPECT_EQ(Names(z->inside.Bodies()), std::vector<std::string>{"Cart"});

    wheel->GetComponent<SphereCollider>()->SetEnabled(false);
    t.Steps(1);
    EXPECT_EQ(Names(z->inside.Bodies()), std::vector<std::string>{"Cart"}) << "the cart's box is still in";
    EXPECT_EQ(z->log.back(), "lost Wheel");
}
