// Challenge levels: targets count once towards the level's challenge, which is won two
// seconds after the last; the counter belongs to its level. Keys, carried parcels, the hoop,
// billiard pockets and the funnel act on the sausage that touched them, and never for a bot.
#include "tests/game/mechanics/HazardLevel.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "src/core/Debug.h"
#include "src/core/services/ILevelsService.h"
#include "src/mechanics/challenge/Basket.h"
#include "src/mechanics/challenge/BasketNet.h"
#include "src/mechanics/challenge/BilliardBall.h"
#include "src/mechanics/challenge/ChallengeController.h"
#include "src/mechanics/challenge/ChallengeTarget.h"
#include "src/mechanics/challenge/Funnel.h"
#include "src/mechanics/challenge/KeyObject.h"
#include "src/mechanics/challenge/TargetObject.h"
#include "src/mechanics/challenge/TargetPlace.h"

using namespace hazard_test;

namespace {

/// The level order as far as keys ask it.
class FakeLevels final : public engine::Component, public ILevelsService {
public:
    bool showKey = true;
    void Awake() override { Services::Register<ILevelsService>(this); }
    int GetLevelIndex(int index, int&, int&) override { return index; }
    bool CanShowOffer(int) override { return false; }
    bool CanShowFortuce(int) override { return false; }
    bool CanShowKey(int) override { return showKey; }
    const LevelsData* Data() const override { return nullptr; }
    void LoadData() override {}
    const LevelEvent* GetEventByLevel(int) override { return nullptr; }
    std::vector<const LevelEvent*> GetEventsByType(LevelEventType) override { return {}; }
};

engine::Json Plain(const std::string& name, Vec3 at, engine::Json components) {
    return {{"name", name}, {"transform", {{"position", {at.x, at.y, at.z}}}}, {"components", components}};
}

engine::Json Bot(Vec3 at) {
    engine::Json bot = Instance("Sausage", "Bot", at);
    bot["overrides"] = {{"", {{"components", {{"PlayerController", {{"_isBot", true}}}}}}}};
    return bot;
}

/// Moves a sausage (its bodies, at rest) so that its body centre is at `at`.
void Put(PlayerController& s, Vec3 at) {
    const Vec3 by = at - s.Position();
    for (auto* rb : s.Rigidbodies()) {
        rb->SetPosition(rb->position() + by);
        rb->SetVelocity(Vec3(0));
    }
}

/// A child of the root object `root` by its path under it.
engine::GameObject& Child(const std::string& root, const std::string& path) {
    return engine::GameObject::Find(root)->transform().Find(path)->gameObject();
}

template <class T>
T* Find(const std::string& name) {
    engine::GameObject* g = engine::GameObject::Find(name);
    return g ? g->GetComponent<T>() : nullptr;
}

}  // namespace

TEST(Challenge, CountsEachActiveTargetOnceAndWinsTwoSecondsAfterTheLast) {
    Level level([](engine::Json& doc) {
        for (const char* name : {"A", "B", "C"}) doc["objects"].push_back(Plain(name, {0, 20, 0}, {{{"type", "ChallengeTarget"}}}));
        doc["objects"].push_back(Plain("Off", {0, 20, 0}, {{{"type", "ChallengeTarget"}, {"Active", false}}}));
    });
    level.Begin();
    ChallengeController* c = ChallengeController::Existing();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->gameObject().name, ChallengeController::OBJECT_NAME);
    EXPECT_EQ(c->Count(), 3) << "the inactive target does not register";
    Find<ChallengeTarget>("Off")->Passed();
    Find<ChallengeTarget>("A")->Passed();
    Find<ChallengeTarget>("A")->Passed();
    Find<ChallengeTarget>("B")->Passed();
    EXPECT_EQ(c->Passed(), 2) << "one count per target, none for the inactive one";
    level.Frames(60 * 4);
    EXPECT_EQ(level.victories(), 0);

    Find<ChallengeTarget>("C")->Passed();
    level.Frame();
    EXPECT_TRUE(c->Finished());
    const float from = engine::Time::time();
    ASSERT_TRUE(level.RunUntil([&] { return level.victories() > 0; }, 600));
    EXPECT_NEAR(engine::Time::time() - from, ChallengeController::VICTORY_DELAY, 0.05f);
    level.Frames(200);
    EXPECT_EQ(level.victories(), 1);
}

