// Tweens: easing shapes, exact end values, time modes, and ending with their owner.
#include <gtest/gtest.h>

#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Does nothing itself. It serves as the owner whose lifetime a tween is tied to.
class Host : public Component {};

// Owner and target sit on separate objects, so a test can destroy either one and still look at the
// other.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene* s = world.CreateScene("t");
        owner = world.CreateObject("Owner", s)->AddComponent<Host>();
        target = &world.CreateObject("Target", s)->transform();
    }
    // Runs n frames of 1/60 s of real time each; how much game time that makes depends on the time
    // scale.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0 / 60);
    }
    World world;
    Host* owner = nullptr;
    Transform* target = nullptr;
};

TEST(EasingTest, ShapesHaveTheirKnownValues) {
    // The last two rows show that t is clamped to 0..1 first: 2 counts as 1 and -1 as 0.
    // InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::OutElastic, 0, 0},
        {Ease::OutElastic, 1, 1},
        {Ease::OutBack, 1, 1},
        {Ease::InBack, 2, 1},
        {Ease::InBack, -1, 0},
    };
    for (auto [ease, t, expected] : cases)
        EXPECT_NEAR(Evaluate(ease, t), expected, 1e-5f) << int(ease) << " at " << t;
    // Only the input is clamped. The result may leave 0..1, and whatever uses it has to allow for
    // that.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1) << "back overshoots its end";
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0) << "and pulls back before the start";
}

TEST_F(TweenTest, ElasticTweenOvershootsThenEndsExactlyOnItsValue) {
    int completed = 0;
    float highest = 0;
    TweenHandle h = Tween::LocalPosition(*owner, *target, {0, 0, 0}, {0, 2, 0}, 1.0f,
                                         {.ease = Ease::OutElastic, .onComplete = [&] { ++completed; }});
    EXPECT_FLOAT_EQ(target->localPosition().y, 0) << "the start value is written at once";
    // 59 frames stop just short of the one second, so the tween must still be running afterwards.
    for (int i = 0; i < 59; ++i) {
        world.Frame(1.0 / 60);
        highest = std::max(highest, target->localPosition().y);
    }
    EXPECT_GT(highest, 2.1f) << "elastic overshoots on the way";
    EXPECT_NE(target->localPosition().y, 2.0f) << "not finished yet";
    EXPECT_EQ(completed, 0);
    // Two frames and not one, so that rounding in the sum of the 1/60 steps cannot leave the tween
    // just before its end.
    Frames(2);
    EXPECT_EQ(target->localPosition().y, 2.0f) << "exactly the end value";
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.IsRunning());
    // More frames after the end must not call onComplete a second time.
    Frames(5);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, UnscaledTweenRunsWhileTimeStandsStill) {
    Transform* other = &world.CreateObject("Other", target->gameObject().scene())->transform();
    Tween::LocalScale(*owner, *target, {1, 1, 1}, {3, 3, 3}, 0.5f, {.unscaled = true});
    Tween::LocalScale(*owner, *other, {1, 1, 1}, {3, 3, 3}, 0.5f);
    Time::SetTimeScale(0);
    Frames(15);  // a quarter of a second
    // 0.25 s is half of the duration, and half way from 1 to 3 is 2.
    EXPECT_NEAR(target->localScale().x, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(other->localScale().x, 1) << "a game-time tween waits for the game";
}

TEST_F(TweenTest, EndsWithoutCompletingWhenItsOwnerIsDestroyedOrItIsCancelled) {
    bool completed = false;
    // This overload takes no start value: the tween begins where the target stands, so half a
    // second brings x from 0 to about 5.
    TweenHandle h =
        Tween::LocalPosition(*owner, *target, {10, 0, 0}, 1.0f, {.onComplete = [&] { completed = true; }});
    Frames(30);
    float x = target->localPosition().x;
    EXPECT_NEAR(x, 5, 0.1f);
    Object::Destroy(&owner->gameObject());
    // Long enough to have reached 10 and called onComplete, had the tween outlived its owner.
    Frames(60);
    EXPECT_FLOAT_EQ(target->localPosition().x, x) << "the tween stopped with its owner";
    EXPECT_FALSE(completed);
    EXPECT_FALSE(h.IsRunning());

    // The first owner is gone, so the remaining tweens need a new one.
    Host* second = world.CreateObject("Second", target->gameObject().scene())->AddComponent<Host>();
    TweenHandle rot = Tween::LocalEulerAngles(*second, *target, {0, 0, 0}, {0, 360, 0}, 1.0f,
                                              {.onComplete = [&] { completed = true; }});
    Frames(15);
    rot.Cancel();
    Quat at = target->localRotation();
    Frames(60);
    EXPECT_EQ(target->localRotation(), at) << "a cancelled tween stays where it was";
    EXPECT_FALSE(completed);

    Tween::LocalScale(*second, *target, {2, 2, 2}, 1.0f, {.onComplete = [&] { completed = true; }});
    Frames(10);
    // This time the owner lives on and the target goes. The tween must notice that, or it would
    // write to a destroyed transform, and `target` may not be used from here on.
    Object::Destroy(&target->gameObject());
    Frames(60);  // the moved object is gone: the tween ends quietly
    EXPECT_FALSE(completed);
}

}  // namespace
