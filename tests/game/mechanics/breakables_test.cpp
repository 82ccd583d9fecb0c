// Breakables: who may break one, what the break does (intact look off, pieces out, alive and
// pushed along the breaker's travel, gone after 5 s, the own box off), the delayed break, and
// power mode, which lets the sausage into the object and is forgotten once it broke.
#include "tests/game/mechanics/HazardLevel.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "src/mechanics/breakables/DestroyableObject.h"
#include "src/mechanics/power/PowerSausage.h"

using namespace hazard_test;

namespace {

/// A crate (the template) at `at` with its breaking rules changed by `rules`.
engine::Json Crate(Vec3 at, engine::Json rules = engine::Json::object()) {
    engine::Json crate = Instance("Crate", "Crate", at);
    crate["overrides"] = {{"", {{"components", {{"DestroyableObject", rules}}}}}};
    return crate;
}

/// A part of the crate by name ("Intact", "Pieces"); null once gone.
engine::GameObject* Part(const std::string& name) {
    engine::GameObject* crate = engine::GameObject::Find("Crate");
    engine::Transform* t = crate ? crate->transform().Find(name) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

std::vector<engine::Rigidbody*> Pieces() { return Part("Pieces")->GetComponentsInChildren<engine::Rigidbody>(true); }

TEST(Breakables, WhoBreaksACrate) {
    struct Case {
        const char* what;
        bool byAll, boxListed;
        bool breaks;
    } cases[] = {
        {"anything breaks it", true, false, true},
        {"only listed colliders, the box is not one", false, false, false},
        {"only listed colliders, the box is one", false, true, true},
    };
    for (const Case& c : cases) {
        Level level([&](engine::Json& doc) {
            SausageAt({-9, 0.5f, 0})(doc);
            engine::Json rules = {{"_destoryByAll", c.byAll}};
            if (c.boxListed) rules["_canDestroyObjects"] = {"Box"};
            doc["objects"].push_back(Crate({4, 1.5f, 0}, rules));
            doc["objects"].push_back(FallingBox("Box", {4, 5, 0}));
        });
        level.Begin();
        auto* crate = engine::GameObject::Find("Crate")->GetComponent<DestroyableObject>();
        level.Frames(60);
        EXPECT_EQ(crate->Broken(), c.breaks) << c.what;
        EXPECT_EQ(Part("Intact")->activeSelf(), !c.breaks) << c.what;
        EXPECT_EQ(Part("Pieces")->activeSelf(), c.breaks) << c.what;
    }
}

TEST(Breakables, TheBreakSendsThePiecesAlongTheBreakersTravelAndClearsThemAway) {
    Level level([&](engine::Json& doc) {
        SausageAt({-9, 0.5f, 0})(doc);
        // Past the floor's end, so the pieces have room to fall.
        doc["objects"].push_back(Crate({12, 3, 0}, {{"_randomizeForce", 0}, {"_destroyDelay", 0.3f}}));
        doc["objects"].push_back(FallingBox("Box", {12, 6.5f, 0}));
    });
    level.Begin();
    auto* crate = engine::GameObject::Find("Crate")->GetComponent<DestroyableObject>();
    auto* own = crate->GetComponent<engine::BoxCollider>();
    for (auto* rb : Pieces()) EXPECT_TRUE(rb->isKinematic()) << "pieces wait, kinematic";
    ASSERT_TRUE(level.RunUntil([&] { return crate->Destroyed(); }, 90));
    EXPECT_FALSE(crate->Broken()) << "the break waits its delay";
    EXPECT_TRUE(own->enabled());
    ASSERT_TRUE(level.RunUntil([&] { return crate->Broken(); }, 60));
    EXPECT_FALSE(own->enabled()) << "nothing stands where the crate was";
    level.PhysicsSteps(1);
    for (auto* rb : Pieces()) {
        EXPECT_FALSE(rb->isKinematic());
        // The box fell straight down when the break was decided: every piece goes down.
        EXPECT_LT(rb->velocity().y, -3) << rb->gameObject().name;
        EXPECT_NEAR(rb->velocity().x, 0, 1.5f) << rb->gameObject().name;
    }
    RunRealSeconds(level, 5.1f);
    EXPECT_EQ(Part("Pieces"), nullptr) << "the pieces are gone after 5 s";
}

TEST(Breakables, APoweredSausageEntersTheCrateAndBreaksItEvenWhenNotListed) {
    Level level([&](engine::Json& doc) {
        SausageAt({-1.2f, 0.5f, 0})(doc);
        // Only a box nobody drops may break it; the crate stands over the sausage's middle.
        doc["objects"].push_back(Crate({-1.6f, 3.2f, 0}, {{"_destoryByAll", false}, {"_canDestroyObjects", {"Box"}}}));
        doc["objects"].push_back(FallingBox("Box", {9, 0.6f, 0}));
    });
    PlayerController& s = *level.Sausage();
    auto* power = s.gameObject().AddComponent<PowerSausage>();
    level.Begin();
    auto* crate = engine::GameObject::Find("Crate")->GetComponent<DestroyableObject>();
    auto* own = crate->GetComponent<engine::BoxCollider>();
    power->PowerOn();
    level.Frames(1);
    EXPECT_TRUE(own->isTrigger()) << "in power mode the sausage may enter";
    // Up into the crate.
    for (auto* rb : s.Rigidbodies()) rb->SetVelocity({0, 9, 0});
    ASSERT_TRUE(level.RunUntil([&] { return crate->Broken(); }, 60));
    EXPECT_FALSE(own->enabled());
    // Power mode going on and off after the break leaves nothing behind.
    power->ForceStopPowerSausage();
    power->PowerOn();
    level.Frames(2);
    EXPECT_FALSE(own->enabled()) << "no invisible wall where the crate stood";
    EXPECT_EQ(crate->gameObject().GetComponents<engine::BoxCollider>().size(), 1u) << "no solid twin is made after the break";
}

TEST(Breakables, ATriggerEventOpensTheCrateToTheSausageUntilItsSwipeAndTheBreakCallsTheLevel) {
    Level level([&](engine::Json& doc) {
        SausageAt({-1.2f, 0.5f, 0})(doc);
        // Only a box nobody drops may break it by a contact; the crate stands over the sausage.
        doc["objects"].push_back(
            Crate({-1.6f, 3.2f, 0}, {{"_destoryByAll", false},
                                     {"_canDestroyObjects", {"Box"}},
                                     {"_triggerEvent", "Porch"},
                                     {"OnBreak", {{{"target", "Lamp"}, {"component", "GameObject"},
                                                   {"method", "SetActive"}, {"arg", false}}}}}));
        doc["objects"].push_back(FallingBox("Box", {9, 0.6f, 0}));
        doc["objects"].push_back({{"name", "Porch"}});
        doc["objects"].push_back({{"name", "Lamp"}});
    });
    PlayerController& s = *level.Sausage();
    level.Begin();
    auto* crate = engine::GameObject::Find("Crate")->GetComponent<DestroyableObject>();
    auto boxes = crate->gameObject().GetComponents<engine::BoxCollider>();
    ASSERT_EQ(boxes.size(), 2u) << "a solid twin stands in for the own box";
    engine::BoxCollider* own = boxes[0];
    engine::BoxCollider* twin = boxes[1];
    engine::GameObject* lamp = engine::GameObject::Find("Lamp");
    EXPECT_TRUE(own->isTrigger());
    EXPECT_FALSE(own->enabled());
    EXPECT_TRUE(twin->enabled());
    auto pushUp = [&] {
        for (auto* rb : s.Rigidbodies()) rb->SetVelocity({0, 9, 0});
    };
    pushUp();
    level.Frames(40);
    EXPECT_FALSE(crate->Destroyed()) << "closed, the crate is solid to the sausage";

    crate->OpenToSausage();
    EXPECT_TRUE(own->enabled());
    EXPECT_FALSE(twin->enabled());
    crate->CloseToSausage();  // the swipe after the arrival
    EXPECT_FALSE(own->enabled());
    EXPECT_TRUE(twin->enabled());

    crate->OpenToSausage();
    level.Frames(30);
    pushUp();
    ASSERT_TRUE(level.RunUntil([&] { return crate->Broken(); }, 60)) << "open, the sausage enters and breaks it";
    EXPECT_FALSE(lamp->activeSelf()) << "the level's call on the break ran";
    crate->OpenToSausage();
    EXPECT_FALSE(own->enabled()) << "after the break the trigger event no longer opens anything";
}

}  // namespace
