// Ropes and the rope cutter: a weight hangs still on its rope; a hazard that the rope swings
// into cuts it (a switched-off saw still does) and the weight falls; other things only bump
// it. Tearing by hand cuts once per link.
#include "tests/game/mechanics/HazardLevel.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rope.h"
#include "engine/physics/Rigidbody.h"
#include "src/mechanics/hazards/DeathObject.h"

using namespace hazard_test;

namespace {

/// A weight hanging from (11, 9), past the floor's end, with its rope down to y = 3; `what`
/// stands beside the rope.
void HangingWeightWith(engine::Json& doc, const std::string& what) {
    SausageAt({-9, 0.5f, 0})(doc);
    doc["objects"].push_back(Instance("HangingWeight", "Hanging Weight", {11, 9, 0}));
    engine::Json side = {{"name", "Beside"}, {"transform", {{"position", {13.2f, 6, 0}}}},
                         {"components", {{{"type", "BoxCollider"}, {"size", {0.6f, 0.6f, 1}}}}}};
    if (what == "saw" || what == "switched-off saw") {
        side["tag"] = "Death";
        side["components"].push_back({{"type", "DeathObject"}});
    }
    doc["objects"].push_back(side);
}

TEST(Ropes, AWeightHangsStillOnItsRope) {
    Level level([](engine::Json& doc) { HangingWeightWith(doc, "nothing"); });
    level.Begin();
    auto* rope = engine::GameObject::Find("Rope")->GetComponent<engine::Rope>();
    auto* weight = engine::GameObject::Find("Weight")->GetComponent<engine::Rigidbody>();
    EXPECT_EQ(rope->ElementCount(), 10);
    float startY = weight->position().y;
    level.Frames(120);
    EXPECT_NEAR(weight->position().y, startY, 0.3f) << "the rope holds the weight";
    EXPECT_NEAR(weight->position().x, 11, 0.1f);
    EXPECT_FALSE(rope->IsTorn());
}

TEST(Ropes, AHazardTheRopeSwingsIntoCutsItAndTheWeightFalls) {
    struct Case {
        const char* what;
        bool cuts;
    } cases[] = {{"saw", true}, {"switched-off saw", true}, {"box", false}};
    for (const Case& c : cases) {
        Level level([&](engine::Json& doc) { HangingWeightWith(doc, c.what); });
        level.Begin();
        auto* rope = engine::GameObject::Find("Rope")->GetComponent<engine::Rope>();
        auto* weight = engine::GameObject::Find("Weight")->GetComponent<engine::Rigidbody>();
        if (std::string(c.what) == "switched-off saw") {
            auto* saw = engine::GameObject::Find("Beside")->GetComponent<DeathObject>();
            saw->Deactivate();
            saw->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);  // held where it was
        }
        int torn = -1;
        rope->Torn.Subscribe([&](int element) { torn = element; });
        level.Frames(10);
        weight->SetVelocity({9, 0, 0});  // swing the rope against what stands beside it
        level.Frames(90);
        EXPECT_EQ(rope->IsTorn(), c.cuts) << c.what;
        EXPECT_EQ(torn >= 0, c.cuts) << c.what;
        EXPECT_EQ(weight->position().y < -2, c.cuts) << c.what << ": the weight falls only when cut";
    }
}

TEST(Ropes, TearingCutsEachLinkOnce) {
    Level level([](engine::Json& doc) { HangingWeightWith(doc, "nothing"); });
    level.Begin();
    auto* rope = engine::GameObject::Find("Rope")->GetComponent<engine::Rope>();
    int tears = 0;
    rope->Torn.Subscribe([&](int) { ++tears; });
    EXPECT_TRUE(rope->Tear(4));
    EXPECT_FALSE(rope->Tear(4)) << "already cut there";
    EXPECT_FALSE(rope->Tear(10)) << "no such element";
    EXPECT_FALSE(rope->Tear(-1));
    EXPECT_EQ(tears, 1);
    EXPECT_TRUE(rope->IsTornAt(4));
    level.Frames(60);
    EXPECT_LT(rope->Element(4)->position().y, rope->Element(3)->position().y - 2) << "the lower half falls away";
}

}  // namespace
