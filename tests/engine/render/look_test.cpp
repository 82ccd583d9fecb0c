// The demo scene at the window's default size, checked against the rules of the game's
// look on the real picture; the picture is kept as render_demo.png in the working folder.
#include "DemoScene.h"

using namespace engine;
using namespace rendertest;

namespace {
float Saturation(const Color& c) {
    float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    return mx <= 0 ? 0 : (mx - mn) / mx;
}
}  // namespace

TEST(Look, DemoSceneFollowsTheLookRules) {
    WindowOptions o;
    o.offscreen = true;  // 540 x 960
    SdlPlatform platform(o);
    ASSERT_TRUE(platform.ok());
    World world;
    world.CreateScene("demo");
    BuildDemoScene();
    platform.renderer().AddUiPass(DrawDemoHud);
    for (int i = 0; i < 12; ++i) {
        platform.PumpEvents();
        world.Frame(platform.FrameDelta());
    }
    ASSERT_TRUE(platform.Screenshot("render_demo.png"));
    Image img;
    ASSERT_TRUE(platform.renderer().ReadPixels(img));
    ASSERT_EQ(img.width, 540);

    Camera* cam = Camera::main();
    auto at = [&](const Vec3& world) {
        Vec3 s = cam->WorldToScreenPoint(world);
        return MeanColor(img, int(s.x), int(s.y), 2);
    };
    // The sausage is the most saturated thing among the scene's big shapes.
    float sausage = Saturation(at({-2.2f, -0.8f, 0}));
    for (Vec3 p : {Vec3(-1.6f, -2.2f, 0), Vec3(3.2f, 0.9f, 0), Vec3(2.8f, 6.2f, 0), Vec3(3.6f, 6.8f, 12)})
        EXPECT_GT(sausage, Saturation(at(p))) << "at " << p.x << "," << p.y;
    EXPECT_GT(sausage, Saturation(MeanColor(img, 490, 170))) << "the counter in front";
    // Backdrop: lighter at the top, never pure white or black anywhere on it.
    Color top = MeanColor(img, 270, 800), bottom = MeanColor(img, 20, 30);
    EXPECT_GT(top.r + top.g + top.b, bottom.r + bottom.g + bottom.b);
    for (const Color& c : {top, bottom}) {
        EXPECT_LT(std::min({c.r, c.g, c.b}), 0.99f);
        EXPECT_GT(std::max({c.r, c.g, c.b}), 0.2f);
    }
}
