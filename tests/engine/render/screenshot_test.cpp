// Pictures of small scenes drawn by the GL backend off screen: the right colours land in
// the right places, lighting stays soft, render textures and the 2D list draw, and
// screenshots come out as PNG files.
#include <unistd.h>
#include <filesystem>

#include "RenderTestScene.h"

using namespace engine;
using namespace rendertest;

namespace {
const Color kClear = Color::Hex(0xE6F1FF);
const Color kRed = Color::Hex(0xD9735B);
const Color kGreen = Color::Hex(0x4CC46B);
}  // namespace

using Screenshot = GlSuite;

TEST_F(Screenshot, LitBoxAppearsWhereItIsInItsColour) {
    // Camera at z = -10 looking along +z: a box up and to the right must appear in the
    // upper right of the picture, never mirrored.
    AddCamera({0, 0, -10}, kClear);
    AddLight();
    AddShape(MeshKind::Box, {2, 2.5f, 0}, {2, 2, 2}, kRed);
    Image img = Frame();
    ASSERT_EQ(img.width, 270);
    ASSERT_EQ(img.height, 480);

    // Pixel per world unit: 480 px over 10 units.
    auto px = [](float wx) { return int(135 + wx * 48); };
    auto py = [](float wy) { return int(240 + wy * 48); };
    Color box = MeanColor(img, px(2), py(2.5f));
    EXPECT_GT(box.r, box.g + 0.15f) << "the box's face should read as its warm red";
    EXPECT_GT(box.r, box.b + 0.15f);
    EXPECT_GT(box.r, 0.5f) << "the lit face should not be murky";

    // The mirrored spots and the corners show the clear colour.
    for (auto [x, y] : {std::pair{px(-2), py(2.5f)}, {px(2), py(-2.5f)}, {2, 2}, {267, 477}})
        EXPECT_LT(Distance(MeanColor(img, x, y, 1), kClear), 0.02f) << "at " << x << "," << y;
}

TEST_F(Screenshot, ShadowedSideOfASphereStaysSoft) {
    AddCamera({0, 0, -10}, kClear);
    AddLight({40, 30, 0});
    AddShape(MeshKind::Sphere, {0, 0, 0}, {6, 6, 6}, Color::Hex(0xC8D0D8));
    Image img = Frame();
    float brightest = 0, darkest = 1;
    for (int y = 240 - 130; y <= 240 + 130; y += 4)
        for (int x = 135 - 130; x <= 135 + 130; x += 4) {
            if ((x - 135) * (x - 135) + (y - 240) * (y - 240) > 125 * 125) continue;  // inside the disc
            Color c = img.At(x, y);
            float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
            brightest = std::max(brightest, l);
            darkest = std::min(darkest, l);
        }
    EXPECT_GT(brightest - darkest, 0.15f) << "the sphere should be visibly shaded";
    EXPECT_GE(darkest, 0.35f * brightest) << "shadowed faces must keep at least 35% of the lit brightness";
    // Lit from the upper left: the upper-left quarter is brighter than the lower right.
    Color ul = MeanColor(img, 135 - 70, 240 + 70, 3), lr = MeanColor(img, 135 + 70, 240 - 70, 3);
    EXPECT_GT(ul.r + ul.g + ul.b, lr.r + lr.g + lr.b + 0.1f);
}

TEST_F(Screenshot, TransparentObjectBlendsOverOpaqueOne) {
    AddCamera({0, 0, -10}, kClear);
    AddLight();
    AddShape(MeshKind::Box, {0, 0, 1}, {4, 4, 1}, kGreen);
    auto* glass = AddShape(MeshKind::Plane, {0, 0, -1}, {6, 2, 1}, Color(1, 1, 1, 0.5f));
    auto m = std::make_shared<Material>(Color(1, 1, 1, 0.5f));
    m->transparent = true;
    m->unlit = true;
    glass->SetSharedMaterial(m);
    Image img = Frame();
    Color behind = MeanColor(img, 135, 240 + 70);  // green box, no glass
    Color through = MeanColor(img, 135, 240);      // green box behind the glass
    Color overClear = MeanColor(img, 135 + 130, 240);
    EXPECT_GT(through.r, behind.r + 0.15f) << "the white glass should lighten the green behind it";
    EXPECT_GT(through.g, through.r) << "but the green must still show through";
    EXPECT_LT(
        Distance(overClear, Color(0.5f + 0.5f * kClear.r, 0.5f + 0.5f * kClear.g, 0.5f + 0.5f * kClear.b)),
        0.03f);
}

