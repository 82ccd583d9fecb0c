// The paint layer: paint builds up in a surface's texture where a held pointer or a world
// point puts the brush, stays out of reach elsewhere, costs no mesh work until a frame is
// drawn, and shows in the GL picture on the surface it lies over.
#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "engine/render/paint/PaintCanvas.h"
#include "engine/data/FieldCodecs.h"
#include "engine/render/paint/PaintSurface.h"

using namespace engine;
using namespace rendertest;

namespace {
const Color kRed = Color(0.9f, 0.1f, 0.1f, 1);
const Color kBlue = Color(0.1f, 0.2f, 0.9f, 1);

PaintBrush Brush(const Color& c, float radius = 0.1f, float strength = 0.5f) {
    PaintBrush b;
    b.color = c;
    b.radius = radius;
    b.strength = strength;
    b.hardness = 0.5f;
    return b;
}
}  // namespace

TEST(PaintCanvas, DabsBuildUpTowardsTheBrushAndMixOverOldPaint) {
    PaintCanvas canvas(40, 20);
    const std::uint64_t clean = canvas.revision();
    ASSERT_TRUE(canvas.Stamp({0.5f, 0.5f}, Brush(kRed), 0.5f));
    EXPECT_NE(canvas.revision(), clean);
    const float once = canvas.Texel(19, 9).a;
    EXPECT_NEAR(once, 0.5f, 0.05f) << "one dab at half strength lays half the paint at its centre";
    canvas.Stamp({0.5f, 0.5f}, Brush(kRed), 0.5f);
    const Color twice = canvas.Texel(19, 9);
    EXPECT_GT(twice.a, once + 0.15f) << "a second dab adds paint";
    EXPECT_LE(twice.a, 1.0f);
    EXPECT_NEAR(twice.r, kRed.r, 1e-4f) << "one colour stays that colour however thick";

    // A blue dab over the red turns it partly blue: wet paint over dry, not a replacement.
    canvas.Stamp({0.5f, 0.5f}, Brush(kBlue), 0.5f);
    const Color mixed = canvas.Texel(19, 9);
    EXPECT_GT(mixed.b, 0.35f);
    EXPECT_GT(mixed.r, 0.35f);

    // Round on a stretched canvas: with the height half the width (aspect 0.5), a dab of
    // radius 0.1 of the width reaches 4 texels across and 4 texels up.
    PaintCanvas stretched(40, 20);
    stretched.Stamp({0.5f, 0.5f}, Brush(kRed), 0.5f);
    EXPECT_GT(stretched.Texel(19 + 2, 9).a, 0);
    EXPECT_GT(stretched.Texel(19, 9 + 2).a, 0);
    EXPECT_EQ(stretched.Texel(19 + 5, 9).a, 0);
    EXPECT_EQ(stretched.Texel(19, 9 + 5).a, 0);
}

TEST(PaintCanvas, DabsOverTheEdgePaintWhatLiesInsideAndMissesChangeNothing) {
    PaintCanvas canvas(20, 20);
    EXPECT_TRUE(canvas.Stamp({0.5f, 1.05f}, Brush(kRed, 0.15f), 1)) << "a dab hanging over the top edge";
    EXPECT_GT(canvas.Texel(9, 19).a, 0);
    EXPECT_EQ(canvas.Texel(9, 10).a, 0);
    const std::uint64_t before = canvas.revision();
    EXPECT_FALSE(canvas.Stamp({0.5f, 2.0f}, Brush(kRed, 0.15f), 1));
    EXPECT_FALSE(canvas.Stamp({0.5f, 0.5f}, Brush(kRed, 0.15f, 0), 1)) << "no strength, no paint";
    EXPECT_EQ(canvas.revision(), before) << "nothing changed: nothing to redraw";
    EXPECT_GT(canvas.PaintedShare(), 0);
    EXPECT_LT(canvas.PaintedShare(), 0.2f);
}

