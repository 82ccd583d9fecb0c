// The fork: a sausage dropped onto the prongs from above sticks, slides down and, after the
// stick time and the straightening, wins the level once; from the side, or of the other
// size, it does not stick; a centred landing shows the perfect sign; with two forks the
// level is won by the second landing; a bot that lands first makes the player lose.
#include "tests/game/player/SausageLevel.h"

#include "engine/anim/Animation.h"
#include "engine/physics/Rigidbody.h"

using namespace sausage_test;

namespace {

// The test level's fork stands at x = 4 with its prong tips (TopCenterPoint) at y = 8.1;
// body part 2 sits 0.375 left of the sausage's root.
constexpr float kForkX = 4;
constexpr float kTopY = 8.1f;
constexpr float kPart2 = -0.375f;

/// The sausage's root such that body part 2 hangs `offset` right of the fork, 2.9 above its top.
Vec3 AboveFork(float offset, float height = 2.9f) {
    return {kForkX + offset - kPart2, kTopY + height, 0};
}

engine::Rigidbody* PinnedPart(const PlayerController& s) {
    for (auto& p : s.BodyParts())
        if (p->isKinematic()) return p.Get();
    return nullptr;
}

TEST(Fork, ADropFromAboveSticksSlidesDownAndWinsOnceAfterTheStraightening) {
    Level level(SausageAt(AboveFork(0.2f)));
    std::vector<bool> actions;
    level.Fork()->OnForkAction.Subscribe([&](bool last) { actions.push_back(last); });
    level.Begin();
    PlayerController& s = *level.Sausage();

    ASSERT_TRUE(level.RunUntil([&] { return s.OnFork(); }, 200));
    float stuckAt = engine::Time::time();
    engine::Rigidbody* pinned = PinnedPart(s);
    ASSERT_NE(pinned, nullptr);
    float entryY = pinned->position().y;
    EXPECT_EQ(level.game->onFork, std::vector<PlayerController*>{&s});
    EXPECT_EQ(std::count(level.feedback->haptics.begin(), level.feedback->haptics.end(), 2), 1)
        << "heavy impact";
    EXPECT_EQ(level.victories(), 0);
    auto* mouth = s.gameObject().GetComponentInChildren<engine::Animation>();
    ASSERT_NE(mouth, nullptr);
    EXPECT_TRUE(mouth->playingClip() == "MouthSmile" || mouth->playingClip() == "MouthWow")
        << mouth->playingClip();

    // A touch on a sausage stuck on the fork arms nothing.
    GameplayEvents::TouchStarted.Raise(level.Pixel(s.Position()));
    EXPECT_EQ(s.ClosestBodyPartIndex(), -1);
    GameplayEvents::TouchEnded.Raise(level.Pixel(s.Position()));

    // The pinned part slides SausageStickDisance (2) down the fork's axis in SausageStickTime.
    level.RunUntil([&] { return engine::Time::time() > stuckAt + 1.6f; });
    EXPECT_NEAR(entryY - pinned->position().y, 2.0f, 0.1f);
    EXPECT_EQ(level.victories(), 0) << "no win before the straightening";

    ASSERT_TRUE(level.RunUntil([&] { return level.victories() > 0; }, 300));
    EXPECT_GE(engine::Time::time() - stuckAt, 2.9f) << "stick time, then the straightening";
    level.Frames(120);
    EXPECT_EQ(level.victories(), 1);
    EXPECT_EQ(level.cameras->victory, 1);
    EXPECT_EQ(actions, std::vector<bool>{true});
    EXPECT_TRUE(level.Fork()->win);
}

TEST(Fork, NoStickFromTheSideOrForASausageOfTheOtherSize) {
    struct Case {
        const char* what;
        std::function<void(Level&)> prepare;
        Vec3 root;
    } cases[] = {
        {"gliding in from the side just above the prongs",
         [](Level& l) {
             PlayerController& s = *l.Sausage();
             s.SetGravityActive(false);
             for (auto& p : s.BodyParts()) p->SetVelocity({8, 0, 0});
         },
         {kForkX - 1.3f - 0.5f - 0.3f - 1.875f, kTopY + 0.45f, 0}},
        {"a default sausage on a small fork", [](Level& l) { l.Fork()->CurrentSizeType = SizeType::Reduce; },
         AboveFork(0)},
        {"a small sausage on a default fork",
         [](Level& l) { l.Sausage()->ApplySize(SizeType::Reduce, true, true); }, AboveFork(0)},
    };
    for (const Case& c : cases) {
        Level level(SausageAt(c.root));
        level.Begin();
        c.prepare(level);
        level.Frames(150);
        EXPECT_FALSE(level.Sausage()->OnFork()) << c.what;
        EXPECT_FALSE(level.Fork()->SausageOnFork()) << c.what;
        EXPECT_EQ(level.victories(), 0) << c.what;
    }
}

TEST(Fork, ThePerfectSignShowsForALandingCloserThanOneUnitToTheCentreLine) {
    struct {
        float offset;
        bool perfect;
    } cases[] = {{0.99f, true}, {-0.99f, true}, {1.0f, false}, {0.0f, true}};
    for (auto& c : cases) {
        Level level(SausageAt(AboveFork(c.offset)));
        Configs::Game.Get().PerfectPrefab = "templates/PerfectSign.json";
        level.Begin();
        ASSERT_TRUE(level.RunUntil([&] { return level.Sausage()->OnFork(); }, 200)) << c.offset;
        EXPECT_EQ(engine::GameObject::Find("PerfectSign") != nullptr, c.perfect) << c.offset;
    }
}

TEST(Fork, WithTwoForksTheSecondLandingWinsTheLevel) {
    Level level([](engine::Json& doc) {
        SausageAt(AboveFork(0))(doc);
        doc["objects"].push_back(Instance("Fork", "Fork2", {-4, 6, 0}));
        doc["objects"].push_back(Instance("Sausage", "Sausage2", {-4 - kPart2, kTopY + 6, 0}));
    });
    std::vector<std::pair<int, bool>> actions;
    level.Fork("Fork")->OnForkAction.Subscribe([&](bool last) { actions.push_back({1, last}); });
    level.Fork("Fork2")->OnForkAction.Subscribe([&](bool last) { actions.push_back({2, last}); });
    ASSERT_EQ(level.game->players.size(), 2u);
    level.Begin();
    ASSERT_TRUE(level.RunUntil([&] { return level.victories() > 0; }, 600));
    level.Frames(60);
    EXPECT_EQ((std::vector<std::pair<int, bool>>{{1, false}, {2, true}}), actions);
    EXPECT_EQ(level.victories(), 1);
    EXPECT_TRUE(level.Sausage("Sausage")->OnFork());
    EXPECT_TRUE(level.Sausage("Sausage2")->OnFork());
}

TEST(Fork, ABotLandingFirstMakesThePlayerLose) {
    Level level([](engine::Json& doc) {
        doc["objects"].push_back(
            Instance("Sausage", "Bot", AboveFork(0),
                     {{"", {{"components", {{"PlayerController", {{"_isBot", true}}}}}}}}));
    });
    ASSERT_EQ(level.game->players.size(), 1u) << "the bot is no player";
    level.Begin();
    ASSERT_TRUE(level.RunUntil([&] { return level.Sausage("Bot")->OnFork(); }, 200));
    level.Frames(240);
    EXPECT_EQ(level.defeats(), 1);
    EXPECT_EQ(level.victories(), 0);
    EXPECT_EQ(level.cameras->victory, 0);
    EXPECT_EQ(std::count(level.feedback->haptics.begin(), level.feedback->haptics.end(), 2), 0)
        << "a bot sticking does not vibrate";
}

}  // namespace

