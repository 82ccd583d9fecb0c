// The HUD widgets that later mechanics instance from their templates, in a small world:
// the power bar (sliding parts, reset, cull-down arithmetic, fades on real time, following
// the sausage unturned), a star's fade-out along its curve and a star socket's delayed
// appearance.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/data/SceneFile.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "src/app/GameApp.h"
#include "src/ui/PowerBar.h"
#include "src/ui/StarController.h"
#include "src/ui/StarElement.h"
#include "tests/game/TestSupport.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::ui::RectTransform;

// Instances widget templates in a fresh world and steps it by hand in frames of 1/60 s, so a
// duration becomes a frame count: 0.1 s is 6 frames, 0.3 s is 18, 0.5 s is 30. A test makes its
// widget with Make, reaches inside it by path with Part, calls the widget, then runs Frames and
// reads transforms, colours or alpha back. The power bar tests add a camera and a target to
// follow. Screen size and time scale are global, so SetUp sets the one and TearDown restores the
// other.
class WidgetWorld : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAllComponents();
        engine::Screen::SetSize(540, 960);
        world = std::make_unique<engine::World>();
        world->CreateScene("widgets");
    }
    void TearDown() override {
        world.reset();
        // The scale outlives the world: without this a test that set it to 0 would leave the next
        // one frozen.
        engine::Time::SetTimeScale(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Frame(1.0 / 60.0);
    }
    engine::GameObject* Make(const char* path, Vec3 at = {0, 0, 0}) {
        engine::GameObject* g = engine::Instantiate(engine::Template{path}, at, engine::Quat(1, 0, 0, 0));
        EXPECT_NE(g, nullptr) << path;
        return g;
    }
    template <class T>
    static T& Part(engine::GameObject& root, const char* path) {
        engine::Transform* t = root.transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return *t->gameObject().GetComponent<T>();
    }

    testing_support::TempDataDir data;
    std::unique_ptr<engine::World> world;
};

class PowerBarTest : public WidgetWorld {
protected:
    void SetUp() override {
        WidgetWorld::SetUp();
        engine::GameObject* cam = engine::GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(8);
        sausage = engine::GameObject::Create("Sausage");
        head = engine::GameObject::Create("Head");
        head->transform().SetParent(&sausage->transform(), false);
        head->transform().SetLocalPosition({1, 2, 0});
        // The bar starts 1.5 above the head, (1, 3.5, 0) against (1, 2, 0), and that gap is what
        // it must keep while it follows.
        root = Make("templates/ui/PowerBar.json", {1, 3.5f, 0});
        bar = root->GetComponent<PowerBar>();
        bar->SetLockTo(&head->transform());
        power = &Part<RectTransform>(*root, "Canvas/Bar/Clip/Power");
        cull = &Part<RectTransform>(*root, "Canvas/Bar/Clip/CullDown");
        group = &Part<engine::ui::CanvasGroup>(*root, "Canvas");
        width = Part<RectTransform>(*root, "Canvas/Bar").rect().width;
    }

    engine::Camera* camera = nullptr;
    engine::GameObject *sausage = nullptr, *head = nullptr, *root = nullptr;
    PowerBar* bar = nullptr;
    RectTransform *power = nullptr, *cull = nullptr;
    engine::ui::CanvasGroup* group = nullptr;
    float width = 0;
};

TEST_F(PowerBarTest, FollowsTheSausageUnturnedWhereTheCameraSeesIt) {
    EXPECT_EQ(bar->Offset(), Vec3(0, 1.5f, 0));
    sausage->transform().SetPosition({2, -3, 0});
    // The head is the sausage's child, so the turn of 1.2 radians carries it from (3, -1) to about
    // (0.50, -1.34); the bar belongs 1.5 straight above that, at about (0.50, 0.16), not along the
    // turned axis.
    sausage->transform().SetRotation(engine::Quat(Vec3(0, 0, 1.2f)));  // the sausage spins
    Frames(1);
    Vec3 expected = head->transform().position() + Vec3(0, 1.5f, 0);
    EXPECT_LT(glm::length(root->transform().position() - expected), 1e-4f);
    EXPECT_GT(std::fabs(root->transform().rotation().w), 1 - 1e-6f) << "unturned";
    Vec3 screen = camera->WorldToScreenPoint(expected);
    Vec3 placed = Part<RectTransform>(*root, "Canvas/Bar").transform().position();
    EXPECT_NEAR(placed.x, screen.x, 0.01f);
    EXPECT_NEAR(placed.y, screen.y, 0.01f);
}

