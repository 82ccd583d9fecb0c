// RectTransform layout: anchors, pivots and stretching under parents, the canvas scaler at
// several screen sizes, world corners in screen pixels, and moves through the Transform.
#include "UiTestScene.h"

using namespace uitest;

namespace {
void ExpectRect(const Rect& r, float x, float y, float w, float h, const char* what) {
    EXPECT_NEAR(r.x, x, 0.01f) << what;
    EXPECT_NEAR(r.y, y, 0.01f) << what;
    EXPECT_NEAR(r.width, w, 0.01f) << what;
    EXPECT_NEAR(r.height, h, 0.01f) << what;
}
}  // namespace

using RectLayout = UiTest;

TEST_F(RectLayout, CanvasScaleFollowsScreenSizeAndMatch) {
    struct Case {
        int w, h;
        float match, scale;
    } cases[] = {
        {540, 960, 0.5f, 0.5f},      {1080, 1920, 0.5f, 1.0f},
        {720, 1280, 0.0f, 2.0f / 3}, {960, 960, 0.0f, 960.0f / 1080},
        {960, 960, 1.0f, 0.5f},      {960, 960, 0.5f, std::sqrt((960.0f / 1080) * 0.5f)},  // geometric blend
    };
    RectTransform* canvas = MakeCanvas();
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        canvas->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(c.match);
        UiSystem::Current()->Layout();
        float s = canvas->GetComponent<Canvas>()->scaleFactor();
        EXPECT_NEAR(s, c.scale, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
        Rect world = canvas->WorldRect();
        ExpectRect(world, 0, 0, float(c.w), float(c.h), "root canvas covers the screen");
        ExpectRect(canvas->rect(), -c.w / s / 2, -c.h / s / 2, c.w / s, c.h / s,
                   "canvas rect in canvas units");
    }
}

TEST_F(RectLayout, AnchorsPivotsAndStretchUnderParents) {
    RectTransform* canvas = MakeCanvas();  // 540x960: 1080x1920 units, half a pixel each
    // A panel stretched over the canvas with 48-unit safe margins.
    RectTransform* safe = CreateUiObject("Safe", &canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    safe->SetOffsetMin({48, 48});
    safe->SetOffsetMax({-48, -48});
    // Top-right corner button, pivot at its top right.
    RectTransform* coin =
        CreateUiObject("Coins", &safe->transform(), {1, 1}, {1, 1}, {0, 0}, {300, 132}, {1, 1});
    // A bar stretched horizontally along the bottom, 40 units in from each side.
    RectTransform* bar =
        CreateUiObject("Bar", &safe->transform(), {0, 0}, {1, 0}, {0, 100}, {-80, 60}, {0.5f, 0});
    // A child of the coin pill, centred with an offset.
    RectTransform* icon =
        CreateUiObject("Icon", &coin->transform(), {0, 0.5f}, {0, 0.5f}, {66, 0}, {100, 100});
    UiSystem::Current()->Layout();

    ExpectRect(safe->rect(), -492, -912, 984, 1824, "safe area");
    ExpectRect(coin->rect(), -300, -132, 300, 132, "coin pill local rect (pivot top right)");
    // Screen pixels: the safe area's top right is (540-24, 960-24).
    ExpectRect(coin->WorldRect(), 516 - 150, 936 - 66, 150, 66, "coin pill on screen");
    ExpectRect(bar->WorldRect(), 24 + 20, 24 + 50, 540 - 48 - 40, 30, "bottom bar on screen");
    ExpectRect(icon->WorldRect(), 366 + 33 - 25, 903 - 25, 50, 50, "icon on screen");
    // The Transform holds the pivot's position, so world positions are screen pixels.
    EXPECT_NEAR(coin->transform().position().x, 516, 0.01f);
    EXPECT_NEAR(coin->transform().position().y, 936, 0.01f);

    // Resizing the parent keeps anchors: the pill stays in the corner, the bar stretches.
    Screen::SetSize(1080, 1920);
    UiSystem::Current()->Layout();
    ExpectRect(coin->WorldRect(), 1032 - 300, 1872 - 132, 300, 132, "coin pill at full size");
    ExpectRect(bar->WorldRect(), 48 + 40, 48 + 100, 1080 - 96 - 80, 60, "bar at full size");
}

TEST_F(RectLayout, SizeHelpersAndMovesThroughTheTransform) {
    RectTransform* canvas = MakeCanvas();
    RectTransform* panel =
        CreateUiObject("Panel", &canvas->transform(), {0.25f, 0}, {0.75f, 1}, {0, 0}, {0, 0});
    UiSystem::Current()->Layout();
    EXPECT_NEAR(panel->rect().width, 540, 0.01f);
    panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_NEAR(panel->rect().width, 300, 0.01f);
    EXPECT_NEAR(panel->sizeDelta().x, -240, 0.01f);
    panel->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 100, 200);
    ExpectRect(panel->WorldRect(), 270 - 75, 960 - 50 - 100, 150, 100, "inset from the top edge");

    // Code that moves the Transform (a coin flying to the counter) moves the rectangle.
    Vec3 before = panel->transform().position();
    panel->transform().SetPosition(before + Vec3(20, -10, 0));
    UiSystem::Current()->Layout();
    EXPECT_NEAR(panel->anchoredPosition().x, 40, 0.01f) << "20 px is 40 canvas units at half scale";
    EXPECT_NEAR(panel->WorldRect().x, 270 - 75 + 20, 0.01f);
    // And the anchored position moves the Transform.
    panel->SetAnchoredPosition({0, 0});
    EXPECT_NEAR(panel->transform().position().x, 270, 0.01f);
}

TEST_F(RectLayout, AChildHiddenWhileItsParentChangedTakesItsPlaceWhenShown) {
    RectTransform* canvas = MakeCanvas();  // 540x960: half a pixel per unit
    RectTransform* panel = CreateUiObject("Panel", &canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    RectTransform* corner =
        CreateUiObject("Corner", &panel->transform(), {1, 1}, {1, 1}, {0, 0}, {100, 100}, {1, 1});
    UiSystem::Current()->Layout();
    ExpectRect(corner->WorldRect(), 490, 910, 50, 50, "at the screen's top right");

    // The layout pass leaves hidden objects alone; the panel shrinks meanwhile.
    panel->gameObject().SetActive(false);
    panel->SetOffsetMax({-200, -100});
    UiSystem::Current()->Layout();
    panel->gameObject().SetActive(true);
    // Read before the next layout pass: already at the panel's new top right.
    ExpectRect(corner->WorldRect(), 390, 860, 50, 50, "at the shrunk panel's top right");
    UiSystem::Current()->Layout();
    ExpectRect(corner->WorldRect(), 390, 860, 50, 50, "and stays there");
}
