// The far scenery cached with the gradient backdrop must look exactly as if drawn every
// frame, follow the camera and its colours, and a refracting see-through surface must show
// (bent) what is behind it.
#include <functional>

#include "RenderTestScene.h"

using namespace engine;
using namespace rendertest;

namespace {
const Color kTop = Color::Hex(0xFFF6E6), kBottom = Color::Hex(0xFBE3C4);

Camera* GradientCamera() {
    Camera* cam = AddCamera({0, 0, -10}, kTop);
    cam->SetClearFlags(CameraClear::Gradient);
    cam->SetBackgroundColorBottom(kBottom);
    return cam;
}

std::shared_ptr<Material> SceneryMaterial(const Color& c, bool backdrop) {
    auto m = std::make_shared<Material>(c);
    m->unlit = true;
    m->backdrop = backdrop;
    return m;
}

// The largest difference of any channel over the whole picture, in 1/255 steps.
int LargestDifference(const Image& a, const Image& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
        most = std::max(most, std::abs(int(a.pixels[i]) - int(b.pixels[i])));
    return most;
}
}  // namespace

using SceneryCache = GlSuite;

TEST_F(SceneryCache, CachedSceneryLooksAsDrawnDirectlyAndFollowsCameraAndColours) {
    Camera* cam = GradientCamera();
    AddLight();
    MeshRenderer* far = AddShape(MeshKind::Box, {-1, 1, 40}, {3, 3, 1}, Color::Hex(0xEFD6B4));
    MeshRenderer* halo = AddShape(MeshKind::Box, {-1, 1, 39}, {4, 4, 1}, Color::Hex(0xEFD6B4));
    auto haloMaterial = SceneryMaterial(Color(0.9f, 0.8f, 0.7f, 0.36f), true);
    haloMaterial->transparent = true;
    halo->SetSharedMaterial(haloMaterial);
    AddShape(MeshKind::Box, {1.5f, -1, 0}, {2, 2, 2}, Color::Hex(0xD9735B));  // in the play plane

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"first frame", [] {}},
        {"nothing changed (cache reused)", [] {}},
        {"camera moved", [&] { cam->transform().SetPosition({0.75f, -0.5f, -10}); }},
        {"scenery recoloured", [&] { far->SetColor("_Color", Color::Hex(0x9FC1E8)); }},
        {"gradient recoloured", [&] { cam->SetBackgroundColor(Color::Hex(0xE6F1FF)); }},
        {"scenery moved", [&] { far->transform().SetPosition({1, 2, 40}); }},
    };
    auto setBackdrop = [&](bool on) {
        far->SetSharedMaterial(SceneryMaterial(far->sharedMaterial()->color, on));
        haloMaterial->backdrop = on;
    };
    for (const Step& step : steps) {
        setBackdrop(true);
        Frame();  // the cache now shows the scenery as it was
        step.change();
        Image cached = Frame();  // must not show the old picture
        setBackdrop(false);
        Image direct = Frame();
        EXPECT_LE(LargestDifference(cached, direct), 1) << step.what;
    }
    // And the last picture really shows the moved, recoloured box where it now is.
    far->SetSharedMaterial(SceneryMaterial(far->sharedMaterial()->color, true));
    Image img = Frame();
    Color atBox = MeanColor(img, int(135 + (1 - 0.75f) * 48), int(240 + (2 + 0.5f) * 48));
    EXPECT_GT(atBox.b, atBox.r) << "the recoloured scenery box should read blue";
}

TEST_F(SceneryCache, RefractingSurfaceShowsWhatIsBehindItBent) {
    AddCamera({0, 0, -10}, kTop);
    AddLight();
    // Behind: a green left half and a red right half, meeting at x = 0.
    for (auto [x, colour] : {std::pair{-2.5f, Color::Hex(0x4CC46B)}, {2.5f, Color::Hex(0xD9735B)}})
        AddShape(MeshKind::Box, {x, 0, 2}, {5, 10, 1}, colour)->SetSharedMaterial(SceneryMaterial(colour, false));
    auto* water = AddShape(MeshKind::Plane, {0, -2, -1}, {6, 3, 1}, Color(1, 1, 1, 0));
    auto m = std::make_shared<Material>(Color(0.37f, 0.76f, 0.91f, 0.25f));
    m->transparent = true;
    m->unlit = true;
    m->refraction = 6;
    water->SetSharedMaterial(m);
    Image img = Frame();

    // Away from the seam the water shows the colour behind, lightly tinted blue.
    Color green = MeanColor(img, 135 - 60, 240 - 96), red = MeanColor(img, 135 + 60, 240 - 96);
    EXPECT_GT(green.g, green.r + 0.2f);
    EXPECT_GT(red.r, red.g + 0.2f);
    Color dryGreen = MeanColor(img, 135 - 60, 240 + 96);
    EXPECT_GT(green.b, dryGreen.b + 0.03f) << "the water should tint what it shows";
    // Along the seam the picture is bent: some rows show the seam shifted sideways.
    int firstRed[2] = {1 << 30, -1};
    for (int y = 240 - 96 - 40; y <= 240 - 96 + 40; ++y) {
        int x = 135 - 12;
        while (x < 135 + 12 && img.At(x, y).r < img.At(x, y).g) ++x;
        firstRed[0] = std::min(firstRed[0], x);
        firstRed[1] = std::max(firstRed[1], x);
    }
    EXPECT_GE(firstRed[1] - firstRed[0], 3) << "the seam under the water should wobble";
    // Above the water the seam stays straight.
    int dryFirst[2] = {1 << 30, -1};
    for (int y = 240 + 60; y <= 240 + 140; ++y) {
        int x = 135 - 12;
        while (x < 135 + 12 && img.At(x, y).r < img.At(x, y).g) ++x;
        dryFirst[0] = std::min(dryFirst[0], x);
        dryFirst[1] = std::max(dryFirst[1], x);
    }
    EXPECT_LE(dryFirst[1] - dryFirst[0], 1);
}