TEST(Challenge, WithoutTargetsItIsNeverWon) {
    Level level;
    level.Begin();
    ChallengeController* c = ChallengeController::Instance();
    level.Frames(60 * 5);
    EXPECT_EQ(c->Count(), 0);
    EXPECT_FALSE(c->Finished());
    EXPECT_EQ(level.victories(), 0);
}

// The counter lives in its level: the next level (a new world here) starts from nothing, and
// a destroyed counter is never handed out again.
TEST(Challenge, TheCounterGoesWithItsLevel) {
    {
        Level first([](engine::Json& doc) {
            for (const char* name : {"A", "B"}) doc["objects"].push_back(Plain(name, {0, 20, 0}, {{{"type", "ChallengeTarget"}}}));
        });
        first.Begin();
        ASSERT_EQ(ChallengeController::Instance()->Count(), 2);
        engine::Object::Destroy(&ChallengeController::Existing()->gameObject());
        EXPECT_EQ(ChallengeController::Existing(), nullptr);
        EXPECT_EQ(ChallengeController::Instance()->Count(), 0) << "a fresh counter, not the destroyed one";
    }
    EXPECT_EQ(ChallengeController::Existing(), nullptr);
    Level second([](engine::Json& doc) { doc["objects"].push_back(Plain("Only", {0, 20, 0}, {{{"type", "ChallengeTarget"}}})); });
    second.Begin();
    EXPECT_EQ(ChallengeController::Instance()->Count(), 1);

    // A counter left behind in a scene that outlives levels (made while another scene was
    // active) is never the next level's: the level's targets get their own, in their scene.
    engine::Scene* kept = second.world.CreateScene("Kept");
    second.world.SetActiveScene(kept);
    engine::Object::Destroy(&ChallengeController::Existing()->gameObject());
    ChallengeController* stale = ChallengeController::Instance();
    second.world.SetActiveScene(second.scene);
    engine::GameObject* late = second.world.CreateObject("Late Target", second.scene);
    late->AddComponent<ChallengeTarget>();
    second.Frame();
    ChallengeController* now = ChallengeController::Existing();
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, stale);
    EXPECT_EQ(now->gameObject().scene(), second.scene);
    EXPECT_EQ(now->Count(), 1);
}

// A board passes for the player's body, never for a bot's; it shows it is done.
TEST(Challenge, ABoardIsPassedByThePlayersTouchOnly) {
    Level level([](engine::Json& doc) {
        doc["objects"].push_back(Instance("TargetBoard", "Board", {-8, 8, 0}));
        doc["objects"].push_back(Bot({8, 0.5f, 0}));
    });
    level.Begin();
    level.Sausage("Bot")->Init();
    ChallengeTarget* board = Find<ChallengeTarget>("Board");
    Put(*level.Sausage("Bot"), {-8, 8, 0});
    level.PhysicsSteps(3);
    EXPECT_FALSE(board->IsPassed()) << "a bot's touch";
    Put(*level.Sausage("Bot"), {8, 0.5f, 0});
    Put(*level.Sausage(), {-8, 8, 0});
    level.PhysicsSteps(3);
    EXPECT_TRUE(board->IsPassed());
    EXPECT_TRUE(Child("Board", "Done").activeSelf());
    EXPECT_FALSE(Child("Board", "Waiting").activeSelf());
}

