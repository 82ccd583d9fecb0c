// Bombs and knives: what sets a bomb off (the sausage, or anything with `anyObject`), that
// it kills with a push away from itself and explodes once however many parts touch it in
// one step; the knife kills like a saw; the homing bomb follows the sausage's trail, gives
// up turning after its timer, and removes itself in a level without a sausage.
#include "tests/game/mechanics/HazardLevel.h"

#include "engine/core/Transform.h"
#include "src/mechanics/hazards/AutoBomb.h"
#include "src/mechanics/hazards/Bomb.h"

using namespace hazard_test;

namespace {

// Each case plays a fresh level with the bomb at x -1.6 and one thing falling on it: the sausage,
// or a box while the sausage stands aside.
TEST(Bombs, WhatSetsABombOffAndWhoDies) {
    struct Case {
        const char* what;
        bool anyObject, sausageFalls;
        bool explodes, dies;
    } cases[] = {
        {"the sausage falls on it", false, true, true, true},
        {"a box falls on it", false, false, false, false},
        {"a box falls on a bomb that takes anything", true, false, true, false},
        {"the sausage falls on a bomb that takes anything", true, true, true, true},
    };
    for (const Case& c : cases) {
        Level level([&](engine::Json& doc) {
            // At x -1.2 the sausage comes down on the bomb; at -8 it is well out of reach, so only
            // the box can touch it.
            SausageAt({c.sausageFalls ? -1.2f : -8.0f, 3.5f, 0})(doc);
            engine::Json bomb = Instance("Bomb", "Bomb", {-1.6f, 1.2f, 0});
            bomb["overrides"] = {{"", {{"components", {{"Bomb", {{"anyObject", c.anyObject}}}}}}}};
            doc["objects"].push_back(bomb);
            if (!c.sausageFalls) doc["objects"].push_back(FallingBox("Box", {-1.6f, 4, 0}));
        });
        // Subscribed before the level begins, so that no bang is missed, and renewed for each
        // case, so the count starts at zero.
        SoundCount bangs(Configs::Game.Get().Audio_Bomb);
        level.Begin();
        PlayerController& s = *level.Sausage();
        // The pointer is fetched while the bomb still exists; after the bang the bomb can no
        // longer be found, and this is what identifies its effect.
        engine::GameObject* effect = engine::GameObject::Find("Bomb")->GetComponent<Bomb>()->ExplPatricles.Get();
        ASSERT_NE(effect, nullptr);
        EXPECT_FALSE(effect->activeSelf()) << "the effect waits for the bang";
        level.Frames(90);
        EXPECT_EQ(engine::GameObject::Find("Bomb") == nullptr, c.explodes) << c.what;
        EXPECT_EQ(bangs.count, c.explodes ? 1 : 0) << c.what << ": one bang, also when several parts touch at once";
        EXPECT_EQ(s.IsDead(), c.dies) << c.what;
        if (c.explodes) {
            // The same pointer proves that the bomb's own effect was kept, not a copy made. It
            // must have no parent, or it would have gone with the bomb.
            ASSERT_EQ(engine::GameObject::Find("Explosion"), effect) << c.what << ": the effect outlives the bomb";
            EXPECT_TRUE(effect->activeSelf());
            EXPECT_EQ(effect->transform().parent(), nullptr);
            // Measured in real time, slightly over the 3 seconds. The bang happened within the 90
            // frames before, so the effect's time is surely up.
            RunRealSeconds(level, 3.1f);
            EXPECT_EQ(engine::GameObject::Find("Explosion"), nullptr) << c.what << ": the effect lives 3 s";
        }
    }
}

TEST(Bombs, TheKillPushesThePartAwayFromTheBomb) {
    // With this flag on the sausage survives the hit, as the last check confirms. The helper
    // restores the old value when the test ends.
    RemoteFlag push(&RemoteConfigData::ForceInsteadDeath, true);  // the push shows on the body
    Level level([&](engine::Json& doc) {
        SausageAt({-1.2f, 3.5f, 0})(doc);
        doc["objects"].push_back(Instance("Bomb", "Bomb", {-1.6f, 1.2f, 0}));
    });
    level.Begin();
    PlayerController& s = *level.Sausage();
    float topSpeed = 0;
    level.RunUntil([&] {
        // The peak is sampled at each check because gravity soon eats the upward speed. Starting
        // from 0 keeps the fall, which has negative y, out of the result.
        for (auto* rb : s.Rigidbodies()) topSpeed = std::max(topSpeed, rb->velocity().y);
        return engine::GameObject::Find("Bomb") == nullptr;
    }, 90);
    // The loop ends as soon as the bomb is gone, so one more frame is sampled in case the push
    // shows in the velocities only after the next step.
    level.Frames(1);
    for (auto* rb : s.Rigidbodies()) topSpeed = std::max(topSpeed, rb->velocity().y);
    EXPECT_GT(topSpeed, 3) << "the bomb below throws the sausage up";
    EXPECT_FALSE(s.IsDead());
}

TEST(Knives, AKnifeKillsTheSausageThatFallsOnIt) {
    Level level([&](engine::Json& doc) {
        SausageAt({-1.2f, 6.5f, 0})(doc);
        doc["objects"].push_back(Instance("Knife", "Knife", {-1.6f, 0.5f, 0}));
    });
    level.Begin();
    PlayerController& s = *level.Sausage();
    EXPECT_TRUE(level.RunUntil([&] { return s.IsDead(); }, 120));
}

TEST(HomingBombs, TheBombFollowsTheTrailCatchesTheSausageAndExplodes) {
    Level level([&](engine::Json& doc) {
        // Far to the right, nose pointing up: it has to turn round and come back.
        engine::Json bomb = Instance("HomingBomb", "Homing Bomb", {10, 4, 0});
        // Degrees about z: a quarter turn points the bomb's local right, its nose, upwards.
        bomb["transform"]["rotation"] = {0, 0, 90};
        doc["objects"].push_back(bomb);
    });
    level.Begin();
    PlayerController& s = *level.Sausage();
    auto* homing = engine::GameObject::Find("Homing Bomb")->GetComponent<AutoBomb>();
    // The eye target is a separate object named after the bomb, so its removal has to be checked
    // on its own at the end.
    ASSERT_NE(engine::GameObject::Find("Homing Bomb eye target"), nullptr);
    level.Frames(30);
    // The trail must have started to fill after 30 frames but stay within its cap, however long
    // the chase lasts.
    EXPECT_GT(homing->TrailLength(), 0u);
    EXPECT_LE(homing->TrailLength(), AutoBomb::MAX_TRAIL);
    EXPECT_TRUE(level.RunUntil([&] { return s.IsDead(); }, 900)) << "it reaches the sausage";
    level.Frames(2);
    EXPECT_EQ(engine::GameObject::Find("Homing Bomb"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Homing Bomb eye target"), nullptr) << "the eye target goes with the bomb";
}

TEST(HomingBombs, AfterItsTimerTheBombStopsTurningAndFliesStraightOn) {
    Level level([&](engine::Json& doc) {
        engine::Json bomb = Instance("HomingBomb", "Homing Bomb", {6, 12, 0});
        // A timer of 0.2 s is long over after the 30 frames run below, about half a second, so the
        // bomb must be coasting by then.
        bomb["overrides"] = {{"", {{"components", {{"AutoBomb", {{"_autoDestroyTimer", 0.2f}}}}}}}};
        doc["objects"].push_back(bomb);
    });
    level.Begin();
    engine::GameObject* bomb = engine::GameObject::Find("Homing Bomb");
    level.Frames(30);
    ASSERT_TRUE(bomb->GetComponent<AutoBomb>()->Coasting());
    engine::Quat turn = bomb->transform().rotation();
    Vec3 from = bomb->transform().position();
    level.Frames(30);
    // The dot product of two unit quaternions is 1 when the rotations are equal, so this compares
    // the heading across 30 frames.
    EXPECT_NEAR(glm::dot(turn, bomb->transform().rotation()), 1, 1e-5f) << "no more turning";
    Vec3 moved = bomb->transform().position() - from;
    // Both vectors have length 1, so 0.999 allows about 2.6 degrees between the flight direction
    // and the nose.
    EXPECT_GT(glm::dot(glm::normalize(moved), bomb->transform().right()), 0.999f) << "nose first";
}

TEST(HomingBombs, WithoutASausageTheBombRemovesItself) {
    Level level([&](engine::Json& doc) {
        auto& objects = doc["objects"];
        // The loop header has no increment because erase() already returns the next element;
        // stepping again would skip one. The sausage is taken out of the document before the level
        // is built from it.
        for (auto it = objects.begin(); it != objects.end();)
            it = it->value("name", "") == "Sausage" ? objects.erase(it) : it + 1;
        doc["objects"].push_back(Instance("HomingBomb", "Homing Bomb", {6, 4, 0}));
    });
    level.Begin();
    // A single frame has to be enough for the bomb to notice that there is nothing to follow and
    // to disappear.
    level.Frames(1);
    EXPECT_EQ(engine::GameObject::Find("Homing Bomb"), nullptr);
}

}  // namespace
