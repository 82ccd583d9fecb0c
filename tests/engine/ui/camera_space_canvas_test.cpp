// Canvases in camera space are part of the cameras' picture: its colour grade goes over
// them, while overlay canvases are drawn over the graded picture as they are.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/render/RenderTestScene.h"
#include "tests/engine/render/SwapLut.h"

using namespace engine;
using namespace rendertest;

using CameraSpaceCanvas = GlSuite;

TEST_F(CameraSpaceCanvas, ACameraSpaceCanvasIsGradedWithThePictureAndAnOverlayIsNot) {
    static const std::string lut = SwapRedBlueLut();
    Camera* cam = AddCamera({0, 0, -10}, Color::Hex(0xE6F1FF));
    cam->SetPostLut({lut, 1});
    // Each call builds a root canvas with one 60 by 60 square, the same but for mode and offset,
    // so a difference in colour can only come from the render mode. There is no scaler, and the
    // offsets are read back below as pixels from the centre of the picture.
    auto square = [](const char* name, ui::RenderMode mode, float x) {
        GameObject* root = GameObject::Create(name);
        auto* canvas = root->AddComponent<ui::Canvas>();
        canvas->SetRenderMode(mode);
        GameObject* g = GameObject::Create("Square");
        g->transform().SetParent(&root->transform(), false);
        auto* rt = g->AddComponent<ui::RectTransform>();
        rt->SetSizeDelta({60, 60});
        rt->SetAnchoredPosition({x, 0});
        g->AddComponent<ui::Image>()->SetColor(Color::Hex(0xD03020));
    };
    // The squares span x 45 to 105 and 165 to 225, so they never overlap.
    square("Camera space", ui::RenderMode::ScreenSpaceCamera, -60);
    square("Overlay", ui::RenderMode::ScreenSpaceOverlay, 60);
    Image img = Frame();
    const Color inPicture = MeanColor(img, 135 - 60, 240, 3), over = MeanColor(img, 135 + 60, 240, 3);
    // The drawn colour has red 208 and blue 32 of 255, about 0.82 and 0.13. Swapping them leaves
    // blue ahead by about 0.69, well over the margin.
    EXPECT_GT(inPicture.b, inPicture.r + 0.3f) << "the camera-space square is graded (red to blue)";
    EXPECT_GT(over.r, over.b + 0.3f) << "the overlay square stays as drawn";
}
