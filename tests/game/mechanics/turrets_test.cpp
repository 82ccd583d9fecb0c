// Turrets through a level scene: a cannon turns its barrel to the sausage and shoots only
// with a clear line of sight, inside its zone and one ball at a time when so set; its ball
// flies, times out and shrinks away. A flying sword spears the sausage it meets and lets it
// go only after backward swipes; it passes through a sausage that cannot be speared and
// ends by itself when it meets nothing. The crossbow loads and shoots such a sword.
#include "tests/game/player/SausageLevel.h"

#include <cmath>

#include "engine/core/FindObjects.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "src/core/Debug.h"
#include "src/mechanics/turrets/Cannon.h"
#include "src/mechanics/turrets/CannonBullet.h"
#include "src/mechanics/turrets/Crossbow.h"
#include "src/mechanics/turrets/FlyingSword.h"

using namespace sausage_test;

namespace {

// The fixture sausage's middle lies about here.
const Vec3 kMiddle{-1.6f, 0.5f, 0};

engine::Json Wall(Vec3 at) {
    return {{"name", "Wall"},
            {"transform", {{"position", {at.x, at.y, at.z}}}},
            {"components", {{{"type", "BoxCollider"}, {"size", {0.6f, 8, 3}}}}}};
}

template <class T>
T* Find(const std::string& name) {
    engine::GameObject* g = engine::GameObject::Find(name);
    return g ? g->GetComponent<T>() : nullptr;
}

// A sword on its own in the level, flying along +x from `at` (forward axis turned onto x).
engine::Json Sword(Vec3 at, bool flying = true) {
    engine::Json o = Instance("FlyingSword", "Sword", at,
                              {{"", {{"components", {{"FlyingSword", {{"enabled", flying}}}}}}}});
    o["transform"]["rotation"] = {0, 90, 0};
    return o;
}

}  // namespace

TEST(Cannon, ShootsOnlyWhenItSeesTheSausageInsideItsZoneAndAimsAtItAlways) {
    struct Case {
        const char* name;
        bool wall;
        float zoneRadius;  // 0: no zone
        bool fires;
    };
    const Vec3 cannonAt = kMiddle + Vec3(5.5f, 0.4f, 0);
    for (const Case& c : {Case{"clear", false, 0, true}, Case{"behind a wall", true, 0, false},
                          Case{"5.5 away, zone 5", false, 5, false}, Case{"5.5 away, zone 6", false, 6, true}}) {
        SCOPED_TRACE(c.name);
        Level level([&](engine::Json& doc) {
            doc["objects"].push_back(Instance("Cannon", "Cannon", cannonAt,
                                              {{"", {{"components", {{"Cannon", {{"_delay", 0.2f}, {"_withZone", c.zoneRadius > 0},
                                                                                 {"_zoneRadius", c.zoneRadius}}}}}}}}));
            if (c.wall) doc["objects"].push_back(Wall(kMiddle + Vec3(2.5f, 2, 0)));
        });
        level.Begin();
        PlayerController& s = *level.Sausage();
        auto* cannon = Find<Cannon>("Cannon");
        float distance = glm::distance(s.Position(), cannon->transform().position());
        ASSERT_GT(distance, 5.2f);
        ASSERT_LT(distance, 5.8f);
        bool fired = level.RunUntil([&] { return cannon->LastBullet() != nullptr; }, 90);
        EXPECT_EQ(fired, c.fires);
        Vec3 up = engine::GameObject::Find("Cannon")->transform().Find("Barrel")->up();
        EXPECT_GT(glm::dot(up, cannon->GetDirectionToPlayer()), 0.99f) << "the barrel points at the sausage";
    }
}

