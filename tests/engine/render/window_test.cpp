// The window platform: frames reach the window, screenshots read them back, and SDL
// events arrive in Input as fingers and keys with the origin at the bottom left. Runs on
// whatever video driver SDL picks (the offscreen one under ctest; X under Xvfb).
#include <unistd.h>
#include <SDL2/SDL.h>  // linked through the render library

#include <filesystem>

#include "RenderTestScene.h"

using namespace engine;
using namespace rendertest;

namespace {
// The event only waits in SDL's queue until PumpEvents takes it. Positions are whole pixels
// counted from the top left, and every type other than motion is filled in as a left button event.
void Push(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so only the member that belongs to the type may be written. The motion
    // carries the held left button in its state, which makes it a drag and not a hover.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y, e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    SDL_PushEvent(&e);
}
// Unlike the mouse, SDL gives finger positions as fractions of the window from 0 to 1, again with
// y growing downwards.
void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    SDL_PushEvent(&e);
}
void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}
}  // namespace

TEST(Window, DrawsPresentsAndFeedsInput) {
    WindowOptions o;
    o.width = 270;
    o.height = 480;
    SdlPlatform platform(o);
    ASSERT_TRUE(platform.ok());
    EXPECT_TRUE(platform.HasWindow());
    EXPECT_EQ(Screen::width(), 270) << "the drawable size goes to Screen";
    EXPECT_EQ(Screen::height(), 480);
    // Input is shared by the whole process, so the test resets it here and again at the end to
    // keep touches from leaking between tests.
    Input::Reset();
    World world;
    world.CreateScene("w");
    AddCamera({0, 0, -10}, Color::Hex(0xF3E9FF));
    AddLight();
    AddShape(MeshKind::Box, {0, 0, 0}, {3, 3, 3}, Color::Hex(0x6FC3A5));

    // Mouse: finger 0, y flipped.
    Input::BeginFrame();
    Push(SDL_MOUSEBUTTONDOWN, 30, 40);
    ASSERT_TRUE(platform.PumpEvents());
    world.Frame(platform.FrameDelta());
    platform.Present();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // 40 pixels below the top edge of a 480 pixel window is 440 above the bottom.
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(30, 480 - 40));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    // A touch is a finger of its own (ids from 1); a key arrives by its SDL name.
    Input::BeginFrame();
    Push(SDL_MOUSEMOTION, 60, 40);
    PushFinger(SDL_FINGERDOWN, 777, 0.5f, 0.25f);
    PushKey(SDL_KEYDOWN, SDLK_SPACE);
    platform.PumpEvents();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The mouse went from x 30 to 60 at the same height, so only x changes.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(30, 0));
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    // Half of 270 is 135, and a quarter of the way down 480 leaves 360 from the bottom.
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(135, 360));
    EXPECT_TRUE(Input::GetKeyDown("Space"));

    Input::BeginFrame();
    // Both pointers lift at their last positions. The ended touch must stay listed for this frame,
    // or GetTouch(1) below would have nothing to report.
    Push(SDL_MOUSEBUTTONUP, 60, 40);
    PushFinger(SDL_FINGERUP, 777, 0.5f, 0.25f);
    platform.PumpEvents();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    // The value depends on how long the steps above really took, so only loose bounds can be
    // checked.
    double delta = platform.FrameDelta();
    EXPECT_GT(delta, 0) << "real clock";
    EXPECT_LT(delta, 5);
    world.Frame(delta);
    platform.Present();

    // The process id keeps test runs going on at the same time from overwriting each other's file.
    std::string path = (std::filesystem::temp_directory_path() / ("forkfall_window_shot_" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(platform.Screenshot(path));
    Image img;
    ASSERT_TRUE(Image::Load(path, img));
    Color c = MeanColor(img, 135, 240);
    EXPECT_GT(c.g, c.r + 0.1f) << "the teal box in the middle";
    EXPECT_LT(Distance(MeanColor(img, 3, 3, 1), Color::Hex(0xF3E9FF)), 0.02f);
    std::filesystem::remove(path);
    Input::Reset();
}

TEST(Window, FactoryPicksThePlatformFromTheOptions) {
    AppOptions headless;
    headless.headless = true;
    auto p = MakePlatform(headless);
    EXPECT_NE(dynamic_cast<HeadlessRenderPlatform*>(p.get()), nullptr);
    EXPECT_DOUBLE_EQ(p->FrameDelta(), 1.0 / 60.0);

    AppOptions shot = headless;
    // The headless flag is still set in this copy, so the file name alone must switch the choice
    // to a platform that draws real pixels.
    shot.screenshotFile = "x.png";
    shot.width = 200;
    shot.height = 300;
    // The new platform is built before the assignment destroys the old one. The pointer taken from
    // p below owns nothing and is valid only while p holds this platform.
    p = MakePlatform(shot);
    auto* offscreen = dynamic_cast<SdlPlatform*>(p.get());
    ASSERT_NE(offscreen, nullptr);
    EXPECT_FALSE(offscreen->HasWindow());
    EXPECT_TRUE(offscreen->renderer().DrawsPixels());
    EXPECT_DOUBLE_EQ(p->FrameDelta(), 1.0 / 60.0) << "headless screenshots keep the virtual clock";
    EXPECT_EQ(Screen::width(), 200);
}
