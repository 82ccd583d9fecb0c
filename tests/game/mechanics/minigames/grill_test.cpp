// The grill cooks the player's sausage while it lies on it and cools it when it leaves;
// leaving past the green start cooks it for good (the event, the check mark, the colour
// kept), staying on to the end of the scale burns it — or, with deaths turned into pushes,
// pushes its centre body off. A bot on the grill is neither cooked nor burnt.
#include "tests/game/player/SausageLevel.h"

#include "engine/core/Time.h"
#include "tests/game/mechanics/HazardLevel.h"
#include "src/mechanics/minigames/CookingBar.h"
#include "src/mechanics/minigames/CookingObject.h"

using namespace sausage_test;

namespace {

// The template grill under the fixture sausage, which starts just over the grate.
std::function<void(engine::Json&)> GrillLevel(engine::Json cook, bool botOnIt = false) {
    return [cook, botOnIt](engine::Json& doc) {
        doc["objects"].push_back(Instance("Grill", "Grill", {-1.2f, 0, 0}, {{"", {{"components", {{"CookingObject", cook}}}}}}));
        if (botOnIt) {
            SausageAt({6, 0.5f, 0})(doc);
            engine::Json bot = Instance("Sausage", "Bot", {-1.2f, 3.6f, 0});
            bot["overrides"] = {{"", {{"components", {{"PlayerController", {{"_isBot", true}}}}}}}};
            doc["objects"].push_back(bot);
        } else {
            SausageAt({-1.2f, 3.6f, 0})(doc);
        }
    };
}

CookingObject& Grill() { return *engine::GameObject::Find("Grill")->GetComponent<CookingObject>(); }

// A part of the grill, shown or hidden.
engine::GameObject* Part(const std::string& name) {
    for (auto* t : Grill().gameObject().GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject().name == name) return &t->gameObject();
    return nullptr;
}

// Lifts the sausage off the grill and holds it in the air (out of the grill's trigger).
void LiftOff(Level& level, PlayerController& s) {
    for (auto* rb : s.Rigidbodies()) {
        rb->SetPosition(rb->position() + Vec3(0, 8, 0));
        rb->SetIsKinematic(true);
    }
    level.Frames(2);
}

}  // namespace

TEST(Grill, StayingOnARawGrillBurnsTheSausageOrPushesItsCentreWhenDeathsArePushes) {
    for (bool pushInstead : {false, true}) {
        SCOPED_TRACE(pushInstead ? "deaths are pushes" : "deaths kill");
        hazard_test::RemoteFlag flag(&RemoteConfigData::ForceInsteadDeath, pushInstead);
        Level level(GrillLevel({{"_cookTime", 0.4}, {"_canKillPlayer", true}}));
        level.Begin();
        PlayerController& s = *level.Sausage();
        ASSERT_TRUE(level.RunUntil([] { return Grill().IsCooking(); }, 60)) << "it lands on the grate";
        float start = engine::Time::unscaledTime();
        engine::Rigidbody* centre = s.GetBodyCenterRigidbody();
        bool pushedUp = false;
        level.RunUntil([&] {
            pushedUp = pushedUp || centre->velocity().y > 3;
            return s.IsDead() || Grill().CookLerp() >= 1;
        }, 120);
        level.Frame();
        pushedUp = pushedUp || centre->velocity().y > 3;
        EXPECT_NEAR(engine::Time::unscaledTime() - start, 0.4f, 0.1f) << "the whole scale in the cooking time";
        EXPECT_TRUE(Part("Burn Smoke")->activeSelf());
        if (pushInstead) {
            EXPECT_FALSE(s.IsDead());
            EXPECT_TRUE(pushedUp) << "the centre body took the push";
        } else {
            EXPECT_TRUE(s.IsDead());
            ASSERT_TRUE(level.RunUntil([&] { return level.defeats() == 1; }, 60));
        }
    }
}

TEST(Grill, LeavingBeforeTheGreenCoolsDownAndLeavingAfterItCooksForGood) {
    Level level(GrillLevel({{"_cookTime", 0.4}, {"_freezingTime", 2}, {"_canKillPlayer", false}}));
    int cooked = 0;
    level.Begin();
    Grill()._onCookedEvent.AddListener([&] { ++cooked; });
    PlayerController& s = *level.Sausage();
    auto* bar = Part("Gauge")->GetComponent<CookingBar>();
    EXPECT_FALSE(bar->gameObject().activeSelf()) << "no gauge before the sausage arrives";
    EXPECT_FLOAT_EQ(bar->Fill(1), 0.5f) << "the green strip covers its zone";
    EXPECT_FLOAT_EQ(bar->Fill(2), 0.0f) << "no red zone on a grill that cannot burn";
    ASSERT_TRUE(level.RunUntil([] { return Grill().CookLerp() >= 0.45f; }, 120));
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_GT(bar->ArrowX(), 0);
    EXPECT_LT(Grill().CookLerp(), 0.5f);
    LiftOff(level, s);
    EXPECT_FALSE(Grill().IsCooked()) << "left below the green start";
    EXPECT_EQ(cooked, 0);
    float before = Grill().CookLerp();
    level.Frames(30);  // half an unscaled second: a quarter of the scale cools off
    EXPECT_NEAR(before - Grill().CookLerp(), 0.25f, 0.03f);

    // Back on until past the green start, then off: cooked.
    for (auto* rb : s.Rigidbodies()) {
        rb->SetPosition(rb->position() - Vec3(0, 8, 0));
        rb->SetIsKinematic(false);
    }
    ASSERT_TRUE(level.RunUntil([] { return Grill().CookLerp() > 0.6f; }, 120));
    LiftOff(level, s);
    EXPECT_TRUE(Grill().IsCooked());
    EXPECT_EQ(cooked, 1);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    engine::GameObject* mark = Part("Check Mark");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_FALSE(s.IsDead());
}

TEST(Grill, ABotLyingOnTheGrillIsNeitherCookedNorBurnt) {
    Level level(GrillLevel({{"_cookTime", 0.4}, {"_canKillPlayer", true}}, true));
    level.Begin();
    level.Frames(90);
    EXPECT_FALSE(Grill().IsCooking());
    EXPECT_EQ(Grill().Player(), nullptr);
    EXPECT_FLOAT_EQ(Grill().CookLerp(), 0);
    EXPECT_FALSE(level.Sausage("Bot")->IsDead());
    EXPECT_FALSE(Part("Gauge")->activeSelf());
}
