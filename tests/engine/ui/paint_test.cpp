// What the UI pass puts in the draw list: canvases by sorting order, children in
// hierarchy order, canvas-group alpha multiplied down the tree, pressed buttons sunk
// and darkened, disabled ones faded to 40 %, image types and the line renderer.
#include "UiTestScene.h"

#include "engine/render/SdlPlatform.h"

using namespace uitest;

namespace {
// The returned pointers point into the list's own commands, so the list must outlive them. Callers
// that loop over the result keep the list in a named variable, because a temporary from Paint()
// would be gone before the loop body ran.
std::vector<const UiCommand*> Shapes(const UiDrawList& list) {
    std::vector<const UiCommand*> out;
    for (auto& c : list.commands())
        if (c.kind == UiCommand::Kind::Shape) out.push_back(&c);
    return out;
}
}  // namespace

using Drawing = UiTest;

// The canvas with sorting order 10 is made before the one with order 0, so creation order alone
// would put red first. The four colours differ, which lets a colour stand for its panel in the
// checks.
TEST_F(Drawing, DrawOrderFollowsSortingOrderThenHierarchy) {
    RectTransform* top = MakeCanvas(0.5f, 10);
    Panel("Top", top, {0, 0}, {100, 100}, Color(1, 0, 0, 1));
    RectTransform* base = MakeCanvas(0.5f, 0);
    ui::Image* parent = Panel("Parent", base, {0, 0}, {400, 400}, Color(0, 1, 0, 1));
    Panel("Child A", parent->rectTransform(), {0, 0}, {100, 100}, Color(0, 0, 1, 1));
    ui::Image* b = Panel("Child B", parent->rectTransform(), {0, 0}, {100, 100}, Color(1, 1, 0, 1));
    // Paints afresh on each call and copies the colours out, since the commands die with the local
    // list when the lambda returns.
    auto order = [&] {
        std::vector<Color> out;
        UiDrawList list = Paint();
        for (auto* s : Shapes(list)) out.push_back(s->color);
        return out;
    };
    // Green parent, its blue and yellow children in the order they were made, then red from the
    // higher canvas.
    EXPECT_EQ(order(), (std::vector<Color>{Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(1, 1, 0, 1),
                                           Color(1, 0, 0, 1)}));
    // Child B becomes the first child, so yellow moves from index 2 to 1. Index 0 stays with the
    // parent, which draws before its children.
    b->transform().SetSiblingIndex(0);
    EXPECT_EQ(order()[1], Color(1, 1, 0, 1)) << "sibling order is draw order";
    b->gameObject().SetActive(false);
    EXPECT_EQ(order().size(), 3u) << "inactive objects draw nothing";
}

TEST_F(Drawing, CanvasGroupAlphaMultipliesDownTheTree) {
    RectTransform* canvas = MakeCanvas();
    ui::Image* outer = Panel("Outer", canvas, {0, 0}, {400, 400}, Color(1, 1, 1, 0.8f));
    outer->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    ui::Image* inner = Panel("Inner", outer->rectTransform(), {0, 0}, {200, 200});
    auto* innerGroup = inner->gameObject().AddComponent<CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    Panel("Leaf", inner->rectTransform(), {0, 0}, {100, 100}, Color(1, 1, 1, 0.5f));
    auto alphas = [&] {
        std::vector<float> out;
        UiDrawList list = Paint();
        for (auto* s : Shapes(list)) out.push_back(s->color.a);
        return out;
    };
    auto a = alphas();
    // Stops the test here on a wrong count, as the next lines index up to a[2].
    ASSERT_EQ(a.size(), 3u);
    EXPECT_FLOAT_EQ(a[0], 0.8f * 0.5f);
    // Inner keeps Panel's default colour, so its alpha is the product of the two groups alone: 0.5
    // * 0.5 = 0.25. The leaf's own 0.5 then brings it to 0.125.
    EXPECT_FLOAT_EQ(a[1], 0.25f);
    EXPECT_FLOAT_EQ(a[2], 0.5f * 0.25f);
    innerGroup->SetIgnoreParentGroups(true);
    a = alphas();
    EXPECT_FLOAT_EQ(a[1], 0.5f) << "ignoreParentGroups starts afresh";
    // Inner and its leaf both drop out at alpha 0. Outer, above that group, is the one shape left.
    innerGroup->SetAlpha(0);
    EXPECT_EQ(alphas().size(), 1u) << "fully transparent subtrees draw nothing";
}

