// Bubbles and hooks act on the sausage that touched them: a bubble lifts the sausage that
// swam into it (a bot's bubble never lifts the player), pops after its time and gives
// gravity back three frames later, and switches off a hazard it touches; a bot touching a
// hook hangs on it itself and never hooks the player.
#include "tests/game/player/SausageLevel.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "src/mechanics/hazards/DeathObject.h"
#include "src/mechanics/movers/BubbleObject.h"
#include "src/mechanics/switches/HookObject.h"

using namespace sausage_test;

namespace {

/// The scene's sausage, plus a bot sausage far to the right at `botAt`.
void AddBot(engine::Json& doc, Vec3 botAt) {
    engine::Json bot = Instance("Sausage", "Bot", botAt);
    bot["overrides"] = {{"", {{"components", {{"PlayerController", {{"_isBot", true}}}}}}}};
    doc["objects"].push_back(bot);
}

bool GravityOn(const PlayerController& s) {
    for (auto* rb : s.Rigidbodies())
        if (!rb->useGravity()) return false;
    return true;
}

}  // namespace

TEST(Bubbles, TheBubbleLiftsTheSausageThatEnteredItThenPopsAndGravityComesBack) {
    for (bool botEnters : {false, true}) {
        Level level([&](engine::Json& doc) {
            AddBot(doc, {5, 0.5f, 0});
            // The bubble sits where the chosen sausage's middle lies.
            doc["objects"].push_back(Instance("Bubble", "Bubble", botEnters ? Vec3(4.6f, 0.6f, 0) : Vec3(-1.6f, 0.6f, 0)));
        });
        level.Begin();
        PlayerController& player = *level.Sausage();
        PlayerController& bot = *level.Sausage("Bot");
        PlayerController& lifted = botEnters ? bot : player;
        PlayerController& other = botEnters ? player : bot;
        auto* bubble = engine::GameObject::Find("Bubble")->GetComponent<BubbleObject>();
        ASSERT_TRUE(level.RunUntil([&] { return bubble->IsActive(); }, 30));
        EXPECT_EQ(bubble->Carried(), &lifted);
        EXPECT_FALSE(GravityOn(lifted));
        EXPECT_TRUE(GravityOn(other)) << "only the sausage that entered is lifted";
        EXPECT_EQ(bubble->transform().parent(), lifted.GetBodyCenterTransform());

        float startY = lifted.Position().y;
        float otherY = other.Position().y;
        // The template's bubble lasts 3 real seconds.
        ASSERT_TRUE(level.RunUntil([&] { return !bubble->IsActive(); }, 200));
        // (A bot that no driver has set up lies crumpled and is only held, not measured.)
        if (!botEnters) EXPECT_GT(lifted.Position().y, startY + 1) << "carried upwards";
        EXPECT_NEAR(other.Position().y, otherY, 0.05f);
        level.Frames(2);
        EXPECT_FALSE(GravityOn(lifted)) << "gravity comes back three frames after the pop";
        level.Frames(2);
        EXPECT_TRUE(GravityOn(lifted));
        EXPECT_EQ(engine::GameObject::Find("Bubble"), nullptr);
    }
}

TEST(Bubbles, ACarriedBubbleTouchingAHazardSwitchesItOffAndPops) {
    Level level([](engine::Json& doc) {
        doc["objects"].push_back(Instance("Bubble", "Bubble", {-1.6f, 0.6f, 0}));
        doc["objects"].push_back(Instance("Saw", "Saw", {-1.6f, 5.5f, 0}));
    });
    level.Begin();
    PlayerController& s = *level.Sausage();
    auto* saw = engine::GameObject::Find("Saw")->GetComponent<DeathObject>();
    auto* bubble = engine::GameObject::Find("Bubble")->GetComponent<BubbleObject>();
    ASSERT_TRUE(level.RunUntil([&] { return bubble->IsActive(); }, 30));
    ASSERT_TRUE(level.RunUntil([&] { return !saw->IsActive(); }, 200)) << "the bubble rises into the saw";
    EXPECT_FALSE(bubble->IsActive());
    EXPECT_FALSE(s.IsDead());
    level.Frames(4);
    EXPECT_TRUE(GravityOn(s)) << "the sausage falls again";
    EXPECT_EQ(level.defeats(), 0);
}

TEST(Hooks, ABotTouchingAHookHangsOnItItselfAndNeverHooksThePlayer) {
    Level level([](engine::Json& doc) {
        AddBot(doc, {5, 4.0f, 0});
        // Under the bot's front end.
        doc["objects"].push_back({{"name", "Hook"},
                                  {"transform", {{"position", {6.875f, 2.8f, 0}}}},
                                  {"components", {{{"type", "HookObject"}}, {{"type", "BoxCollider"}, {"size", {0.6f, 0.4f, 1}}}}}});
    });
    level.Begin();
    PlayerController& player = *level.Sausage();
    PlayerController& bot = *level.Sausage("Bot");
    ASSERT_EQ(PlayerController::Instance.Get(), &player);
    ASSERT_TRUE(level.RunUntil([&] { return bot.IsHooked(); }, 120));
    EXPECT_FALSE(player.IsHooked());
    int pinned = 0;
    for (auto& p : bot.BodyParts()) pinned += p->isKinematic() ? 1 : 0;
    EXPECT_EQ(pinned, 1) << "the bot's touching part is pinned";
    for (auto& p : player.BodyParts()) EXPECT_FALSE(p->isKinematic());
}

TEST(Hooks, LettingGoLetsTheSausageThroughTheBarUntilItHasSwungClearThenTheBarCatchesAgain) {
    // The head drops onto the hook; a swipe lets go. The held part lies pressed against the
    // bar, so for a moment the bar must not stop the fling (it would eat most of it).
    Level level([](engine::Json& doc) {
        SausageAt({-1.2f, 4.0f, 0})(doc);
        doc["objects"].push_back({{"name", "Hook"},
                                  {"transform", {{"position", {0.675f, 2.8f, 0}}}},
                                  {"components", {{{"type", "HookObject"}}, {{"type", "BoxCollider"}, {"size", {0.6f, 0.4f, 1}}}}}});
    });
    level.Begin();
    PlayerController& s = *level.Sausage();
    ASSERT_TRUE(level.RunUntil([&] { return s.IsHooked(); }, 120));
    engine::Collider& bar = *engine::GameObject::Find("Hook")->GetComponent<engine::Collider>();
    auto throughBar = [&] {
        int through = 0;
        for (const auto& part : s.BodyColliders())
            if (part) through += engine::Physics::GetIgnoreCollision(bar, *part.Get()) ? 1 : 0;
        return through;
    };
    EXPECT_EQ(throughBar(), 0) << "hanging: the bar is solid";

    Vec2 at = level.Pixel(s.Position());
    level.Swipe(at, at + Vec2(60, 160));
    ASSERT_FALSE(s.IsHooked());
    EXPECT_EQ(throughBar(), int(s.BodyColliders().size())) << "just let go: every part passes the bar";
    level.Frames(int(HookObject::LET_GO_CLEARANCE * 60 * 0.5f));
    EXPECT_EQ(throughBar(), int(s.BodyColliders().size()));
    level.Frames(int(HookObject::LET_GO_CLEARANCE * 60 * 0.6f));
    EXPECT_EQ(throughBar(), 0) << "clear: the bar stops and catches again";
}
