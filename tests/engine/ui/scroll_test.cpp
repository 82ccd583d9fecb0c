// ScrollRect: dragging moves the content, clamped movement stops at the bounds, elastic
// movement springs back, and inertia carries a flick on while it slows down.
#include "UiTestScene.h"

using namespace uitest;

namespace {
// The tests drive a ScrollRect with synthetic pointer frames and read back the content's position,
// velocity and clip. Make builds the canvas, event system, viewport and content, and returns the
// scroll and content pointers held here. Drag then presses and moves the pointer. Positions passed
// to Drag are screen pixels while anchoredPosition is in canvas units, two to a pixel, so 100 px
// of finger travel should move the content by 200.
struct ScrollScene {
    ScrollRect* scroll;
    RectTransform* content;
};
}  // namespace

class Scroll : public UiTest {
protected:
    // A 800x800 viewport (400 px at the screen centre) with a 800x2000 column of content.
    ScrollScene Make(MovementType type) {
        RectTransform* canvas = MakeCanvas();
        MakeEventSystem();
        ui::Image* view = Panel("View", canvas, {0, 0}, {800, 800});
        auto* scroll = view->gameObject().AddComponent<ScrollRect>();
        // Anchors and pivot sit on the viewport's top edge, so anchoredPosition.y is 0 at the top
        // and grows as the content is pushed up. The zero width delta makes the content as wide as
        // the view.
        RectTransform* content = CreateUiObject("Content", &view->rectTransform()->transform(), {0, 1},
                                                {1, 1}, {0, 0}, {0, 2000}, {0.5f, 1});
        content->gameObject().AddComponent<ui::Image>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(type);
        return {scroll, content};
    }
    // Takes steps + 1 frames: one for the press, then evenly spaced moves, the last landing
    // exactly on `to`. The pointer stays down, so the caller must send Up before starting another
    // drag.
    void Drag(Vec2 from, Vec2 to, int steps) {
        Frame({Down(from)});
        for (int i = 1; i <= steps; ++i) Frame({Move(from + (to - from) * (float(i) / float(steps)))});
    }
};

TEST_F(Scroll, ClampedStopsAtTheBoundsAndDragsOneToOne) {
    auto s = Make(MovementType::Clamped);
    // Without inertia the release adds no movement, so the second drag starts from exactly 1200.
    s.scroll->SetInertia(false);
    Drag({270, 400}, {270, 500}, 4);  // 100 px up = 200 units
    EXPECT_NEAR(s.content->anchoredPosition().y, 200, 0.5f);
    // The pointer is now 800 px above the press, which asks for 1600 units; the clamp leaves 1200.
    Frame({Move({270, 1200})});
    EXPECT_NEAR(s.content->anchoredPosition().y, 1200, 0.5f) << "at most content 2000 - view 800";
    Frame({Up({270, 1200})});
    Drag({270, 650}, {270, 0}, 5);  // 1300 units down from 1200
    EXPECT_NEAR(s.content->anchoredPosition().y, 0, 0.5f) << "never below the top";
    Frame({Up({270, 0})});
    EXPECT_NEAR(s.scroll->normalizedPosition().y, 1, 1e-3f) << "at the top";
}

TEST_F(Scroll, ElasticOverscrollGivesWayThenSpringsBack) {
    auto s = Make(MovementType::Elastic);
    Drag({270, 600}, {270, 400}, 4);  // pull the top down by 400 units
    float stretched = s.content->anchoredPosition().y;
    EXPECT_LT(stretched, -20) << "the content follows past its bounds";
    EXPECT_GT(stretched, -400) << "but less than the finger";
    Frame({Up({270, 400})});
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(s.content->anchoredPosition().y, 0, 0.5f) << "back at the top after a second";
}

TEST_F(Scroll, InertiaCarriesAFlickOnAndDecays) {
    auto s = Make(MovementType::Unrestricted);
    Drag({270, 300}, {270, 500}, 10);  // 20 px a frame: 2400 units/s
    Frame({Up({270, 500})});
    float released = s.content->anchoredPosition().y;
    float v0 = s.scroll->velocity().y;
    EXPECT_GT(v0, 1000);
    std::vector<float> speeds;
    for (int i = 0; i < 30; ++i) {
        Frame();
        speeds.push_back(s.scroll->velocity().y);
    }
    EXPECT_GT(s.content->anchoredPosition().y, released + 200) << "keeps going after the finger left";
    for (std::size_t i = 1; i < speeds.size(); ++i)
        EXPECT_LT(speeds[i], speeds[i - 1]) << "slows every frame";
    // decelerationRate 0.135: after half a second about sqrt(0.135) of the speed is left.
    EXPECT_NEAR(speeds.back() / v0, std::sqrt(0.135f), 0.03f);
    // Decay alone would still leave about 0.000005 units/s after these ten seconds, so the exact
    // zero below needs the scroll to cut a tiny speed off.
    for (int i = 0; i < 600 && s.scroll->velocity().y != 0; ++i) Frame();
    EXPECT_EQ(s.scroll->velocity().y, 0) << "comes to rest";
}

TEST_F(Scroll, ViewportClipsDrawingAndPointerHits) {
    auto s = Make(MovementType::Clamped);
    // The viewport's top is at 680 px, so the item's centre lies at 680 - 500 = 180 and it spans
    // 130 to 230 px.
    ui::Image* item = Panel("Item", s.content, {0, 0}, {200, 200});  // 1000 units down: below the viewport
    UiSystem& ui = *UiSystem::Current();
    Rect itemOnScreen = item->rectTransform()->WorldRect();
    EXPECT_LT(itemOnScreen.yMax(), 280) << "below the 400 px viewport (280..680)";
    EXPECT_GT(itemOnScreen.y, 0) << "but on screen";
    EXPECT_TRUE(ui.RaycastAll(itemOnScreen.center()).empty())
        << "content outside the viewport takes no pointer";
    EXPECT_FALSE(ui.RaycastAll({270, 300}).empty()) << "content inside it does";
    UiDrawList list = Paint();
    int clips = 0;
    for (auto& c : list.commands())
        if (c.kind == UiCommand::Kind::PushClip) {
            ++clips;
            EXPECT_NEAR(c.rect.y, 280, 0.5f);
            EXPECT_NEAR(c.rect.height, 400, 0.5f);
        }
    // One clip for the whole list: the viewport pushes it, and neither the content nor the item
    // adds its own.
    EXPECT_EQ(clips, 1);
}
