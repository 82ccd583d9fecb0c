// The slow-motion bubble: the sausage inside slows time to the bubble's scale (and the
// physics step with it), a finger lifted inside pops the bubble, and time comes back to
// the scale in force when slow motion began, over the bubble's easing time, even though
// the bubble is gone before the easing ends. Every way out of the level (teardown,
// victory, defeat, death) brings normal time back; a bot never slows the player's game.
#include "tests/game/player/SausageLevel.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "src/core/ServicesEvents.h"
#include "src/mechanics/time/TimeDilationObject.h"
#include "src/mechanics/time/TimeScaleKeeper.h"

using namespace sausage_test;

namespace {

// The template bubble (scale 0.3 over 0.5 s) around the fixture sausage's middle.
void AddBubble(engine::Json& doc, engine::Json overrides = nullptr) {
    doc["objects"].push_back(Instance("TimeBubble", "Bubble", {-1.6f, 0.6f, 0}, overrides));
}

TimeDilationObject* Bubble() {
    engine::GameObject* g = engine::GameObject::Find("Bubble");
    return g ? g->GetComponent<TimeDilationObject>() : nullptr;
}

constexpr float LEVEL_SCALE = 1.8f;  // what the sausage sets at Init
constexpr float LEVEL_STEP = 0.02f;

}  // namespace

TEST(TimeDilation, InsideTimeSlowsAndAfterThePopItComesBackOverTheEasingTimeWithoutTheBubble) {
    Level level([](engine::Json& doc) { AddBubble(doc); });
    level.Begin();
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), LEVEL_SCALE);
    ASSERT_TRUE(level.RunUntil([] { return engine::Time::timeScale() == 0.3f; }, 60)) << "eased to the bubble's scale";
    EXPECT_NEAR(engine::Time::fixedDeltaTime(), LEVEL_STEP * 0.3f, 1e-6f);
    EXPECT_FLOAT_EQ(Bubble()->DefaultTimeScale(), LEVEL_SCALE) << "captured when slow motion began";
    level.Frames(120);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f) << "stays slow while the sausage is inside";

    // The swipe out: the release pops the bubble.
    PlayerController& s = *level.Sausage();
    Vec2 at = level.Pixel(s.Position());
    level.Swipe(at, at + Vec2(200, 250));
    level.Frame();
    EXPECT_TRUE(!Bubble() || Bubble()->Dying());
    // Half-way through the 0.5 s ease the scale is between the two.
    level.Frames(14);
    EXPECT_GT(engine::Time::timeScale(), 0.3f);
    EXPECT_LT(engine::Time::timeScale(), LEVEL_SCALE);
    ASSERT_TRUE(level.RunUntil([] { return !Bubble(); }, 60)) << "the popped bubble shrinks away";
    EXPECT_LT(engine::Time::timeScale(), LEVEL_SCALE) << "gone before the ease is over";
    level.Frames(20);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), LEVEL_SCALE);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), LEVEL_STEP);
}

TEST(TimeDilation, EveryWayOutOfTheLevelBringsNormalTimeBack) {
    enum class Way { TornDown, Victory, Defeat, Killed };
    for (Way way : {Way::TornDown, Way::Victory, Way::Defeat, Way::Killed}) {
        SCOPED_TRACE(int(way));
        Level level([](engine::Json& doc) { AddBubble(doc, {{"", {{"components", {{"TimeDilationObject", {{"ignoreInput", true}}}}}}}}); });
        level.Begin();
        ASSERT_TRUE(level.RunUntil([] { return engine::Time::timeScale() == 0.3f; }, 60));
        switch (way) {
            case Way::TornDown: ServicesEvents::DeInit(); break;
            case Way::Victory: ServicesEvents::Victory(false); break;
            case Way::Defeat: ServicesEvents::Defeat(); break;
            case Way::Killed: level.Sausage()->KillPlayer(Vec3(0), nullptr, false); break;
        }
        if (way == Way::TornDown) {
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), LEVEL_SCALE) << "at once";
        } else {
            ASSERT_TRUE(level.RunUntil([] { return engine::Time::timeScale() == LEVEL_SCALE; }, 90));
        }
        EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), LEVEL_STEP);
        // The sausage is still inside, alive in two cases: time stays normal all the same.
        level.Frames(60);
        if (way == Way::TornDown || way == Way::Killed) {
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), LEVEL_SCALE);
        }
    }
}