TEST(Fork, APartThatOnlyGrazesTheOutsideOfAnOuterProngDoesNotLand) {
    // The outer prongs' outer edges are 1.15 either side of the fork's centre line. A sausage
    // whose nearest part comes down 0.4 beyond that edge touches the trigger (which reaches
    // 1.3) but is beside the prongs; one whose part comes down just inside the edge lands.
    struct Case {
        const char* what;
        float partX;  // where body part 0 comes down, right of the fork's centre line
        bool lands;
    } cases[] = {
        {"beside the right outer prong", 1.15f + 0.4f, false},
        {"just over the right outer prong", 1.0f, true},
    };
    for (const Case& c : cases) {
        // Body part 0 sits 1.875 left of the root; the sausage lies level, so part 0 is nearest.
        Level level(SausageAt({kForkX + c.partX + 1.875f, kTopY + 2.4f, 0}));
        level.Begin();
        PlayerController& s = *level.Sausage();
        // Straight down, never sideways: it must not slide in over the prongs.
        for (auto& p : s.BodyParts()) p->SetConstraints(p->constraints() | engine::FreezePositionX);
        level.Frames(150);
        EXPECT_EQ(s.OnFork(), c.lands) << c.what;
        EXPECT_EQ(level.Fork()->OverProngs(level.Fork()->transform().position() + Vec3(c.partX, 2, 0)), c.lands)
            << c.what;
    }
}
