// The faces' moods: the sausage's mouth in flight, the fork's mouth as the sausage comes,
// lands or dies, and the onlooker in the room (its head's follow point, its cheers and sulks,
// the room's colours, and leaving every notification when it goes).
#include "tests/game/player/SausageLevel.h"

#include "engine/anim/Animation.h"
#include "engine/core/FindObjects.h"
#include "engine/physics/Rigidbody.h"
#include "src/player/face/DudeController.h"
#include "src/player/face/ForkMood.h"

using namespace sausage_test;

namespace {

/// The clip the sausage's mouth plays.
std::string MouthClip(PlayerController& s) {
    for (auto* a : engine::FindObjectsOfType<engine::Animation>())
        if (a->gameObject().name == "Mouth" && a->transform().IsChildOf(s.transform())) return a->playingClip();
    return "(no mouth)";
}

void Fling(Level& level, Vec2 delta) {
    PlayerController& s = *level.Sausage();
    Vec2 from = level.Pixel(s.BodyParts()[2]->position());
    level.Swipe(from, from + delta * 540.0f);
}

/// The scene edit that adds an onlooker behind the play plane.
void AddOnlooker(engine::Json& doc) {
    doc["objects"].push_back(Instance("Onlooker", "Onlooker", {-8, -10, 30}));
}

}  // namespace

TEST(SausageMood, TheMouthOpensInFlightAndRestsAfterwards) {
    Level level;
    level.Begin();
    PlayerController& s = *level.Sausage();
    level.Frames(30);
    EXPECT_EQ(MouthClip(s), "MouthIdle");
    Fling(level, {0.1f, 0.25f});
    ASSERT_TRUE(level.RunUntil([&] { return MouthClip(s) == "MouthWow"; }, 60)) << MouthClip(s);
    // Once it has come to rest on the floor (alive, not on the fork), the idle face is back.
    EXPECT_TRUE(level.RunUntil([&] { return MouthClip(s) == "MouthIdle" || s.OnFork(); }, 900))
        << MouthClip(s);
}

TEST(SausageMood, ANearMissKeepsItsOwnFace) {
    Level level;
    level.Begin();
    PlayerController& s = *level.Sausage();
    Fling(level, {0.1f, 0.25f});
    ASSERT_TRUE(level.RunUntil([&] { return MouthClip(s) == "MouthWow"; }, 60));
    s.StartNearMiss(nullptr);
    level.Frames(30);
    EXPECT_EQ(MouthClip(s), "MouthNearMiss");
}

TEST(ForkMood, GaspsAsTheSausageFliesNearSmilesAtALandingAndSulksAtALoss) {
    {
        Level level;
        level.Begin();
        ForkMood* mood = level.Fork()->GetComponent<ForkMood>();
        ASSERT_NE(mood, nullptr);
        level.Frames(5);
        EXPECT_EQ(mood->Current(), ForkMood::Mood::Idle);
        // The sausage rushes past close by.
        PlayerController& s = *level.Sausage();
        s.SetGravityActive(false);
        Vec3 shift = level.Fork()->transform().position() + Vec3(-3, 4, 0) - s.Position();
        for (auto& part : s.BodyParts()) {
            part->SetPosition(part->position() + shift);
            part->SetVelocity({20, 0, 0});
        }
        level.Frame();
        EXPECT_EQ(mood->Current(), ForkMood::Mood::Wow);
        level.Fork()->OnForkAction.Raise(true);
        EXPECT_EQ(mood->Current(), ForkMood::Mood::Happy);
        level.game->Defeat();  // a landing's smile is not taken back
        EXPECT_EQ(mood->Current(), ForkMood::Mood::Happy);
    }
    {
        Level level;
        level.Begin();
        ForkMood* mood = level.Fork()->GetComponent<ForkMood>();
        level.Sausage()->OnLoseAction.Raise();  // the death itself, before the level is given up
        EXPECT_EQ(mood->Current(), ForkMood::Mood::Sad);
        level.Frames(30);
        EXPECT_EQ(mood->Current(), ForkMood::Mood::Sad);
    }
}

TEST(Onlooker, HeadFollowsWithinLimits) {
    struct Case {
        const char* what;
        Vec3 target;
        float y;  // expected follow point height for an onlooker at height 10
    } cases[] = {
        {"above, within reach", {4, 20, 0}, 20},
        {"far above: at most 25 up", {4, 80, 0}, 35},
        {"below: never under its own height", {4, -30, 0}, 10},
    };
    for (const Case& c : cases) {
        Vec3 p = DudeController::FollowPoint({0, 10, 30}, c.target);
        EXPECT_FLOAT_EQ(p.y, c.y) << c.what;
        EXPECT_FLOAT_EQ(p.x, c.target.x) << c.what;
        EXPECT_FLOAT_EQ(p.z, c.target.z) << c.what;
    }
}

TEST(Onlooker, CheersAtALandingSulksAtADeathAndWearsTheRoomsColours) {
    Level level(AddOnlooker);
    level.Begin();
    auto* dude = engine::FindObjectOfType<DudeController>(false);
    ASSERT_NE(dude, nullptr);
    auto in = [](const std::string& clip, std::initializer_list<const char*> set) {
        for (const char* s : set)
            if (clip == s) return true;
        return false;
    };
    EXPECT_TRUE(in(dude->Mood(), {"DudeIdle", "DudeIdleLook"})) << dude->Mood();

    ServicesEvents::Init();
    EXPECT_TRUE(dude->inited);
    EXPECT_EQ(dude->animColorName, "Kitchen");  // the fake game plays in the kitchen
    level.Frame();
    auto* colour = dude->GetComponent<engine::Animation>();
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->playingClip(), "Kitchen");

    // A landing that is not the last: a cheer, then an idle 2.5 s of game time later.
    level.Fork()->OnForkAction.Raise(false);
    EXPECT_TRUE(in(dude->Mood(), {"DudeCheer", "DudeWave"})) << dude->Mood();
    level.Frames(int(2.6f * 60 / engine::Time::timeScale()) + 2);
    EXPECT_TRUE(in(dude->Mood(), {"DudeIdle", "DudeIdleLook"})) << dude->Mood();

    // The player sausage initialised after the level's init is watched for its death.
    ServicesEvents::InitializePlayer(level.Sausage(), level.Sausage()->GetBodyCenterTransform());
    level.Sausage()->OnLoseAction.Raise();
    EXPECT_EQ(dude->Mood(), "DudeSulk");
}

TEST(Onlooker, LeavesEveryNotificationWhenDestroyed) {
    Level level(AddOnlooker);
    level.Begin();
    const std::size_t init = ServicesEvents::OnInit.Count(), victory = ServicesEvents::OnVictory.Count();
    const std::size_t forks = level.Fork()->OnForkAction.Count();
    auto* dude = engine::FindObjectOfType<DudeController>(false);
    ASSERT_NE(dude, nullptr);
    ASSERT_GT(forks, 0u);
    engine::Object::Destroy(&dude->gameObject());
    level.Frame();
    EXPECT_EQ(ServicesEvents::OnInit.Count(), init - 1);
    EXPECT_EQ(ServicesEvents::OnVictory.Count(), victory - 1);
    EXPECT_EQ(level.Fork()->OnForkAction.Count(), forks - 1);
}
