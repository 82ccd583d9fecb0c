// Water floats what is inside it: the push grows from the minimum at the surface to the
// maximum at the bottom point (and bobs with the wave near the surface, even below the
// minimum), velocities are damped by 1.5 % a 0.02 s step (kinematic bodies are left
// alone), a body thrown in comes to float, and after the victory the water is gone.
#include "tests/game/player/SausageLevel.h"

#include <cmath>
#include <set>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "src/core/Debug.h"
#include "src/mechanics/water/Water.h"

using namespace sausage_test;

namespace {

/// A pool on the right of the test room: top at y = 6, bottom point at y = 0 (the floor).
Level PoolLevel(engine::Json waterFields = {}, float bottomY = -3) {
    engine::Json fields = {{"_maxPushingForce", 10}, {"_minPushingForcce", 3}, {"_noizePower", 0}};
    if (waterFields.is_object()) fields.update(waterFields);
    return Level([&](engine::Json& doc) {
        engine::Json water = Instance("Water", "Water", {6, 3, 0},
                                      {{"", {{"components", {{"Water", fields}, {"BoxCollider", {{"size", {6, 6, 4}}}}}}}},
                                       {"Bottom", {{"transform", {{"position", {0, bottomY, 0}}}}}}});
        doc["objects"].push_back(water);
    });
}

Water& TheWater() { return *engine::GameObject::Find("Water")->GetComponent<Water>(); }

engine::Rigidbody* Crate(Level& level, Vec3 at, float mass = 0.5f) {
    engine::GameObject* crate = level.world.CreateObject("Crate", level.scene);
    crate->transform().SetPosition(at);
    crate->AddComponent<engine::BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
    auto* body = crate->AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    return body;
}

}  // namespace

TEST(Water, ThePushGrowsWithDepthFromTheSurfaceToTheBottomPoint) {
    Level level = PoolLevel();
    level.Begin();
    Water& water = TheWater();
    EXPECT_FLOAT_EQ(water.Bounds().max.y, 6);
    struct Case {
        float y, push;
    } cases[] = {{6, 3}, {7, 3}, {3, 6.5f}, {0, 10}, {-1, 10}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(water.PushAt({6, c.y, 0}), c.push) << "y " << c.y;
}

TEST(Water, ABottomPointAtTheSurfacePushesFullyBelowItAndNeverDividesByZero) {
    Level level = PoolLevel({}, 3);  // the bottom point at the box's top
    level.Begin();
    Water& water = TheWater();
    EXPECT_FLOAT_EQ(water.PushAt({6, 6, 0}), 3);
    EXPECT_FLOAT_EQ(water.PushAt({6, 2, 0}), 10);
}

TEST(Water, NearTheSurfaceThePushBobsWithTimeAndPlaceAndCanFallBelowTheMinimum) {
    Level level = PoolLevel({{"_noizePower", 1}});
    level.Begin();
    Water& water = TheWater();
    EXPECT_FLOAT_EQ(water.XPositionNormalized(9), 0);
    EXPECT_FLOAT_EQ(water.XPositionNormalized(3), 1);
    EXPECT_FLOAT_EQ(water.XPositionNormalized(20), 0);
    float low = 1e9f, high = -1e9f;
    std::vector<float> acrossX;
    for (int frame = 0; frame < 240; ++frame) {
        level.Frame();
        float p = water.PushAt({4, 5.5f, 0});
        low = std::min(low, p);
        high = std::max(high, p);
    }
    for (float x : {3.5f, 5.0f, 6.5f, 8.0f}) acrossX.push_back(water.PushAt({x, 5.5f, 0}));
    EXPECT_LT(low, 3) << "the wave factor goes negative";
    EXPECT_GT(high, low + 0.1f) << "it moves with time";
    EXPECT_NE(acrossX.front(), acrossX.back()) << "and differs along the surface";
    // Deeper than the wave band the push is the plain depth rule again.
    EXPECT_FLOAT_EQ(water.PushAt({4, 3, 0}), 6.5f);
}

// The wave runs on the water's own clock: a pool that starts late in a long game bobs as one
// that starts at once (a level reached after others plays as when it is opened on its own).
TEST(Water, TheWaveFollowsTheWatersAgeNotHowLongTheGameRan) {
    auto pushesOverItsFirstSecond = [](int framesBefore) {
        Level level = PoolLevel({{"_noizePower", 1}});
        engine::GameObject* pool = engine::GameObject::Find("Water");
        pool->SetActive(false);
        level.Begin();
        level.Frames(framesBefore);
        pool->SetActive(true);
        std::vector<float> pushes;
        for (int frame = 0; frame < 60; ++frame) {
            level.Frame();
            pushes.push_back(TheWater().PushAt({4, 5.5f, 0}));
        }
        return pushes;
    };
    const std::vector<float> atOnce = pushesOverItsFirstSecond(0);
    const std::vector<float> late = pushesOverItsFirstSecond(150);
    for (std::size_t i = 0; i < atOnce.size(); ++i) EXPECT_NEAR(late[i], atOnce[i], 1e-3f) << "frame " << i;
    EXPECT_NE(std::set<float>(atOnce.begin(), atOnce.end()).size(), 1u) << "the wave moves meanwhile";
}

TEST(Water, BodiesInsideAreDampedEachStepButKinematicOnesAreNot) {
    for (bool kinematic : {false, true}) {
        Level level = PoolLevel();
        level.Begin();
        engine::Rigidbody* body = Crate(level, {6, 3, 0});
        body->SetUseGravity(false);
        level.PhysicsSteps(2);
        ASSERT_EQ(TheWater().Bodies().size(), 1u);
        if (kinematic) {
            // (A body held kinematic once inside, as a hook's pin holds a sausage's part.)
            body->SetIsKinematic(true);
            const Vec3 before = body->velocity();
            TheWater().ApplyForce(0);
            EXPECT_EQ(body->velocity(), before);
            continue;
        }
        body->SetVelocity({4, 0, 0});
        level.PhysicsSteps(1);
        EXPECT_NEAR(body->velocity().x, 4 * (1 - 0.75f * engine::Time::fixedDeltaTime()), 1e-4f);
        EXPECT_NEAR(engine::Time::fixedDeltaTime(), 0.02f, 1e-6f);
    }
}

TEST(Water, ACrateDroppedInFloatsAndSinksOnceTheLevelIsWon) {
    Level level = PoolLevel({{"_maxPushingForce", 10}, {"_minPushingForcce", 1}});
    std::vector<std::string> lines;
    auto token = Debug::OnLog.Subscribe([&](const std::string& l) { lines.push_back(l); });
    level.Begin();
    Debug::OnLog.Unsubscribe(token);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Log: Set refraction: True"), lines.end());

    engine::Rigidbody* crate = Crate(level, {6, 9, 0});
    level.Frames(600);
    // 0.5 kg: gravity (4.9 N) meets the push 1 + 9 × depth at about 43 % of the depth.
    EXPECT_GT(crate->position().y, 2);
    EXPECT_LT(crate->position().y, 6);
    EXPECT_LT(glm::length(crate->velocity()), 0.5f) << "settled";

    ServicesEvents::Victory(false);
    EXPECT_FALSE(engine::GameObject::Find("Water") && engine::GameObject::Find("Water")->activeInHierarchy());
    level.Frames(120);
    EXPECT_LT(crate->position().y, 1) << "nothing holds it up";
}
