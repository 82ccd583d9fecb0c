// The colour grade pass: a screen camera's picture is looked up through a lookup strip,
// mixed in by its amount, and a broken lookup leaves the picture as drawn.
#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "SwapLut.h"

using namespace engine;
using namespace rendertest;


using ColorGrade = GlSuite;

TEST_F(ColorGrade, TheLookupRegradesThePictureByItsAmount) {
    static const std::string lut = SwapRedBlueLut();
    Camera* cam = AddCamera({0, 0, -10}, Color::Hex(0xE6F1FF));
    AddLight();
    AddShape(MeshKind::Box, {0, 0, 0}, {3, 3, 1}, Color::Hex(0xD03020));
    const Color drawn = MeanColor(Frame(), 135, 240, 3);
    ASSERT_GT(drawn.r, drawn.b + 0.3f);

    cam->SetPostLut({lut, 1});
    const Color swapped = MeanColor(Frame(), 135, 240, 3);
    EXPECT_NEAR(swapped.b, drawn.r, 0.04f) << "red looked up as blue";
    EXPECT_NEAR(swapped.r, drawn.b, 0.04f);
    EXPECT_NEAR(swapped.g, drawn.g, 0.04f);

    cam->SetPostLut({lut, 0.5f});
    const Color half = MeanColor(Frame(), 135, 240, 3);
    EXPECT_NEAR(half.r, (drawn.r + drawn.b) / 2, 0.05f) << "half way between drawn and graded";

    cam->SetPostLut({"/no/such/lookup.png", 1});
    EXPECT_LT(Distance(MeanColor(Frame(), 135, 240, 3), drawn), 0.02f) << "a lookup that cannot be read grades nothing";
    cam->SetPostLut({});
    EXPECT_LT(Distance(MeanColor(Frame(), 135, 240, 3), drawn), 0.02f);
}