TEST(Cannon, AOneInstanceCannonWaitsForItsBallWhichFliesTimesOutAndShrinksAway) {
    Level level([](engine::Json& doc) {
        // Aimed over the sausage's head at nothing, so the ball flies on: the cannon is told
        // to fire by hand and the ball moves at a steady speed.
        doc["objects"].push_back(Instance("Cannon", "Cannon", {-7, 3, 0},
                                          {{"", {{"components", {{"Cannon", {{"_manualFire", true}, {"_oneInstance", true},
                                                                             {"_isMove", true}, {"_moveSpeed", 3}}}}}}}}));
    });
    level.Begin();
    auto* cannon = Find<Cannon>("Cannon");
    cannon->Fire();
    CannonBullet* first = cannon->LastBullet();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Moving());
    Vec3 start = first->transform().position();
    level.Frames(60);
    // Game seconds at the sausage's time scale.
    float travelled = glm::distance(first->transform().position(), start);
    EXPECT_NEAR(travelled, 3 * 60 * engine::Time::timeScale() / 60, 0.2f) << "steady speed along the barrel";
    EXPECT_GT(first->transform().position().y, start.y + 1) << "the barrel points up by default";

    cannon->Fire();  // a second shot replaces the first ball
    CannonBullet* second = cannon->LastBullet();
    EXPECT_NE(second, first);
    level.Frame();
    EXPECT_EQ(Find<CannonBullet>("Cannon Ball") , second) << "only one ball of this cannon exists";

    // The template's ball times out after 3 real seconds and shrinks away over 0.3 s.
    level.Frames(3 * 60 - 10);
    EXPECT_FALSE(second->TimedOut());
    ASSERT_TRUE(level.RunUntil([&] { return second->TimedOut(); }, 20));
    EXPECT_TRUE(level.RunUntil([] { return engine::GameObject::Find("Cannon Ball") == nullptr; }, 25));
}

TEST(FlyingSword, SpearsTheSausageAndOnlyBackwardSwipesPullItFree) {
    Level level([](engine::Json& doc) { doc["objects"].push_back(Sword(kMiddle + Vec3(-4, 0.3f, 0))); });
    level.Begin();
    PlayerController& s = *level.Sausage();
    auto* sword = Find<FlyingSword>("Sword");
    ASSERT_TRUE(level.RunUntil([&] { return s.OnSword; }, 120));
    EXPECT_TRUE(sword->HavePlayer());
    int pinned = 0;
    for (auto& p : s.BodyParts()) pinned += p->isKinematic() ? 1 : 0;
    EXPECT_EQ(pinned, 1) << "the touched part is held on the blade";

    // Sideways and forward (the way it flies) do not count.
    for (Vec2 d : {Vec2(0, 1), Vec2(0, -1), Vec2(1, 0), Vec2(0.5f, 0.86f)}) GameplayEvents::SausageSwiped.Raise(d);
    level.Frames(30);
    EXPECT_TRUE(s.OnSword);
    EXPECT_EQ(sword->SwipeCounter(), 0);
    // Backwards (within about 41°): the first pulls half-way, the second off the end.
    GameplayEvents::SausageSwiped.Raise(glm::normalize(Vec2(-1, 0.5f)));
    level.Frames(30);
    EXPECT_TRUE(s.OnSword);
    EXPECT_EQ(sword->SwipeCounter(), 1);
    GameplayEvents::SausageSwiped.Raise(Vec2(-1, 0));
    ASSERT_TRUE(level.RunUntil([&] { return !s.OnSword; }, 30));
    for (auto& p : s.BodyParts()) EXPECT_FALSE(p->isKinematic());
    EXPECT_TRUE(sword->Finishing()) << "it flies on through and is gone";
    EXPECT_TRUE(level.RunUntil([] { return engine::GameObject::Find("Sword") == nullptr; }, 4 * 60));
}

TEST(FlyingSword, PassesThroughASausageThatCannotBeSpearedAndEndsAloneAfterEightSeconds) {
    {
        Level level([](engine::Json& doc) { doc["objects"].push_back(Sword(kMiddle + Vec3(-4, 0.3f, 0))); });
        level.Begin();
        PlayerController& s = *level.Sausage();
        s.OnSword = true;  // already held by another sword
        auto* sword = Find<FlyingSword>("Sword");
        ASSERT_TRUE(level.RunUntil([&] { return sword->Finishing(); }, 120));
        EXPECT_FALSE(sword->HavePlayer());
        for (auto& p : s.BodyParts()) EXPECT_FALSE(p->isKinematic());
    }
    {
        // A bot in the way waits for its driver's swipes, not the player's: never speared.
        Level level([](engine::Json& doc) {
            for (auto& o : doc["objects"])
                if (o.value("name", "") == "Sausage")
                    o["overrides"] = {{"", {{"components", {{"PlayerController", {{"_isBot", true}}}}}}}};
            doc["objects"].push_back(Sword(kMiddle + Vec3(-4, 0.3f, 0)));
        });
        level.Begin();
        PlayerController& bot = *level.Sausage();
        auto* sword = Find<FlyingSword>("Sword");
        level.Frames(90);
        EXPECT_FALSE(sword && sword->HavePlayer());
        EXPECT_FALSE(bot.OnSword);
        for (auto& p : bot.BodyParts()) EXPECT_FALSE(p->isKinematic());
    }
    {
        // High above everything: it meets nothing.
        Level level([](engine::Json& doc) { doc["objects"].push_back(Sword({-6, 30, 0})); });
        level.Begin();
        auto* sword = Find<FlyingSword>("Sword");
        // 8 s of game time at the sausage's time scale.
        int frames = int(std::ceil(FlyingSword::LONG_FLIGHT_S / engine::Time::timeScale() * 60));
        level.Frames(frames - 5);
        EXPECT_FALSE(sword->Finishing());
        level.Frames(10);
        EXPECT_TRUE(sword->Finishing());
    }
}

