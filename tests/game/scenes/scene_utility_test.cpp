// Small scene helpers: the delayed-click button, animation offsets, the slow-motion toggle
// and the clip replayed at each showing.
#include <gtest/gtest.h>

#include "tests/game/TestSupport.h"
#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/data/SceneFile.h"
#include "src/app/GameApp.h"
#include "src/player/sausage/PlayerController.h"
#include "src/scene/AnimationOffset.h"
#include "src/scene/CameraBlur.h"
#include "src/core/ServicesEvents.h"
#include "engine/render/Camera.h"
#include "src/scene/KButton.h"
#include "src/scene/SlowmoToggler.h"

using Tavro::UI::Components::KButton;

namespace {

// Shared by the tests below. Component types are registered before anything is loaded, because the
// scene documents name them by string.
struct SceneWorld {
    SceneWorld() {
        RegisterAllComponents();
        scene = world.CreateScene("Utilities");
        world.SetActiveScene(scene);
    }
    /// Loads objects from a scene document.
    void Load(const engine::Json& objects) {
        // The batch spans the whole document, and the frame after it lets the new components run
        // once before a test looks at them.
        world.BeginBatch();
        engine::SceneFile::LoadJson(world, *scene, {{"objects", objects}}, "scenes/Utilities.json");
        world.EndBatch();
        world.Frame(1.0 / 60);
    }
    void Seconds(double s) {
        // The small tolerance keeps rounding in the summed time from adding a frame: 0.1 s gives 6
        // frames and 1 s gives 60.
        for (double t = 0; t < s - 1e-9; t += 1.0 / 60) world.Frame(1.0 / 60);
    }
    engine::World world;
    testing_support::TempDataDir data;
    engine::Scene* scene = nullptr;
};

engine::Json ButtonObject(float delay) {
    // A list with a single object in it, the form that Load expects.
    return {{{"name", "Button"},
             {"components", {{{"type", "RectTransform"}}, {{"type", "KButton"}, {"ClickDelayInS", delay}}}}}};
}

}  // namespace

TEST(KButton, ADelayedClickActsOnceAfterItsDelay) {
    struct Case {
        const char* what;
        float delay;
        int taps;
        int atOnce, later;  // clicks delivered at the taps, and after the delay
    } cases[] = {
        {"no delay: every tap clicks at once", 0, 3, 3, 3},
        {"0.5 s: three quick taps, one click, late", 0.5f, 3, 0, 1},
    };
    for (const Case& c : cases) {
        SceneWorld w;
        w.Load(ButtonObject(c.delay));
        auto* button = engine::GameObject::Find("Button")->GetComponent<KButton>();
        int clicks = 0;
        button->onClick().AddListener([&] { ++clicks; });
        // Three taps with 0.1 s after each end at 0.3 s, still inside the 0.5 s delay, so the
        // first check must find no delayed click.
        for (int i = 0; i < c.taps; ++i) {
            button->Press();
            w.Seconds(0.1);
        }
        EXPECT_EQ(clicks, c.atOnce) << c.what;
        // This brings the total to 0.9 s. Even a delay counted from the last tap, at 0.2 s, would
        // have run out at 0.7 s, so further clicks would show up here.
        w.Seconds(0.6);
        EXPECT_EQ(clicks, c.later) << c.what;
    }
}

TEST(KButton, SwitchingOffDropsAPendingClick) {
    SceneWorld w;
    w.Load(ButtonObject(0.5f));
    engine::GameObject* g = engine::GameObject::Find("Button");
    auto* button = g->GetComponent<KButton>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    button->Press();
    EXPECT_TRUE(button->Pending());
    // The pending click must go at the moment of switching off; no frame runs before the check.
    g->SetActive(false);
    EXPECT_FALSE(button->Pending());
    g->SetActive(true);
    // Twice the delay, so a click that merely paused while the button was off would be caught.
    w.Seconds(1);
    EXPECT_EQ(clicks, 0);
    button->Press();  // and it clicks again afterwards
    w.Seconds(0.6);
    EXPECT_EQ(clicks, 1);
}

