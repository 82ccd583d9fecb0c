// The colour grade pass: a screen camera's picture is looked up through a lookup strip,
// mixed in by its amount, and a broken lookup leaves the picture as drawn.
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderTestScene.h"

using namespace engine;
using namespace rendertest;

namespace {
// A 16-square strip that swaps red and blue.
std::string SwapRedBlueLut() {
    const int n = 16;
    Image lut;
    lut.width = n * n;
    lut.height = n;
    lut.pixels.resize(std::size_t(lut.width) * n * 4);
    for (int g = 0; g < n; ++g)
        for (int b = 0; b < n; ++b)
            for (int r = 0; r < n; ++r) {
                std::uint8_t* p = &lut.pixels[(std::size_t(g) * lut.width + std::size_t(b * n + r)) * 4];
                p[0] = std::uint8_t(b * 17);
                p[1] = std::uint8_t(g * 17);
                p[2] = std::uint8_t(r * 17);
                p[3] = 255;
            }
    const std::string path = (std::filesystem::temp_directory_path() / "forkfall_swap_lut.png").string();
    EXPECT_TRUE(lut.WritePng(path));
    return path;
}
}  // namespace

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