TEST(Key, IsTakenOnceByThePlayerWhereTheLevelOrderGivesOne) {
    enum class Who { Player, Bot };
    struct Case {
        const char* name;
        bool shown;
        Who who;
        int keys;
        bool keyLeft;
    } cases[] = {
        {"the player takes it", true, Who::Player, 1, false},
        {"a bot takes nothing", true, Who::Bot, 0, true},
        {"a level without a key hides it", false, Who::Player, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level level([](engine::Json& doc) {
            doc["objects"].push_back(Instance("Key", "Key", {-8, 8, 0}));
            doc["objects"].push_back(Bot({8, 0.5f, 0}));
        });
        level.game->gameObject().AddComponent<FakeLevels>()->showKey = c.shown;
        level.Begin();
        level.Sausage("Bot")->Init();
        engine::Ref<engine::GameObject> key(engine::GameObject::Find("Key"));
        ASSERT_NE(key.Get(), nullptr);
        ServicesEvents::StartGame();
        EXPECT_EQ(key->activeSelf(), c.shown);
        PlayerController& who = *level.Sausage(c.who == Who::Bot ? "Bot" : "Sausage");
        for (int i = 0; i < 2; ++i) {  // in, out and in again
            Put(who, {-8, 8, 0});
            level.PhysicsSteps(3);
            Put(who, {-8, 0.5f, 0});
            level.PhysicsSteps(3);
        }
        level.Frame();
        EXPECT_EQ(level.game->keys, c.keys);
        EXPECT_EQ(key.Get() != nullptr && key->activeSelf(), c.keyLeft);
    }
}

// The parcel rides on the sausage that touched it, only the place of its tag takes it, and a
// bot never picks it up.
TEST(Carry, TheParcelGoesWithThePlayerThatTouchedItToThePlaceOfItsTag) {
    Level level([](engine::Json& doc) {
        doc["objects"].push_back(Instance("Parcel", "Parcel", {-8, 8, 0}));
        engine::Json wrong = Instance("ParcelPlace", "Wrong Place", {0, 12, 0},
                                      {{"", {{"components", {{"TargetPlace", {{"_tag", "Letter"}}}}}}}});
        doc["objects"].push_back(wrong);
        doc["objects"].push_back(Instance("ParcelPlace", "Place", {8, 12, 0}));
        doc["objects"].push_back(Bot({8, 0.5f, 0}));
    });
    level.Begin();
    PlayerController& bot = *level.Sausage("Bot");
    bot.Init();
    PlayerController& player = *level.Sausage();
    TargetObject* parcel = Find<TargetObject>("Parcel");
    TargetPlace* place = Find<TargetPlace>("Place");

    Put(bot, {-8, 8, 0});
    level.PhysicsSteps(3);
    EXPECT_FALSE(parcel->Connected()) << "a bot does not carry it";
    Put(bot, {8, 0.5f, 0});
    level.PhysicsSteps(3);

    Put(player, {-8, 8, 0});
    level.PhysicsSteps(3);
    ASSERT_TRUE(parcel->Connected());
    EXPECT_EQ(parcel->Carrier(), &player);
    EXPECT_EQ(parcel->transform().parent(), player.GetBodyCenterTransform());

    Put(player, {0, 13, 0});
    level.PhysicsSteps(3);
    EXPECT_FALSE(Find<TargetPlace>("Wrong Place")->Activated());
    EXPECT_TRUE(player.IsCarrying()) << "another tag's place leaves it on the sausage";

    Put(player, {8, 13, 0});
    level.PhysicsSteps(3);
    EXPECT_TRUE(place->Activated());
    EXPECT_FALSE(player.IsCarrying());
    EXPECT_EQ(parcel->transform().parent(), &Child("Place", "Container").transform());
    EXPECT_NEAR(parcel->transform().localPosition().x, 0, 1e-4f);
}

// A dunk needs the player's sausage coming from above; a try from below (or a bot) is no dunk,
// and after any try the hoop rests for its delay.
TEST(Basket, DunksThePlayerFromAboveAndRestsAfterEveryTry) {
    Level level([](engine::Json& doc) {
        engine::Json basket = Instance("Basket", "Basket", {0, 12, 0});
        basket["transform"]["scale"] = {3, 3, 3};  // wide enough for the unscaled sausage lying flat
        doc["objects"].push_back(basket);
        doc["objects"].push_back(Bot({8, 0.5f, 0}));
    });
    level.Begin();
    PlayerController& bot = *level.Sausage("Bot");
    bot.Init();
    PlayerController& player = *level.Sausage();
    Basket* basket = Find<Basket>("Basket");
    const Vec3 hoop = basket->transform().position() + Vec3(0, -0.35f * 3, 0);  // the box's centre

    Put(bot, hoop + Vec3(0, 0.5f, 0));
    level.PhysicsSteps(2);
    EXPECT_EQ(basket->Dunks(), 0) << "a bot is not dunked";
    Put(bot, {8, 0.5f, 0});
    RunRealSeconds(level, 2.1f);

    Put(player, hoop - Vec3(0, 0.5f, 0));  // from below
    level.PhysicsSteps(2);
    EXPECT_EQ(basket->Dunks(), 0);
    Put(player, {-8, 0.5f, 0});
    level.PhysicsSteps(2);
    Put(player, hoop + Vec3(0, 0.5f, 0));  // from above, but the hoop rests
    level.PhysicsSteps(2);
    EXPECT_EQ(basket->Dunks(), 0);

    Put(player, {-8, 0.5f, 0});
    RunRealSeconds(level, 2.1f);
    EXPECT_TRUE(basket->RimOn());
    Put(player, hoop + Vec3(0, 0.5f, 0));
    level.PhysicsSteps(2);
    EXPECT_EQ(basket->Dunks(), 1);
    EXPECT_FALSE(basket->RimOn()) << "the rim lets the sausage through";
    EXPECT_LT(Momentum(player).y, 0) << "slammed down";
    RunRealSeconds(level, 2.1f);
    EXPECT_TRUE(basket->RimOn());
}

// The net hangs still, swings when the sausage goes through it and settles again.
TEST(Basket, TheNetSwingsWithTheSausageAndSettles) {
    Level level([](engine::Json& doc) { doc["objects"].push_back(Instance("Basket", "Basket", {0, 12, 0})); });
    level.Begin();
    BasketNet* net = Child("Basket", "Net").GetComponent<BasketNet>();
    ASSERT_NE(net, nullptr);
    net->SetSausage(level.Sausage());
    level.Frames(120);
    const float still = net->Displacement();
    Put(*level.Sausage(), Child("Basket", "Net").transform().position() + Vec3(0.3f, -1.0f, 0));
    for (auto* rb : level.Sausage()->Rigidbodies()) rb->SetIsKinematic(true);
    level.Frames(10);
    const float pushed = net->Displacement();
    EXPECT_GT(pushed, still + 1.0f);
    Put(*level.Sausage(), {-8, 0.5f, 0});
    level.Frames(600);
    EXPECT_LT(net->Displacement(), pushed * 0.5f);
    for (const Vec3& k : net->Knots()) ASSERT_TRUE(std::isfinite(k.x) && std::isfinite(k.y) && std::isfinite(k.z));
}

// A ball that drops into a pocket fires its hit and goes; a trigger that only carries the
// pocket's tag is not a pocket.
TEST(Billiards, APocketTakesABallOnceAndATaggedTriggerWithoutAPocketDoesNot) {
    Level level([](engine::Json& doc) {
        doc["objects"].push_back(Instance("BilliardPocket", "Pocket", {-8, 0, 0}));
        doc["objects"].push_back(Instance("BilliardBall", "Red Ball", {-8, 3, 0}));
        engine::Json fake = Plain("Fake Pocket", {8, 0, 0}, {{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {2, 2, 3}}}});
        fake["tag"] = "BilliardHole";
        doc["objects"].push_back(fake);
        doc["objects"].push_back(Instance("BilliardBall", "Other Ball", {8, 3, 0}));
    });
    int hits = 0;
    level.Begin();
    Find<BilliardBall>("Red Ball")->OnHit.AddListener([&] { ++hits; });
    engine::Ref<engine::GameObject> red(engine::GameObject::Find("Red Ball"));
    engine::Ref<BilliardBall> other(Find<BilliardBall>("Other Ball"));
    level.Frames(90);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(red.Get(), nullptr) << "drawn in and gone";
    ASSERT_NE(other.Get(), nullptr);
    EXPECT_FALSE(other->Hitted());
    EXPECT_FALSE(other->GetComponent<engine::Rigidbody>()->isKinematic());
}

