// The offline SDK's overlays drawn by the GL backend off screen: the advert covers the
// game with its dark backdrop, the orange "video" disc in the middle and the white close
// button in the top right; the rating prompt dims the game and shows its two buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/SdlPlatform.h"
#include "src/platform/publisher/LocalPublisher.h"
#include "src/platform/publisher/local/OverlayStyle.h"
#include "tests/game/TestSupport.h"

namespace {

using engine::Color;

// Renders the publisher's overlays through an off-screen OpenGL window and compares small patches
// of the resulting pixels with the OverlayStyle colours. The window is made once for the suite,
// while each test gets its own world and publisher. Frame draws one frame and reads it back, Mean
// averages a square patch so that no single pixel decides, and Distance says how far two colours
// are apart.
Color Mean(const engine::Image& img, engine::Vec2 at, int half = 3) {
    float r = 0, g = 0, b = 0;
    int n = 0;
    // The patch reaches half pixels each way, so 3 gives 7 by 7, or 49 pixels. Nothing is clamped
    // here, so points must lie at least that far inside the image.
    for (int j = int(at.y) - half; j <= int(at.y) + half; ++j)
        for (int i = int(at.x) - half; i <= int(at.x) + half; ++i) {
            Color c = img.At(i, j);
            r += c.r, g += c.g, b += c.b, ++n;
        }
    return Color(r / float(n), g / float(n), b / float(n));
}

float Distance(const Color& a, const Color& b) {
    // The worst channel counts, not the average: differences of 0.02, 0.10 and 0.01 give 0.10,
    // which fails a 0.05 limit that their mean would pass. Alpha is ignored.
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

class OverlayLook : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::WindowOptions o;
        o.offscreen = true;
        platform = new engine::SdlPlatform(o);
    }
    static void TearDownTestSuite() {
        delete platform;
        platform = nullptr;
    }
    void SetUp() override {
        // A fatal failure in set-up also skips the test body, so nothing is drawn without a
        // context.
        ASSERT_TRUE(platform->ok()) << "no OpenGL context";
        engine::Input::Reset();
        engine::Screen::SetSize(540, 960);
        world = std::make_unique<engine::World>();
        sdk = world->CreateObject("Publisher", world->CreateScene("t"))->AddComponent<LocalPublisher>();
        sdk->SetInteractive(true);
        platform->PumpEvents();
    }
    // The world goes after each test, before the suite deletes the platform it draws with.
    void TearDown() override { world.reset(); }
    engine::Image Frame() {
        platform->PumpEvents();
        world->Frame(1.0 / 60.0);
        engine::Image img;
        EXPECT_TRUE(platform->renderer().ReadPixels(img));
        return img;
    }

    static inline engine::SdlPlatform* platform = nullptr;
    testing_support::TempDataDir dir;
    std::unique_ptr<engine::World> world;
    LocalPublisher* sdk = nullptr;
};

TEST_F(OverlayLook, TheAdvertCoversTheGameWithItsDiscAndCloseButton) {
    sdk->ShowRewarded("ad_rewarded_get_coins_in_shop", nullptr);
    engine::Image img = Frame();
    ASSERT_EQ(img.width, 540);
    // Writes the picture to the path in this variable for looking at by eye; when it is unset
    // nothing is written.
    if (const char* out = std::getenv("FORKFALL_OVERLAY_PNG")) img.WritePng(out);
    EXPECT_LT(Distance(Mean(img, {10, 480}), OverlayStyle::Backdrop), 0.05f) << "backdrop at the left edge";
    EXPECT_LT(Distance(Mean(img, {270 - 60, 480 + 30}), OverlayStyle::Orange), 0.05f)
        << "the disc in the middle";
    engine::UiRect close = AdvertOverlay::CloseButtonRect({540, 960});
    EXPECT_LT(Distance(Mean(img, {close.center().x, close.y + close.height * 0.8f}, 2), OverlayStyle::White),
              0.06f)
        << "the close button's face";
}

TEST_F(OverlayLook, TheRatingPromptDimsTheGameAndShowsRateAndLater) {
    ASSERT_TRUE(sdk->ShowRateUs());
    // Must be the very first frame after the prompt opens, as it is the faded-in card's point of
    // comparison below.
    const Color justShown = Mean(Frame(), {270, 420});
    // Twenty frames are a third of a second.
    for (int i = 0; i < 20; ++i) Frame();  // past its fade-in
    engine::Image img = Frame();
    if (const char* out = std::getenv("FORKFALL_RATEUS_PNG")) img.WritePng(out);
    engine::UiRect rate = RateUsDialog::RateButtonRect({540, 960});
    engine::UiRect later = RateUsDialog::LaterButtonRect({540, 960});
    EXPECT_LT(Distance(Mean(img, {rate.x + 12, rate.center().y}, 2), OverlayStyle::Green), 0.06f);
    EXPECT_LT(Distance(Mean(img, {later.x + 12, later.center().y}, 2), OverlayStyle::White), 0.06f);
    Color outside = Mean(img, {10, 10}), card = Mean(img, {270, 420});
    // The channels are summed, so 0.3 means about 0.1 darker per channel.
    EXPECT_LT(outside.r + outside.g + outside.b, card.r + card.g + card.b - 0.3f)
        << "the game behind is dimmed";
    EXPECT_GT(Distance(justShown, card), 0.05f) << "the card fades in, it does not pop";
}

}  // namespace
