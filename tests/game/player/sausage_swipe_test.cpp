// The swipe launch, driven through the touch notifications: what a swipe of a given length
// and direction does to the sausage (total momentum after the launch step, gravity off so
// nothing else adds any), which part it grabs, and how a small sausage launches.
#include "tests/game/player/SausageLevel.h"

#include "engine/physics/Rigidbody.h"
#include "src/game/audio/GameSound.h"

using namespace sausage_test;

namespace {

constexpr float kScreenWidth = 540;
// A full-power launch: MaxForcePower over one physics step of 0.02 s.
float FullImpulse() { return Configs::Game.Get().MaxForcePower * 0.02f; }

struct Launch {
    Vec3 momentum{0};
    int swiped = 0;
    int sounds = 0;
};

/// Swipes from body part `part` by `delta` screen widths and returns what came of it.
Launch SwipeFrom(Level& level, int part, Vec2 delta,
                 const std::function<void(PlayerController&)>& prepare = {}) {
    level.Begin();
    PlayerController& s = *level.Sausage();
    s.SetGravityActive(false);
    if (prepare) prepare(s);
    level.Frame();
    Launch out;
    auto swiped = GameplayEvents::SausageSwiped.Subscribe([&](Vec2) { ++out.swiped; });
    auto token = GameSound::Played.Subscribe([&](const void* record) {
        if (record == &Configs::Game.Get().Audio_Swipe) ++out.sounds;
    });
    Vec2 from = level.Pixel(s.BodyParts()[std::size_t(part)]->position());
    level.Swipe(from, from + delta * kScreenWidth);
    level.PhysicsSteps(3);
    out.momentum = Momentum(s);
    GameSound::Played.Unsubscribe(token);
    GameplayEvents::SausageSwiped.Unsubscribe(swiped);
    return out;
}

TEST(SausageSwipe, StrengthFollowsTheSwipeLengthUpToFullPower) {
    struct Case {
        const char* what;
        Vec2 delta;     // screen widths
        float power;    // expected total momentum, as a fraction of a full-power launch
        Vec2 direction;
    } cases[] = {
        {"below the dead zone (0.025 < 0.03)", {0.015f, 0.02f}, 0, {0, 0}},
        {"full power", {0.18f, 0.24f}, 1, {0.6f, 0.8f}},
        {"twice full power is capped", {0.36f, 0.48f}, 1, {0.6f, 0.8f}},
        {"half power", {-0.09f, 0.12f}, 0.5f, {-0.6f, 0.8f}},
        {"vertical, same pixel length", {0, 0.3f}, 1, {0, 1}},
    };
    for (const Case& c : cases) {
        Level level;
        Launch l = SwipeFrom(level, 2, c.delta);
        float p = glm::length(l.momentum);
        EXPECT_NEAR(p, c.power * FullImpulse(), 0.03f * FullImpulse() + 1e-3f) << c.what;
        if (c.power > 0) {
            EXPECT_NEAR(l.momentum.x / p, c.direction.x, 0.02f) << c.what;
            EXPECT_NEAR(l.momentum.y / p, c.direction.y, 0.02f) << c.what;
            EXPECT_EQ(l.swiped, 1) << c.what;
            EXPECT_EQ(l.sounds, 1) << c.what;
        } else {
            EXPECT_EQ(l.swiped, 0) << c.what;
            EXPECT_EQ(l.sounds, 0) << c.what;
        }
    }
}

TEST(SausageSwipe, TheTouchedPartIsGrabbedAndLeads) {
    Level level;
    level.Begin();
    PlayerController& s = *level.Sausage();
    // Halfway between parts 1 and 2 (an exact tie): the lower index wins.
    Vec3 mid = (s.BodyParts()[1]->position() + s.BodyParts()[2]->position()) * 0.5f;
    EXPECT_EQ(s.FindClosestToTouchBodyPart(mid), 1);

    s.SetGravityActive(false);
    Vec2 at = level.Pixel(s.BodyParts()[5]->position());
    GameplayEvents::TouchStarted.Raise(at);
    EXPECT_EQ(s.ClosestBodyPartIndex(), 5);
    GameplayEvents::TouchEnded.Raise(at + Vec2(0, 0.3f * kScreenWidth));
    EXPECT_EQ(s.ClosestBodyPartIndex(), -1);
    level.PhysicsSteps(2);
    // The grabbed end rises faster than the far end.
    EXPECT_GT(s.BodyParts()[5]->velocity().y, s.BodyParts()[0]->velocity().y + 0.5f);
}

TEST(SausageSwipe, ASmallSausageHasHalfTheMassAndLaunchesWithAForceDividedByTwoAndAHalf) {
    Level level;
    Launch l = SwipeFrom(level, 2, {0.18f, 0.24f}, [&](PlayerController& s) {
        s.ApplySize(SizeType::Reduce, true, false);
        for (auto& part : s.BodyParts()) EXPECT_FLOAT_EQ(part->mass(), 0.05f);
    });
    EXPECT_NEAR(glm::length(l.momentum), FullImpulse() / 2.5f, 0.03f * FullImpulse());
    ASSERT_FALSE(level.cameras->active.empty());
    EXPECT_EQ(level.cameras->active.back(), GameCamera::SmallSausage);
}

TEST(SausageSwipe, NothingIsArmedWhileInactiveOrBlocked) {
    for (int variant = 0; variant < 2; ++variant) {
        Level level;
        Launch l = SwipeFrom(level, 2, {0.18f, 0.24f}, [&](PlayerController& s) {
            if (variant == 0)
                s.SetActive(false);
            else
                s.BlockInput = true;
        });
        EXPECT_LT(glm::length(l.momentum), 1e-3f) << variant;
        EXPECT_EQ(l.swiped, 0) << variant;
    }
}

}  // namespace

namespace {

TEST(SausageSwipe, HoldControlPushesWhileTheFingerMovesAndReleasesOnlyAMovingFinger) {
    for (bool stopFirst : {true, false}) {
        Level level;
        Configs::Remote.Get().Data.HoldControl = true;
        level.Begin();
        PlayerController& s = *level.Sausage();
        s.SetGravityActive(false);
        level.Frame();
        Vec2 at = level.Pixel(s.Position());
        GameplayEvents::TouchStarted.Raise(at);
        for (int i = 0; i < 10; ++i) {  // 0.01 screen widths up per frame
            at += Vec2(0, 0.01f * kScreenWidth);
            GameplayEvents::TouchHeld.Raise(at);
            level.Frame();
        }
        if (stopFirst)
            for (int i = 0; i < 3; ++i) {
                GameplayEvents::TouchHeld.Raise(at);
                level.Frame();
            }
        Vec3 held = Momentum(s);
        GameplayEvents::TouchEnded.Raise(at);
        level.PhysicsSteps(3);
        Vec3 after = Momentum(s);
        // Each moving frame pushed with 0.01 x MaxForcePower for a step.
        EXPECT_NEAR(held.y, 10 * 0.01f * FullImpulse(), 0.15f * FullImpulse()) << stopFirst;
        if (stopFirst) {
            EXPECT_NEAR(after.y, held.y, 0.02f * FullImpulse()) << "a stopped finger gives no final launch";
        } else {
            // The release launches afresh (velocities zeroed) with the whole swipe's power: 0.1 / 0.3.
            EXPECT_NEAR(after.y, FullImpulse() / 3, 0.03f * FullImpulse());
        }
    }
}

}  // namespace
