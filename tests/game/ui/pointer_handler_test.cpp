// Drag scrolling with inertia on a UI area, fed through Input and the event system as the
// platform feeds them: each drag raises its movement, the inertia after the drag follows
// the drag that just ended (not an earlier one) and dwindles, raised every frame.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiComponents.h"
#include "src/app/GameApp.h"
#include "src/ui/PointerHandler.h"

namespace {

using namespace engine;
using namespace engine::ui;

class PointerHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAllComponents();
        Screen::SetSize(540, 960);
        Input::Reset();
        world = std::make_unique<World>();
        world->CreateScene("pointer handler");
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<CanvasScaler>();
        canvas->AddComponent<Canvas>();
        RectTransform* area = CreateUiObject("Area", &canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        area->gameObject().AddComponent<ui::Image>();
        handler = area->gameObject().AddComponent<PointerHandler>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        handler->OnScrollEvent.Subscribe([this](Vec2 v) { raised.push_back(v); });
    }
    void TearDown() override { world.reset(); }
    void Frame(std::initializer_list<PointerEvent> events = {}) {
        Input::BeginFrame();
        for (const PointerEvent& e : events) Input::Feed(e);
        world->Frame(1.0 / 60.0);
    }
    void Drag(Vec2 from, Vec2 step, int moves) {
        Frame({{PointerEvent::Kind::Down, 0, from}});
        for (int i = 1; i <= moves; ++i) Frame({{PointerEvent::Kind::Move, 0, from + step * float(i)}});
        Frame({{PointerEvent::Kind::Up, 0, from + step * float(moves)}});
    }

    std::unique_ptr<World> world;
    PointerHandler* handler = nullptr;
    std::vector<Vec2> raised;
};

TEST_F(PointerHandlerTest, InertiaFollowsTheLatestDragAndDwindlesEveryFrame) {
    Frame();
    raised.clear();
    Frame();
    EXPECT_EQ(raised.size(), 1u) << "raised every frame, even with nobody dragging";
    EXPECT_EQ(raised.back(), Vec2(0, 0));

    Drag({100, 400}, {30, 0}, 6);  // to the right
    ASSERT_FALSE(raised.empty());
    // Then straight up, starting left of where the first drag ended: measured against that
    // old end the direction would point right.
    Drag({50, 300}, {0, 30}, 6);
    raised.clear();
    Frame();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_GT(handler->Velocity().y, 1.0f) << "the latest drag's direction";
    EXPECT_NEAR(handler->Velocity().x, 0.0f, 1e-3f) << "not towards the first drag's end";
    EXPECT_GT(raised.back().y, 1.0f);
    float first = raised.back().y;
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(raised.size(), 61u);
    EXPECT_GT(raised.back().y, 0.0f);
    EXPECT_LT(raised.back().y, first) << "the inertia dwindles";
}

}  // namespace