namespace {
// A 4 x 2 panel of paint centred at the origin, facing a camera at z = -10.
struct PanelScene {
    PanelScene() {
        world.CreateScene("paint");
        Screen::SetSize(270, 480);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        GameObject* g = GameObject::Create("Panel");
        surface = g->AddComponent<PaintSurface>();
        surface->brush();  // made in Awake from the fields' defaults
    }
    ~PanelScene() { Screen::SetSize(savedWidth, savedHeight); }
    Vec2 PixelOf(const Vec3& world) const {
        const Vec3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    int savedWidth = Screen::width(), savedHeight = Screen::height();
    World world;
    Camera* camera = nullptr;
    PaintSurface* surface = nullptr;
};
}  // namespace

TEST(PaintSurface, APointerHeldOverThePanelPaintsUnderItAndOnlyWithinReach) {
    PanelScene scene;
    scene.world.Frame(1.0 / 60.0);
    PaintSurface& s = *scene.surface;
    const Vec2 size = s.size();
    ASSERT_GT(size.x, 0);
    const Vec3 spot(1.0f, 0.2f, 0);
    ASSERT_TRUE(s.PointerHeld(*scene.camera, scene.PixelOf(spot)));
    const Vec2 uv = s.UvOf(spot);
    EXPECT_NEAR(uv.x, 0.5f + 1.0f / size.x, 1e-3f);
    const PaintCanvas& c = s.canvas();
    EXPECT_GT(c.Sample(uv).a, 0.2f) << "paint under the pointer";
    EXPECT_EQ(c.Sample(s.UvOf({-1.0f, 0.2f, 0})).a, 0) << "none on the other side";

    // Just above the top edge the brush still reaches the panel; far above, nothing.
    EXPECT_TRUE(s.PaintAt({0, size.y / 2 + s.brushRadius() * 0.5f, 0}));
    EXPECT_FALSE(s.PaintAt({0, size.y / 2 + s.brushRadius() * 1.5f, 0}));
    EXPECT_FALSE(s.PointerHeld(*scene.camera, scene.PixelOf({0, size.y / 2 + 3, 0})));
}

TEST(PaintSurface, TheSheetIsBuiltOnlyWhenAFrameIsDrawnAndOnlyWherePaintLies) {
    PanelScene scene;
    NullRenderer renderer;
    renderer.Attach(scene.world);
    renderer.SetSkipWorkWithoutPixels(true);  // as a headless game run
    scene.world.Frame(1.0 / 60.0);
    scene.surface->PaintAt({0, 0, 0});
    scene.world.Frame(1.0 / 60.0);
    EXPECT_TRUE(scene.surface->sheet().vertices.empty()) << "headless: the paint is kept, no mesh is made";
    EXPECT_GT(scene.surface->canvas().PaintedShare(), 0);

    renderer.SetSkipWorkWithoutPixels(false);  // a frame that is drawn
    scene.world.Frame(1.0 / 60.0);
    const MeshData& sheet = scene.surface->sheet();
    ASSERT_FALSE(sheet.indices.empty());
    const std::size_t all = std::size_t(scene.surface->canvas().width() - 1) * (scene.surface->canvas().height() - 1) * 2;
    EXPECT_LT(sheet.triangleCount(), all / 2) << "cells without paint are left out";
    renderer.Detach();
}

using PaintPicture = GlSuite;

TEST_F(PaintPicture, PaintShowsOnTheSurfaceItLiesOver) {
    AddCamera({0, 0, -10}, Color::Hex(0xE6F1FF));
    AddLight();
    AddShape(MeshKind::Box, {0, 0, 0}, {4, 2, 1}, Color::Hex(0xF2F2F2));
    GameObject* g = GameObject::Create("Paint");
    auto* paint = g->AddComponent<PaintSurface>();
    FieldContext ctx;
    ReadFields(Json{{"_centre", {0, 0, -0.5}}, {"_size", {4, 2}}, {"_brushColor", "#D02020"},
                    {"_brushStrength", 1.0}, {"_brushRadius", 0.5}},
               *paint, ctx);
    Image before = Frame();
    for (int i = 0; i < 3; ++i) paint->PaintAt({1, 0, -0.5f});
    Image after = Frame();
    // 48 px per world unit, centre at (135, 240).
    const Color painted = MeanColor(after, 135 + 48, 240, 2);
    EXPECT_GT(painted.r, painted.g + 0.3f) << "the painted spot reads red";
    EXPECT_LT(Distance(MeanColor(after, 135 - 48, 240, 2), MeanColor(before, 135 - 48, 240, 2)), 0.02f)
        << "the unpainted side keeps its colour";
}