TEST_F(Screenshot, RenderTextureCameraDrawsItsLayerOnlyAndTheUiShowsIt) {
    const int previewLayer = 8;
    Camera* main = AddCamera({0, 0, -10}, kClear);
    main->SetCullingMask(~(1 << previewLayer));
    AddLight();
    AddShape(MeshKind::Sphere, {0, 0, 0}, {4, 4, 4}, kGreen, previewLayer);

    GameObject* g = GameObject::Create("Preview Camera");
    g->transform().SetPosition({0, 0, -10});
    auto* preview = g->AddComponent<Camera>();
    preview->SetOrthographicSize(3);
    preview->SetCullingMask(1 << previewLayer);
    preview->SetBackgroundColor(Color(0.2f, 0.2f, 0.3f, 1));
    auto texture = RenderTexture::Create(64);
    preview->SetTargetTexture(texture);

    platform->renderer().ui().Image({10, 10, 80, 80}, TextureRef{"", texture});
    Image screen = Frame();

    Image rt;
    ASSERT_TRUE(platform->renderer().ReadPixels(*texture, rt));
    ASSERT_EQ(rt.width, 64);
    Color center = MeanColor(rt, 32, 32);
    EXPECT_GT(center.g, center.r + 0.15f) << "the preview shows the green sphere";
    EXPECT_LT(Distance(MeanColor(rt, 2, 2, 1), Color(0.2f, 0.2f, 0.3f)), 0.02f);
    EXPECT_EQ(texture->framesDrawn(), 1u);

    // The main camera does not see the preview layer; the UI picture does show it.
    EXPECT_LT(Distance(MeanColor(screen, 135, 240), kClear), 0.02f);
    Color shown = MeanColor(screen, 50, 50);
    EXPECT_GT(shown.g, shown.r + 0.15f);
}

TEST_F(Screenshot, UiShapesAndTextDrawOverTheScene) {
    AddCamera({0, 0, -10}, kClear);
    UiDrawList& ui = platform->renderer().ui();
    // A button with its darker pressed-in band along the bottom edge.
    ui.RoundedRect({35, 300, 200, 80}, 30, kGreen, 12);
    ui.Circle({135, 120}, 40, Color::Hex(0xFFC83D));
    TextStyle style;
    style.size = 40;
    style.font = fonts::Bold;
    style.color = Color::Hex(0x3A3A48);
    style.alignX = 0.5f;
    style.alignY = 0.5f;
    ui.Text({135, 430}, "LEVEL 12", style);
    Image img = Frame();

    EXPECT_LT(Distance(MeanColor(img, 135, 350), kGreen), 0.02f) << "face of the button";
    Color band = MeanColor(img, 135, 305, 1);
    EXPECT_LT(band.g, kGreen.g - 0.08f) << "the bottom band is darker";
    EXPECT_GT(band.g, band.r) << "but the same hue";
    EXPECT_LT(Distance(MeanColor(img, 36, 301, 0), kClear), 0.05f) << "rounded corner stays clear";
    EXPECT_LT(Distance(MeanColor(img, 135, 120), Color::Hex(0xFFC83D)), 0.02f);
    EXPECT_LT(Distance(MeanColor(img, 135 + 39, 120 + 39, 0), kClear), 0.02f) << "outside the circle";

    // The text darkens pixels inside its box and nowhere far from it.
    Vec2 size = platform->renderer().MeasureText("LEVEL 12", style);
    EXPECT_GT(size.x, 120);
    EXPECT_LT(size.x, 260);
    int dark = 0;
    for (int y = 410; y < 450; ++y)
        for (int x = 0; x < 270; ++x)
            if (img.At(x, y).r < 0.5f) {
                ++dark;
                EXPECT_LT(std::abs(x - 135), int(size.x / 2) + 2);
            }
    EXPECT_GT(dark, 200);
}

TEST_F(Screenshot, ScreenshotWritesThePngOfTheLastFrame) {
    AddCamera({0, 0, -10}, kClear);
    AddLight();
    AddShape(MeshKind::Capsule, {0, 0, 0}, {2, 5, 2}, kRed);
    Frame();
    std::string path = (std::filesystem::temp_directory_path() / ("forkfall_render_shot_" + std::to_string(::getpid()) + ".png")).string();
    std::filesystem::remove(path);
    ASSERT_TRUE(platform->Screenshot(path));
    Image back;
    ASSERT_TRUE(Image::Load(path, back));
    EXPECT_EQ(back.width, 270);
    EXPECT_EQ(back.height, 480);
    Color c = MeanColor(back, 135, 240);
    EXPECT_GT(c.r, c.g + 0.15f) << "the capsule, right way up in the file";
    EXPECT_LT(Distance(MeanColor(back, 3, 476, 1), kClear), 0.02f);
    std::filesystem::remove(path);
}