TEST_F(PowerBarTest, SetValueSlidesOnRealTimeAndAResetIsSnappedAwayByTheNextValue) {
    ASSERT_GT(width, 0);
    engine::Time::SetTimeScale(0);  // a power-up may freeze the game; the bar still moves
    bar->SetValue(0.5f);
    Frames(3);
    EXPECT_NEAR(power->anchoredPosition().x, 0.25f * width, 0.5f) << "halfway through 0.1 s";
    // Seven frames in all, one more than the slide's six, so rounding in the summed time cannot
    // leave it just short and the end can be compared exactly.
    Frames(4);
    EXPECT_FLOAT_EQ(power->anchoredPosition().x, 0.5f * width);
    bar->SetValue(1);
    Frames(7);
    EXPECT_FLOAT_EQ(power->anchoredPosition().x, width);
    bar->SetCullDown(0.25f);
    EXPECT_FLOAT_EQ(cull->anchoredPosition().x, -0.25f * width);

    bar->ShowBar = true;
    bar->Reset();
    Frames(9);  // half of the 0.3 s reset
    EXPECT_NEAR(power->anchoredPosition().x, 0.5f * width, 0.5f);
    EXPECT_NEAR(cull->anchoredPosition().x, -0.125f * width, 0.5f);
    bar->SetValue(0.6f);  // a new value while resetting: both parts jump to zero first
    EXPECT_FALSE(bar->Resetting());
    EXPECT_EQ(power->anchoredPosition(), Vec2(0, 0));
    EXPECT_EQ(cull->anchoredPosition(), Vec2(0, 0));
    // One frame of six covers a sixth of 0.6, so 0.1 of the width; going on from the reset's 0.5
    // would give about 0.52.
    Frames(1);
    EXPECT_NEAR(power->anchoredPosition().x, 0.1f * width, 0.5f) << "from zero, not from where the reset was";
    Frames(6);
    EXPECT_FLOAT_EQ(power->anchoredPosition().x, 0.6f * width);
    EXPECT_TRUE(bar->ShowBar) << "the cut-short reset did not hide the bar";

    bar->Reset();
    Frames(19);
    EXPECT_EQ(power->anchoredPosition(), Vec2(0, 0));
    EXPECT_FALSE(bar->ShowBar) << "a finished reset hides the bar";
}

// The part's offset is minus the value divided by its own x scale, in bar widths: 0.5 at scale 2
// gives -0.25, and 0.2 at scale -1 gives +0.2. A scale of 0 cannot be divided by and counts as 1,
// giving -0.5.
TEST_F(PowerBarTest, TheCullDownPartAllowsForItsOwnScale) {
    struct Case {
        float scale, value, x;
    };
    for (Case c : {Case{1, 0.5f, -0.5f}, Case{2, 0.5f, -0.25f}, Case{-1, 0.2f, 0.2f}, Case{0, 0.5f, -0.5f}}) {
        SCOPED_TRACE(c.scale);
        cull->transform().SetLocalScale({c.scale, 1, 1});
        bar->SetCullDown(c.value);
        EXPECT_TRUE(std::isfinite(cull->anchoredPosition().x));
        EXPECT_NEAR(cull->anchoredPosition().x, c.x * width, 1e-3f);
    }
}

