// How the bursts look, drawn by the GL backend off screen at the window's phone size over
// the kitchen backdrop: confetti shows many pieces in several bright colours, a star
// pick-up shows gold sparkles. The picture is written to the temporary folder
// (forkfall_effects_look.png) for a person to look at.
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SdlPlatform.h"
#include "src/app/GameApp.h"
#include "src/core/config/Configs.h"
#include "src/player/effects/VFX.h"
#include "tests/game/TestSupport.h"

namespace {

using engine::Color;
using engine::Vec3;

constexpr int kWidth = 540, kHeight = 960;
constexpr float kOrthoSize = 16;  // a level camera's half height, in world units
const Color kTop = Color::Hex(0xFFF6E6), kBottom = Color::Hex(0xFBE3C4);

float Distance(const Color& a, const Color& b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

/// Pixel of a world point on the play plane.
std::pair<int, int> Pixel(const Vec3& p) {
    float perUnit = float(kHeight) / (2 * kOrthoSize);
    return {int(kWidth / 2 + p.x * perUnit), int(kHeight / 2 + p.y * perUnit)};
}

/// The backdrop colour at row y (the gradient runs from the bottom to the top).
Color Backdrop(int y) {
    float t = float(y) / float(kHeight - 1);
    return Color(kBottom.r + (kTop.r - kBottom.r) * t, kBottom.g + (kTop.g - kBottom.g) * t,
                 kBottom.b + (kTop.b - kBottom.b) * t);
}

TEST(EffectsLook, ConfettiAndStarBurstReadAgainstThePastelBackdrop) {
    testing_support::TempDataDir data;
    RegisterAllComponents();
    engine::WindowOptions o;
    o.width = kWidth;
    o.height = kHeight;
    o.offscreen = true;
    engine::SdlPlatform platform(o);
    ASSERT_TRUE(platform.ok()) << "no OpenGL context";
    engine::Screen::SetSize(kWidth, kHeight);
    engine::World world;
    world.CreateScene("Level");
    platform.PumpEvents();

    engine::GameObject* camObj = world.CreateObject("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform().SetPosition({0, 0, -20});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(kOrthoSize);
    cam->SetClearFlags(engine::CameraClear::Gradient);
    cam->SetBackgroundColor(kTop);
    cam->SetBackgroundColorBottom(kBottom);
    world.CreateObject("Light")->AddComponent<engine::Light>();

    const Vec3 confettiAt(-3, -6, 0), starAt(3, 6, 0);
    VFX::Emit("effects/Confetti.json", confettiAt);
    VFX::Emit(Configs::Game.Get().StarPickUp, starAt);
    for (int i = 0; i < 12; ++i) {  // a fifth of a second: both bursts in full bloom
        platform.PumpEvents();
        world.Frame(1.0 / 60.0);
    }
    engine::Image img;
    ASSERT_TRUE(platform.renderer().ReadPixels(img));
    ASSERT_EQ(img.width, kWidth);
    std::string shot = (std::filesystem::temp_directory_path() / ("forkfall_effects_look_" + std::to_string(::getpid()) + ".png")).string();
    EXPECT_TRUE(img.WritePng(shot));

    // Confetti: the upper half of the picture around and above its emission point holds
    // pieces of most palette colours.
    const Color palette[] = {Color::Hex(0xFF6B6B), Color::Hex(0xFFC83D), Color::Hex(0x4CC46B),
                             Color::Hex(0x4DA6FF), Color::Hex(0xB57BFF), Color::Hex(0xFF9F2E),
                             Color::Hex(0x6FC3A5), Color::Hex(0xFF8FC7)};
    auto [cx, cy] = Pixel(confettiAt);
    std::set<int> seen;
    int pieces = 0;
    for (int y = cy - 60; y < cy + 300; ++y)
        for (int x = cx - 200; x < cx + 200; ++x) {
            Color c = img.At(x, y);
            if (Distance(c, Backdrop(y)) < 0.2f) continue;
            ++pieces;
            for (int k = 0; k < 8; ++k)
                if (Distance(c, palette[k]) < 0.1f) seen.insert(k);
        }
    EXPECT_GT(pieces, 1500) << "confetti covers a good patch, not a few specks";
    EXPECT_GE(seen.size(), 5u) << "in many bright colours";

    // Star pick-up: gold sparkles (warm yellow, clearly not the cream backdrop) around it.
    auto [sx, sy] = Pixel(starAt);
    int gold = 0;
    for (int y = sy - 120; y < sy + 120; ++y)
        for (int x = sx - 120; x < sx + 120; ++x) {
            Color c = img.At(x, y);
            if (c.r > 0.85f && c.g > 0.6f && c.g < 0.95f && c.b < 0.55f) ++gold;
        }
    EXPECT_GT(gold, 300) << "gold sparkles";

    // Between the two bursts the backdrop stays clean.
    for (auto [x, y] : {std::pair{kWidth - 20, kHeight / 2}, {20, kHeight - 20}})
        EXPECT_LT(Distance(img.At(x, y), Backdrop(y)), 0.03f) << "at " << x << "," << y;
}

}  // namespace