TEST(TimeDilation, OnlyTheInitialisedPlayerSlowsTimeAndALiftedFingerIsIgnoredWhenTheBubbleSaysSo) {
    // A bot lying in the bubble, the player far away.
    Level level([](engine::Json& doc) {
        AddBubble(doc, {{"", {{"components", {{"TimeDilationObject", {{"ignoreInput", true}}}}}}}});
        engine::Json bot = Instance("Sausage", "Bot", {-1.2f, 0.5f, 0});
        bot["overrides"] = {{"", {{"components", {{"PlayerController", {{"_isBot", true}}}}}}}};
        SausageAt({5, 0.5f, 0})(doc);
        doc["objects"].push_back(bot);
    });
    level.Frames(30);  // before Init: the level has not started
    EXPECT_EQ(TimeScaleKeeper::Existing(), nullptr);
    level.Begin();
    level.Frames(60);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), LEVEL_SCALE) << "a bot does not slow the game";
    EXPECT_FALSE(Bubble()->Active());

    // The player comes in (moved there), lifts a finger: the bubble stays.
    PlayerController& s = *level.Sausage();
    for (auto* rb : s.Rigidbodies()) rb->SetPosition(rb->position() + Vec3(-6.2f, 1.5f, 0));
    ASSERT_TRUE(level.RunUntil([] { return engine::Time::timeScale() == 0.3f; }, 60));
    Vec2 at = level.Pixel(s.Position());
    level.Swipe(at, at + Vec2(5, 5));  // a tap
    level.Frames(5);
    ASSERT_NE(Bubble(), nullptr);
    EXPECT_FALSE(Bubble()->Dying());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
}

// The size listener follows the player (never a bot) once it is initialised.
TEST(SizeListener, FiresTheEventOfEachSizeThePlayerChangesTo) {
    Level level([](engine::Json& doc) {
        engine::Json bot = Instance("Sausage", "Bot", {5, 0.5f, 0});
        bot["overrides"] = {{"", {{"components", {{"PlayerController", {{"_isBot", true}}}}}}}};
        doc["objects"].push_back(bot);
        doc["objects"].push_back({{"name", "Small Door"}, {"components", {{{"type", "RotateObject"}, {"_rotationPerS", 100000}}}}});
        doc["objects"].push_back(
            {{"name", "Listener"},
             {"components",
              {{{"type", "OnSizeChangedObject"},
                {"OnReduseSize", {{{"target", "Small Door"}, {"component", "RotateObject"}, {"method", "Rotate"}, {"arg", 90}}}},
                {"OnDefaultSize", {{{"target", "Small Door"}, {"component", "RotateObject"}, {"method", "Rotate"}, {"arg", -90}}}}}}}});
    });
    level.Frame();
    level.Sausage("Bot")->Init();  // a bot first: not followed
    level.Begin();
    auto angle = [] {
        engine::Quat q = engine::GameObject::Find("Small Door")->transform().localRotation();
        return glm::degrees(2 * std::atan2(q.z, q.w));
    };
    level.Sausage("Bot")->ApplySize(SizeType::Reduce, true, true);
    level.Frames(3);
    EXPECT_NEAR(angle(), 0, 0.01f) << "a bot's size changes nothing";
    level.Sausage()->ApplySize(SizeType::Reduce, true, true);
    level.Frames(3);
    EXPECT_NEAR(angle(), 90, 0.01f);
    level.Sausage()->ApplySize(SizeType::Default, true, true);
    level.Frames(3);
    EXPECT_NEAR(angle(), 0, 0.01f);
}
