// Pressure buttons through a level scene: the sausage pressing the template button fires
// OnPress after the cap's travel, anything resting on the cap keeps it down, a counted
// button stays down after its last press; list buttons fire their entries in turn, and a
// list that is not cyclic says it can no longer be pressed once its last entry fired.
#include "tests/game/player/SausageLevel.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "src/mechanics/switches/ButtonListObject.h"
#include "src/mechanics/switches/ButtonObject.h"

using namespace sausage_test;

namespace {

/// The sausage falls onto a button placed under its middle.
engine::Json ButtonUnderSausage(engine::Json overrides = nullptr) {
    return Instance("Button", "Button", {-1.6f, 0, 0}, overrides);
}

struct Counts {
    int pressed = 0, released = 0;
    void Watch(ButtonObject& b) {
        b.OnPress.AddListener([this] { ++pressed; });
        b.OnRelease.AddListener([this] { ++released; });
    }
};

float CapY() { return engine::GameObject::Find("Cap")->transform().position().y; }

void MoveSausageAway(PlayerController& s) {
    for (auto& p : s.BodyParts()) {
        p->SetPosition(p->position() + Vec3(7, 0, 0));
        p->SetVelocity(Vec3(0));
    }
}

}  // namespace

TEST(Buttons, TheSausageFiresOnPressAfterTheTravelAndARestingCrateHoldsTheCapDown) {
    Level level([](engine::Json& doc) {
        SausageAt({-1.2f, 1.6f, 0})(doc);
        doc["objects"].push_back(ButtonUnderSausage());
    });
    level.Begin();
    auto* button = engine::GameObject::Find("Mechanism")->GetComponent<ButtonObject>();
    Counts counts;
    counts.Watch(*button);
    float up = CapY();

    ASSERT_TRUE(level.RunUntil([&] { return button->Pressed(); }, 120)) << "the sausage lands on the cap";
    float pressedAt = engine::Time::time();
    ASSERT_TRUE(level.RunUntil([&] { return counts.pressed == 1; }, 120));
    // The template's travel time is 0.3 s of game time.
    EXPECT_NEAR(engine::Time::time() - pressedAt, 0.3f, 0.07f);
    EXPECT_NEAR(CapY(), button->PressedCapPosition().y, 0.01f) << "the cap sank to its pressed offset";
    EXPECT_LT(CapY(), up - 0.3f);

    // A crate dropped on the cap; the sausage taken away: the crate alone holds it down.
    engine::GameObject* crate = level.world.CreateObject("Crate", level.scene);
    crate->transform().SetPosition({-1.6f, CapY() + 0.6f, 0});
    crate->AddComponent<engine::BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
    crate->AddComponent<engine::Rigidbody>()->SetMass(1);
    MoveSausageAway(*level.Sausage());
    level.Frames(240);
    EXPECT_EQ(counts.released, 0);
    EXPECT_TRUE(button->Pressed());
    EXPECT_EQ(counts.pressed, 1) << "contacts while down are ignored";

    engine::Object::Destroy(crate);
    ASSERT_TRUE(level.RunUntil([&] { return counts.released == 1; }, 180)) << "checks once a second, then comes up";
    EXPECT_FALSE(button->Pressed());
    EXPECT_NEAR(CapY(), up, 0.01f);
}

TEST(Buttons, ACountedButtonStaysDownAfterItsLastPress) {
    Level level([](engine::Json& doc) {
        SausageAt({-1.2f, 1.6f, 0})(doc);
        doc["objects"].push_back(ButtonUnderSausage(
            {{"Mechanism", {{"components", {{"ButtonObject", {{"havePressedCount", true}, {"pressedCount", 1}}}}}}}}));
    });
    level.Begin();
    auto* button = engine::GameObject::Find("Mechanism")->GetComponent<ButtonObject>();
    Counts counts;
    counts.Watch(*button);
    ASSERT_TRUE(level.RunUntil([&] { return counts.pressed == 1; }, 180));
    MoveSausageAway(*level.Sausage());
    level.Frames(300);
    EXPECT_EQ(counts.pressed, 1);
    EXPECT_EQ(counts.released, 0);
    EXPECT_TRUE(button->Pressed());
    EXPECT_EQ(button->PressesLeft(), 0);
}

TEST(ListButtons, EntriesFireInTurnAndAnEndedListCannotBePressed) {
    struct Case {
        bool cyclic;
        std::vector<int> fired;  // after six tries
        bool canPressAfter;
    } cases[] = {{true, {0, 1, 2, 0, 1, 2}, true}, {false, {0, 1, 2}, false}};
    for (const Case& c : cases) {
        Level level([&](engine::Json& doc) {
            doc["objects"].push_back({{"name", "List"},
                                      {"components",
                                       {{{"type", "ButtonListObject"},
                                         {"isCyclic", c.cyclic},
                                         {"animationTimeInS", 0.1},
                                         {"OnPress", {engine::Json::array(), engine::Json::array(), engine::Json::array()}}}}}});
        });
        level.Begin();
        auto* list = engine::GameObject::Find("List")->GetComponent<ButtonListObject>();
        std::vector<int> fired;
        for (int i = 0; i < 3; ++i) list->OnPress[std::size_t(i)].AddListener([&fired, i] { fired.push_back(i); });
        for (int press = 0; press < 6; ++press) {
            list->PlayerCollisionStay(level.Sausage());
            list->PlayerCollisionStay(level.Sausage());  // ignored: already pressing
            level.Frames(30);                           // down and back up (0.1 s each way)
        }
        EXPECT_EQ(fired, c.fired) << "cyclic " << c.cyclic;
        EXPECT_EQ(list->CanPress(), c.canPressAfter) << "cyclic " << c.cyclic;
        EXPECT_EQ(list->Pressed(), !c.cyclic) << "an ended list stays down";
    }
}

TEST(ListButtons, AListWithoutEntriesCannotBePressed) {
    Level level([](engine::Json& doc) {
        doc["objects"].push_back({{"name", "List"}, {"components", {{{"type", "ButtonListObject"}}}}});
    });
    level.Begin();
    auto* list = engine::GameObject::Find("List")->GetComponent<ButtonListObject>();
    EXPECT_FALSE(list->CanPress());
    list->PlayerCollisionStay(level.Sausage());
    EXPECT_FALSE(list->Pressed());
}