TEST(AnimationOffset, PicksTheAuthoredOffsetElseARandomOneElseNone) {
    // The first argument is the authored offset, and a negative one means none was given. Then a
    // second argument of 0 gives no offset, and otherwise the third, the random value, is used.
    EXPECT_FLOAT_EQ(AnimationOffset::Choose(0.3f, 1, 0.9f), 0.3f);
    EXPECT_FLOAT_EQ(AnimationOffset::Choose(-1, 0, 0.9f), 0);
    EXPECT_FLOAT_EQ(AnimationOffset::Choose(-1, 1, 0.9f), 0.9f);
    // In a scene: a looping clip is moved on by that share of its length.
    SceneWorld w;
    w.Load({{{"name", "Star"},
             {"components",
              {{{"type", "Animation"}, {"clip", "animations/onlooker/DudeIdle.json"}, {"playAutomatically", true}},
               {{"type", "AnimationOffset"}, {"_customOffset", 0.3}}}}}});
    auto* animation = engine::GameObject::Find("Star")->GetComponent<engine::Animation>();
    ASSERT_TRUE(animation->isPlaying());
    const float length = animation->GetClip(animation->playingClip())->length;
    // The lower bound allows for float rounding. The upper one leaves 0.05 s for the frame that
    // Load has already played, about 0.017 s.
    EXPECT_GE(animation->time(), 0.3f * length - 1e-4f);
    EXPECT_LE(animation->time(), 0.3f * length + 0.05f);
}

TEST(SlowmoToggler, SlowsDownAndGivesBackTheLevelsPace) {
    SceneWorld w;
    w.Load({{{"name", "Slowmo"}, {"components", {{{"type", "SlowmoToggler"}}}}}});
    auto* toggler = engine::GameObject::Find("Slowmo")->GetComponent<SlowmoToggler>();
    // The level's pace is set first, so that the test can tell restoring it from resetting the
    // scale to normal.
    engine::Time::SetTimeScale(PlayerController::LEVEL_TIME_SCALE);
    toggler->Slowmo(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), SlowmoToggler::SLOW_TIME_SCALE);
    toggler->Slowmo(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), PlayerController::LEVEL_TIME_SCALE);  // not 1
}

TEST(PlayAnimationWhenEnabled, EachShowingPlaysTheClipFromItsStart) {
    SceneWorld w;
    w.Load({{{"name", "Pop"},
             {"components",
              {{{"type", "Animation"}, {"clip", "animations/onlooker/DudeIdle.json"}, {"playAutomatically", false}},
               {{"type", "PlayAnimationWhenEnabled"}}}}}});
    engine::GameObject* g = engine::GameObject::Find("Pop");
    auto* animation = g->GetComponent<engine::Animation>();
    // The clip has playAutomatically off, so it can only have been started by
    // PlayAnimationWhenEnabled.
    EXPECT_TRUE(animation->isPlaying());
    w.Seconds(1);
    // Shows that the clip has moved on; otherwise the small time after the second showing would
    // prove nothing.
    EXPECT_GT(animation->time(), 0.9f);
    g->SetActive(false);
    g->SetActive(true);
    // No frame has run since SetActive(true), so the rewind happens on enabling and not in a later
    // update.
    EXPECT_LT(animation->time(), 0.05f);
    EXPECT_TRUE(animation->isPlaying());
}

TEST(CameraBlur, BlursTheLevelFromItsVictoryToTheNextLevel) {
    SceneWorld w;
    w.Load({{{"name", "Main Camera"},
             {"components",
              {{{"type", "Camera"}},
               {{"type", "CameraBlur"}, {"KernelSize", "Big"}, {"Iterations", 0}, {"Downsample", 2},
                {"_duringVictory", true}}}}}});
    auto* camera = engine::GameObject::Find("Main Camera")->GetComponent<engine::Camera>();
    w.Seconds(0.1);
    // The blur is tied to the victory, so having the component on the camera must not switch it
    // on.
    EXPECT_FALSE(camera->postBlur().on);
    ServicesEvents::Victory(false);
    w.Seconds(0.1);
    const engine::PostBlur& blur = camera->postBlur();
    EXPECT_TRUE(blur.on);
    // The kernel name "Big" in the scene document becomes size 6.
    EXPECT_EQ(blur.kernel, 6);
    EXPECT_EQ(blur.iterations, 0);  // zero iterations: the downsampled picture alone
    EXPECT_EQ(blur.downsample, 2);
    // The same event that a scene load raises when it leaves a level; here it ends the blur.
    ServicesEvents::DeInit();
    w.Seconds(0.1);
    EXPECT_FALSE(camera->postBlur().on);
}