TEST(Funnel, PullsTheSausageInHarderNearTheCentreAndLeavesABodyAtTheCentreAlone) {
    Level level([](engine::Json& doc) { doc["objects"].push_back(Instance("Funnel", "Funnel", {-1.2f, 0.5f, 0})); });
    level.Begin();
    Funnel* funnel = Find<Funnel>("Funnel");
    const Vec3 c{-1.2f, 0.5f, 0};
    struct Case {
        float distance, strength;
    } cases[] = {{0, 10}, {1.5f, 6.5f}, {3, 3}, {5, 3}};
    for (const Case& k : cases) EXPECT_NEAR(funnel->StrengthAt(c + Vec3(k.distance, 0, 0)), k.strength, 1e-4f) << k.distance;

    // The body centre exactly at the funnel's centre, everything held still: no force, no NaN.
    PlayerController& s = *level.Sausage();
    level.PhysicsSteps(2);
    EXPECT_GT(funnel->BodiesInsideCount(), 0);
    Put(s, c);
    s.SetGravityActive(false);
    engine::Rigidbody* centre = s.GetBodyCenterRigidbody();
    centre->SetPosition(c);
    level.PhysicsSteps(1);
    for (auto* rb : s.Rigidbodies()) ASSERT_TRUE(std::isfinite(rb->velocity().x) && std::isfinite(rb->velocity().y));

    // A sausage off to the side drifts towards the centre.
    funnel->gameObject().transform().SetPosition(c + Vec3(2, 1, 0));
    level.PhysicsSteps(30);
    EXPECT_GT(s.Position().x, c.x + 0.3f);
    EXPECT_GT(s.Position().y, c.y + 0.1f);
}