TEST_F(PowerBarTest, ShowBarFadesTheBarInAndOutOnRealTime) {
    // At a tenth of the speed a fade on game time would be near 0.05 after the ten frames below,
    // far from the 0.5 expected.
    engine::Time::SetTimeScale(0.1f);
    Frames(2);
    EXPECT_EQ(group->alpha(), 0.0f) << "hidden until asked";
    bar->ShowBar = true;
    Frames(10);  // the watch sees the change after a frame, then 9 frames of the 0.3 s fade
    // One frame of the fade is 1/18, about 0.056, so the tolerance allows the change to be noticed
    // a frame earlier or later.
    EXPECT_NEAR(group->alpha(), 0.5f, 0.06f);
    Frames(10);
    EXPECT_EQ(group->alpha(), 1.0f);
    bar->ShowBar = false;
    Frames(22);
    EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(WidgetWorld, AStarSwellsAndShrinksAlongItsCurveAndHidesAtTheEnd) {
    engine::GameObject* stars = Make("templates/ui/Stars.json");
    StarElement& star = Part<StarElement>(*stars, "Star 1");
    engine::GameObject& shape = Part<engine::ui::Graphic>(*stars, "Star 1/Rim").gameObject();
    engine::GameObject& number = Part<engine::ui::Text>(*stars, "Star 1/Number").gameObject();
    ASSERT_TRUE(star.Active());
    // A straight curve makes the scale easy to work out: it falls from 2 to 0 over one second, so
    // it is 1 after 30 frames, whatever curve the template carries.
    star.SetCurve(engine::Curve::Linear(0, 0, 1, 1));
    star.SetActive(false);
    EXPECT_FLOAT_EQ(shape.transform().localScale().x, 2.0f) << "starts at twice its size";
    Frames(30);
    EXPECT_NEAR(shape.transform().localScale().x, 1.0f, 0.02f);
    EXPECT_NEAR(number.transform().localScale().y, 1.0f, 0.02f);
    // 58 frames are just short of the second and the next three pass it, so the shape must go off
    // between the two checks.
    Frames(28);
    EXPECT_TRUE(shape.activeSelf()) << "still fading";
    Frames(3);
    EXPECT_FALSE(shape.activeSelf());
    EXPECT_FALSE(number.activeSelf());
    star.SetActive(false);  // already off: no second fade
    Frames(1);
    EXPECT_FALSE(shape.activeSelf());

    star.SetActive(true);
    EXPECT_TRUE(shape.activeSelf());
    EXPECT_EQ(shape.transform().localScale().x, 1.0f);
    star.SetActive(false);
    Frames(10);
    star.SetActive(true);  // back on mid-fade: the fade stops
    // Ten frames of fade plus these sixty would be past its end, so a fade left running would have
    // hidden the shape by now.
    Frames(60);
    EXPECT_TRUE(shape.activeSelf());
    EXPECT_EQ(shape.transform().localScale().x, 1.0f);
    star.SetNumber(7);
    EXPECT_EQ(number.GetComponent<engine::ui::Text>()->text(), "7");

    star.SetActive(false);
    Frames(70);
    // The fade has to be over first, so that the star is really off; hiding and showing the parent
    // alone then lights it again.
    stars->SetActive(false);
    stars->SetActive(true);
    EXPECT_TRUE(star.Active()) << "every star is lit when the row is shown";
    EXPECT_TRUE(shape.activeSelf());
}

TEST_F(WidgetWorld, AStarSocketShowsEmptyThenItsStarAfterTheDelay) {
    engine::GameObject* slot = Make("templates/ui/StarSlot.json");
    StarController& star = *slot->GetComponent<StarController>();
    engine::GameObject& back = star.BackAnimator->gameObject();
    auto faceColour = [&] { return Part<engine::ui::Graphic>(*slot, "Star/Face").color(); };
    Frames(10);
    const engine::Color empty = faceColour();
    EXPECT_FALSE(back.activeSelf()) << "empty when created";

    star.SetStarActive(true, 0.5f);
    EXPECT_FALSE(back.activeSelf());
    // The delay of 0.5 s is 30 frames: 28 fall short of it and 31 are past it.
    Frames(28);
    EXPECT_FALSE(back.activeSelf()) << "waiting for its turn";
    Frames(3);
    EXPECT_TRUE(back.activeSelf());
    EXPECT_TRUE(star.BackAnimator->IsPlaying("BackAppear"));
    EXPECT_TRUE(star.StarAnimation->IsPlaying("StarAppear"));
    Frames(40);
    EXPECT_FALSE(star.StarAnimation->isPlaying()) << "played once";
    EXPECT_NE(faceColour(), empty);

    star.SetStarActive(false, 0);
    Frames(10);
    EXPECT_FALSE(back.activeSelf());
    EXPECT_EQ(faceColour(), empty);

    star.SetStarActive(true, 0.5f);
    star.SetStarActive(false, 0);  // taken back before its turn: the appearance is dropped
    // Twice the dropped delay, long enough for an appearance that was still waiting to show
    // itself.
    Frames(60);
    EXPECT_FALSE(back.activeSelf());
    EXPECT_FALSE(star.Pending());
    star.SetStarActive(true, 0);
    EXPECT_TRUE(back.activeSelf()) << "no delay: at once";
}

}  // namespace