TEST_F(Drawing, PressedButtonSinksAndDarkensDisabledFades) {
    RectTransform* canvas = MakeCanvas();
    MakeEventSystem();
    Button* b = MakeButton("Play", canvas, {0, 0}, {400, 200});
    // Anchors from 0 to 1 with no size of its own stretch the label over the button's whole
    // rectangle.
    auto* label = CreateUiObject("Label", &b->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0})
                      ->gameObject()
                      .AddComponent<Text>();
    label->SetText("PLAY");
    Frame();
    UiDrawList normalList = Paint();
    // A copy of the resting look, against which the pressed and restored states are measured
    // below.
    const UiCommand normal = *Shapes(normalList)[0];
    float labelY = 0;
    for (auto& c : normalList.commands())
        if (c.kind == UiCommand::Kind::Text) labelY = c.rect.y;
    EXPECT_EQ(normal.color, Color::Hex(0x4CC46B));
    EXPECT_NEAR(normal.band, 3, 1e-4f) << "6-unit bottom band at half scale";
    EXPECT_NEAR(normal.radius, 16, 1e-4f) << "32-unit corners at half scale";

    // The button sits at the middle of the 540x960 screen, so (270, 480) is its centre.
    Frame({Down({270, 480}, 1)});  // a finger: nothing hovers once it lifts
    UiDrawList pressedList = Paint();
    const UiCommand pressed = *Shapes(pressedList)[0];
    // Screen y grows upwards, so sinking lowers it: 6 units at half scale are 3 pixels. The label
    // below gets a looser tolerance of one pixel.
    EXPECT_NEAR(pressed.rect.y, normal.rect.y - 3, 1e-3f) << "sinks 6 units";
    EXPECT_LT(pressed.color.g, normal.color.g * 0.9f) << "and darkens";
    for (auto& c : pressedList.commands())
        if (c.kind == UiCommand::Kind::Text)
            EXPECT_NEAR(c.rect.y, labelY - 3, 1.0f) << "the label sinks with it";
    Frame({Up({270, 480}, 1)});
    // The tint fades over time, so several frames must pass before the colour is compared with the
    // resting one. The same wait follows SetInteractable(false).
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(Shapes(Paint())[0]->rect.y, normal.rect.y);
    EXPECT_NEAR(Shapes(Paint())[0]->color.g, normal.color.g, 1e-3f) << "back to normal once the fade ends";

    b->SetInteractable(false);
    for (int i = 0; i < 10; ++i) Frame();
    UiDrawList disabled = Paint();
    EXPECT_NEAR(Shapes(disabled)[0]->color.a, 0.4f, 1e-3f) << "disabled at 40 % opacity";
    for (auto& c : disabled.commands())
        if (c.kind == UiCommand::Kind::Text) EXPECT_NEAR(c.style.color.a, 0.4f, 1e-3f) << "label included";
}

