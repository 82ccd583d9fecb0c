// The trampoline bounces a sausage along the reflection of its travel at the pudding's own
// magnitude, or, when that reflection would skim the surface, about the contact normal at the
// sausage's own speed; all trampolines share one pause between bounces, and every touch
// wobbles the pudding and plays its sound.
#include "tests/game/player/SausageLevel.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "tests/game/mechanics/launchers/Listening.h"
#include "src/game/audio/GameSound.h"
#include "src/mechanics/launchers/TrampolineObject.h"

using namespace sausage_test;
using launchers_test::Listening;

namespace {

int SoftImpacts(const FakeFeedback& f) {
    int n = 0;
    for (int t : f.limited) n += t == int(FeedbackHapticTypes::SoftImpact) ? 1 : 0;
    return n;
}

}  // namespace

TEST(Trampoline, BounceDirectionAndMagnitude) {
    const Vec2 up{0, 1};
    const float c = std::cos(0.4f), s = std::sin(0.4f);
    struct Case {
        const char* what;
        Vec2 travel, up, normal;
        float speed;
        float magnitude;
        Vec2 direction;
    } cases[] = {
        {"straight down on a flat pudding: straight up at its magnitude", {0, -1}, up, {0, 1}, 9, 0.55f, {0, 1}},
        {"coming in at an angle: the mirror image at its magnitude", {0.6f, -0.8f}, up, {0, 1}, 9, 0.55f, {0.6f, 0.8f}},
        // A pudding tilted by 0.4 rad, the sausage sliding nearly along its surface (a tenth
        // into it): the reflection about the up axis points too far off it (cosine <= 0.3),
        // so it is turned off the contact normal (here an edge's, straight up) at its own speed.
        {"sliding along a tilted pudding: about the contact normal at its own speed", {c + 0.1f * s, s - 0.1f * c},
         {-s, c}, {0, 1}, 0.4f, 0.4f, {c + 0.1f * s, -(s - 0.1f * c)}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Vec2 travel = glm::normalize(k.travel);
        auto b = TrampolineObject::BounceFor(travel, k.speed, k.up, k.normal, 0.55f, 0.3f);
        EXPECT_NEAR(b.magnitude, k.magnitude, 1e-4f);
        Vec2 want = glm::normalize(k.direction);
        EXPECT_NEAR(b.direction.x, want.x, 1e-3f);
        EXPECT_NEAR(b.direction.y, want.y, 1e-3f);
    }
}

TEST(Trampoline, ASausageFallingOntoItIsBouncedStraightBackUp) {
    Level level([](engine::Json& doc) {
        doc["objects"].push_back(Instance("Trampoline", "Trampoline", {-1.2f, 0, 0}));
        for (auto& o : doc["objects"])
            if (o.value("name", "") == "Sausage") o["transform"]["position"] = {-1.2f, 5.0f, 0};
    });
    int puddingSounds = 0;
    const void* pudding = &Configs::Game.Get().Audio_Pudding;
    Listening played(GameSound::Played, [&](const void* r) { puddingSounds += r == pudding ? 1 : 0; });
    level.Begin();
    PlayerController& s = *level.Sausage();
    auto* trampoline = engine::GameObject::Find("Trampoline")->GetComponent<TrampolineObject>();
    ASSERT_TRUE(level.RunUntil([&] { return SoftImpacts(*level.feedback) > 0; }, 120)) << "it lands and bounces";
    EXPECT_TRUE(trampoline->Wobbling());
    EXPECT_GE(puddingSounds, 1);
    level.PhysicsSteps(3);
    Vec3 p = Momentum(s);
    EXPECT_GT(p.y, 0) << "going up";
    EXPECT_NEAR(p.x / p.y, 0, 0.05f) << "straight up";
    float low = s.Position().y;
    level.Frames(20);
    EXPECT_GT(s.Position().y, low + 2) << "well clear of the pudding";
    ASSERT_TRUE(level.RunUntil([&] { return !trampoline->Wobbling(); }, 120)) << "the wobble dies out";
}

TEST(Trampoline, TwoPuddingsTouchedTogetherGiveOneBounceButBothWobble) {
    Level level([](engine::Json& doc) {
        // Small puddings under each end of the sausage.
        for (auto [name, x] : {std::pair{"Left", -2.7f}, std::pair{"Right", 0.3f}}) {
            engine::Json t = Instance("Trampoline", name, {x, 0, 0});
            t["transform"]["scale"] = {0.5f, 0.5f, 0.5f};
            doc["objects"].push_back(t);
        }
        for (auto& o : doc["objects"])
            if (o.value("name", "") == "Sausage") o["transform"]["position"] = {-1.2f, 4.0f, 0};
    });
    int puddingSounds = 0;
    const void* pudding = &Configs::Game.Get().Audio_Pudding;
    Listening played(GameSound::Played, [&](const void* r) { puddingSounds += r == pudding ? 1 : 0; });
    level.Begin();
    auto* left = engine::GameObject::Find("Left")->GetComponent<TrampolineObject>();
    auto* right = engine::GameObject::Find("Right")->GetComponent<TrampolineObject>();
    ASSERT_TRUE(level.RunUntil([&] { return left->Wobbling() && right->Wobbling(); }, 120));
    EXPECT_EQ(SoftImpacts(*level.feedback), 1) << "one bounce inside the shared pause";
    EXPECT_GE(puddingSounds, 2) << "every touch plays the pudding";
}
