// Size pads: a sausage on a ready pad takes its size once (however many parts come in),
// the pad is used until nobody has been on it for 1.5 s and then gives the other size;
// a sausage that already has the pad's size leaves it ready; a bot's change leaves the
// player's camera alone; things that are not sausages do nothing; dependent pads follow.
#include "tests/game/player/SausageLevel.h"

#include "engine/physics/Rigidbody.h"
#include "src/mechanics/size/SizeObject.h"

using namespace sausage_test;

namespace {

// A pad (the template: gives Reduce, flips after use) on the floor under the sausage.
void AddPad(engine::Json& doc, const std::string& name, Vec3 at, engine::Json fields = engine::Json::object()) {
    engine::Json pad = Instance("SizePad", name, at);
    if (!fields.empty()) pad["overrides"] = {{"", {{"components", {{"SizeObject", fields}}}}}};
    doc["objects"].push_back(pad);
}

SizeObject* Pad(const std::string& name = "Pad") { return engine::GameObject::Find(name)->GetComponent<SizeObject>(); }

// Carries the sausage `dx` along x (off the pad and back).
void Move(PlayerController& s, float dx) {
    for (auto* rb : s.Rigidbodies()) rb->SetPosition(rb->position() + Vec3(dx, 0, 0));
}

}  // namespace

TEST(SizePad, ShrinksOnceIsUsedWhileOccupiedAndFlipsToGrowAfterTheDelay) {
    // The pad stands clear of the sausage; the sausage is put on it whole, every part at once.
    Level level([](engine::Json& doc) { AddPad(doc, "Pad", {6.4f, 0, 0}); });
    PlayerController& s = *level.Sausage();
    level.Begin();
    int changes = 0;
    s.OnSizeChanged.Subscribe([&](SizeType) { ++changes; });
    level.Frames(5);
    EXPECT_TRUE(Pad()->CanSwitch());
    Move(s, 8);
    level.Frames(5);
    EXPECT_EQ(s.CurrentSizeType, SizeType::Reduce);
    EXPECT_EQ(changes, 1) << "several parts came in at once";
    ASSERT_FALSE(level.cameras->active.empty());
    EXPECT_EQ(level.cameras->active.back(), GameCamera::SmallSausage);
    EXPECT_FALSE(Pad()->CanSwitch());
    level.Frames(120);
    EXPECT_EQ(Pad()->CurrentType(), SizeType::Reduce) << "no flip while the sausage is on it";

    Move(s, -8);
    level.Frames(60);  // 1 s of real time is 1.8 s of game time at the level's scale: flipped
    ASSERT_TRUE(level.RunUntil([] { return Pad()->CanSwitch(); }, 60));
    EXPECT_EQ(Pad()->CurrentType(), SizeType::Default);
    Move(s, 8);
    level.Frames(5);
    EXPECT_EQ(s.CurrentSizeType, SizeType::Default) << "back to the normal size";
    EXPECT_EQ(changes, 2);
}

TEST(SizePad, ASausageOfThePadsSizeLeavesItReadyAndNonSausagesDoNothing) {
    Level level([](engine::Json& doc) {
        AddPad(doc, "Pad", {-1.6f, 0, 0}, {{"_currentType", "Default"}});
        AddPad(doc, "Box Pad", {5, 0, 0});
        doc["objects"].push_back({{"name", "Box"},
                                  {"transform", {{"position", {5, 1, 0}}}},
                                  {"components", {{{"type", "Rigidbody"}}, {{"type", "BoxCollider"}, {"size", {0.6, 0.6, 0.6}}}}}});
    });
    level.Begin();
    level.Frames(30);
    EXPECT_EQ(level.Sausage()->CurrentSizeType, SizeType::Default);
    EXPECT_TRUE(Pad()->CanSwitch()) << "nothing to change: still ready";
    EXPECT_TRUE(Pad("Box Pad")->CanSwitch()) << "a box is not a sausage";
    EXPECT_FALSE(Pad("Box Pad")->PlayerInTrigger());
}

TEST(SizePad, ABotShrinksWithoutMovingThePlayersCameraAndDependentPadsFollow) {
    Level level([](engine::Json& doc) {
        engine::Json bot = Instance("Sausage", "Bot", {-1.2f, 0.5f, 0});
        bot["overrides"] = {{"", {{"components", {{"PlayerController", {{"_isBot", true}}}}}}}};
        SausageAt({5, 0.5f, 0})(doc);
        doc["objects"].push_back(bot);
        AddPad(doc, "Pad", {-1.6f, 0, 0}, {{"_dependentedObjects", {"Twin"}}});
        AddPad(doc, "Twin", {-8, 0, 0}, {{"_switchEffectAfterApply", false}});
    });
    level.Begin();
    const std::size_t cameraCalls = level.cameras->active.size();
    level.Frames(5);
    EXPECT_EQ(level.Sausage("Bot")->CurrentSizeType, SizeType::Reduce);
    EXPECT_EQ(level.cameras->active.size(), cameraCalls) << "the player's camera stays";
    Move(*level.Sausage("Bot"), 12);
    ASSERT_TRUE(level.RunUntil([] { return Pad()->CurrentType() == SizeType::Default; }, 120));
    EXPECT_EQ(Pad("Twin")->CurrentType(), SizeType::Default) << "the dependent pad copies the flip";
}