TEST_F(Drawing, ImageTypesAndLines) {
    RectTransform* canvas = MakeCanvas();
    ui::Image* bar = Panel("Bar", canvas, {0, 0}, {800, 60}, Color::Hex(0xFFC83D));
    bar->SetType(ImageType::Filled);
    bar->SetFillAmount(0.25f);
    ui::Image* pill = Panel("Pill", canvas, {0, 300}, {400, 120});
    pill->SetType(ImageType::Sliced);
    // Far larger than the pill allows. At half scale the pill is 200x60 pixels, so the radius is
    // cut from 500 to 30.
    pill->SetCornerRadius(1000);
    auto* line = Box("Line", canvas, {0, 0}, {10, 10})->gameObject().AddComponent<UILineRenderer>();
    line->SetPoints({{0, 0}, {200, 100}});
    line->SetLineThickness(12);
    UiDrawList list = Paint();
    auto shapes = Shapes(list);
    ASSERT_EQ(shapes.size(), 2u);
    // The bar's 800 units are 400 pixels centred on x = 270, so it runs from 70 to 470. A quarter
    // of it is 100 pixels, starting at 70.
    EXPECT_NEAR(shapes[0]->rect.width, 100, 1e-3f) << "a quarter of the 400 px bar, from the left";
    EXPECT_NEAR(shapes[0]->rect.x, 70, 1e-3f);
    EXPECT_NEAR(shapes[1]->radius, 30, 1e-3f) << "a pill: the radius is half the height";
    // Stays null when no line was drawn, which the assertion after the loop catches before the
    // pointer is used. The line has its own command kind, so it is not among the two shapes.
    const UiCommand* l = nullptr;
    for (auto& c : list.commands())
        if (c.kind == UiCommand::Kind::Line) l = &c;
    ASSERT_NE(l, nullptr);
    EXPECT_NEAR(l->width, 6, 1e-4f);
    EXPECT_NEAR(l->points[1].x - l->points[0].x, 100, 1e-3f);
    EXPECT_NEAR(l->points[1].y - l->points[0].y, 50, 1e-3f);
}

TEST_F(Drawing, TheUiPassRunsHeadlessWithTheNullRenderer) {
    HeadlessRenderPlatform platform;
    ASSERT_TRUE(platform.PumpEvents());  // joins the world's frame
    RectTransform* canvas = MakeCanvas();
    MakeButton("Play", canvas, {0, 0}, {400, 200});
    auto* label = Box("Label", canvas, {0, 0}, {400, 200})->gameObject().AddComponent<Text>();
    label->SetText("PLAY");
    Frame();
    EXPECT_EQ(platform.renderer().stats().uiCommands, 2u) << "the button's shape and its label";
    canvas->gameObject().SetActive(false);
    Frame();
    // The count falls back from 2 to 0, so the statistic describes the latest frame and is not a
    // running total.
    EXPECT_EQ(platform.renderer().stats().uiCommands, 0u) << "a switched-off canvas draws nothing";
}

TEST_F(Drawing, ShadowDrawsTheGraphicOnceMoreBehindIt) {
    RectTransform* canvas = MakeCanvas();
    auto* title = Box("Title", canvas, {0, 0}, {600, 200})->gameObject().AddComponent<Text>();
    // The colour tag splits the text into two runs, "LEVEL " and "12", and each run becomes a text
    // command of its own.
    title->SetText("LEVEL <color=#FFC83D>12</color>");
    title->SetColor(Color(1, 1, 1, 0.5f));
    auto* shadow = title->gameObject().AddComponent<Shadow>();
    shadow->SetEffectColor(Color(0, 0, 0, 0.4f));
    shadow->SetEffectDistance({4, -8});
    UiDrawList list = Paint();
    std::vector<const UiCommand*> texts;
    for (auto& c : list.commands())
        if (c.kind == UiCommand::Kind::Text) texts.push_back(&c);
    ASSERT_EQ(texts.size(), 4u) << "two runs, each with its shadow first";
    // Both shadows come before both runs, so the shadow at i belongs to the run at i + 2. The
    // shadow's alpha is its own times the title's: 0.4 * 0.5 = 0.2.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(texts[i]->style.color, Color(0, 0, 0, 0.2f)) << "shadow colour, even for the tagged run";
        EXPECT_NEAR(texts[i]->rect.x - texts[i + 2]->rect.x, 2, 1.0f) << "4 units right at half scale";
        EXPECT_NEAR(texts[i]->rect.y - texts[i + 2]->rect.y, -4, 1.0f) << "8 units down";
    }
    // The tag replaces the title's colour but keeps its alpha of 0.5.
    EXPECT_EQ(texts[3]->style.color, Color::Hex(0xFFC83D, 0.5f));
}