TEST(Crossbow, LoadsASwordAndShootsItAtTheSausageItSees) {
    std::vector<std::string> lines;
    auto token = Debug::OnLog.Subscribe([&](const std::string& line) { lines.push_back(line); });
    Level level([](engine::Json& doc) {
        doc["objects"].push_back(Instance("Crossbow", "Crossbow", kMiddle + Vec3(-6, 0.6f, 0),
                                          {{"", {{"components", {{"Crossbow", {{"_delay", 0.2f}}}}}}}}));
    });
    level.Begin();
    PlayerController& s = *level.Sausage();
    auto* bow = Find<Crossbow>("Crossbow");
    ASSERT_TRUE(level.RunUntil([&] { return bow->LastSword() != nullptr; }, 120));
    EXPECT_FALSE(bow->LastSword()->enabled()) << "it rests in the bow until the firing frame";
    ASSERT_TRUE(level.RunUntil([&] { return s.OnSword; }, 180));
    Debug::OnLog.Unsubscribe(token);
    EXPECT_NE(std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("Play anim") != std::string::npos; }), lines.end());
}

TEST(Crossbow, AFiringFrameWithoutALoadedSwordShootsNothing) {
    Level level([](engine::Json& doc) {
        doc["objects"].push_back(Instance("Crossbow", "Crossbow", kMiddle + Vec3(-6, 0.6f, 0),
                                          {{"", {{"components", {{"Crossbow", {{"_delay", 100}}}}}}}}));
    });
    level.Begin();
    auto* bow = Find<Crossbow>("Crossbow");
    ASSERT_EQ(bow->LastSword(), nullptr);
    bow->Fire();
    level.Frames(30);
    EXPECT_EQ(bow->LastSword(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<FlyingSword>(), nullptr);
    EXPECT_FALSE(level.Sausage()->OnSword);
}

TEST(Turrets, CountTheirFirstWaitFromTheLevelsStartHoweverLongTheGameRanBefore) {
    // The same level, reached 0.5 s or ten minutes after start-up: each turret takes its
    // first shot the same number of frames after the level began, its delay after it.
    for (const char* turret : {"Cannon", "Crossbow"}) {
        SCOPED_TRACE(turret);
        std::vector<int> framesToShot;
        for (double ranBefore : {0.5, 600.0}) {
            Level level([&](engine::Json& doc) {
                doc["objects"].push_back(Instance(turret, "Turret", kMiddle + Vec3(-5.5f, 0.6f, 0),
                                                  {{"", {{"components", {{turret, {{"_delay", 1.0f}}}}}}}}));
            });
            engine::Time::State().realtimeSinceStartup = ranBefore;
            level.Begin();
            auto shot = [&] {
                if (auto* c = Find<Cannon>("Turret")) return c->LastBullet() != nullptr;
                auto* b = Find<Crossbow>("Turret");
                return b && b->LastSword() != nullptr;
            };
            int frames = 0;
            while (frames < 240 && !shot()) {
                level.Frame();
                ++frames;
            }
            ASSERT_LT(frames, 240) << "it shoots at all";
            framesToShot.push_back(frames);
        }
        EXPECT_EQ(framesToShot[0], framesToShot[1]);
        EXPECT_GE(framesToShot[1], 55) << "its delay first";
    }
}
