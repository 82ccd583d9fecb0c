// Pictures of the real screens drawn off screen by the GL backend at the default 540x960
// window: the gameplay HUD over the level at its start, the HUD with the shop button's
// first-time hint, the victory screen after a win (with no advert to offer, so its claim
// shows greyed), the victory screen of a level without coins, and the defeat and end screens. Not pixel goldens: each check samples a
// region where a part of the screen must be and compares it with the colour that part has.
// The pictures are also written to the temporary folder for people to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Image.h"
#include "engine/render/SdlPlatform.h"
#include "src/core/Bootstrap.h"
#include "src/core/EngineConstants.h"
#include "src/app/GameApp.h"
#include "src/core/GameOptionsStore.h"
#include "src/core/Services.h"
#include "src/core/storage/Storage.h"
#include "src/game/GameService.h"
#include "src/ui/DefeatUI.h"
#include "src/ui/EndScreenUI.h"
#include "src/ui/VictoryUI.h"
#include "tests/game/DrawnGame.h"
#include "tests/support/PixelChecks.h"

namespace {

using engine::Color;
using GameManagement::GameService;
using testing_support::Distance;
using testing_support::MeanColor;

// Pixels in a box (x0..x1, y0..y1 from the bottom left) that are white, not cream.
int WhitePixels(const engine::Image& img, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Color c = img.At(x, y);
            if (c.r > 0.97f && c.g > 0.97f && c.b > 0.97f) ++n;
        }
    return n;
}
// Screen pixels (bottom-left origin) of a point given at the 1080x1920 reference, y from the top.
int X(float refX) {
    return int(refX / 2);
}
int Y(float refYFromTop) {
    return 960 - int(refYFromTop / 2);
}

class ScreensLook : public testing_support::DrawnGame {};

TEST_F(ScreensLook, HudOverTheLevelAndTheVictoryScreen) {
    engine::Image hud = Shot("forkfall_hud.png");
    if (hud.empty()) GTEST_SKIP() << "no GL context on this machine: nothing drawn";
    ASSERT_EQ(hud.width, 540);
    // The menu button (a white circle at the top left) with its dark bars, the music toggle
    // (white, on) under it beside its note icon.
    EXPECT_LT(Distance(MeanColor(hud, X(48 + 70 - 44), Y(96 + 70 - 30)), Color::Hex(0xFFFFFF)), 0.06f) << "menu";
    EXPECT_LT(Distance(MeanColor(hud, X(48 + 70), Y(96 + 70 + 20), 1), Color::Hex(0x3A3A48)), 0.25f)
        << "its bars";
    EXPECT_LT(Distance(MeanColor(hud, X(48 + 70 - 44), Y(268 + 70 - 30)), Color::Hex(0xFFFFFF)), 0.06f) << "toggle";
    EXPECT_LT(Distance(MeanColor(hud, X(48 + 70 - 18), Y(268 + 70 + 24)), Color::Hex(0x3A3A48)), 0.25f)
        << "its dark icon";
    // No shop button before level 15: the backdrop shows where it would be.
    EXPECT_GT(Distance(MeanColor(hud, X(901), Y(327)), Color::Hex(0x4CC46B)), 0.2f) << "no shop bag";
    // The gold coin of the counter at the top right.
    EXPECT_LT(Distance(MeanColor(hud, X(810 + 10), Y(162 + 8)), Color::Hex(0xFFC83D)), 0.08f)
        << "counter coin";
    // The caption's white letters, top centre (the kitchen backdrop there is cream).
    EXPECT_GT(WhitePixels(hud, X(330), Y(176), X(750), Y(120)), 200) << "LEVEL caption";
    EXPECT_EQ(WhitePixels(hud, X(330), Y(700), X(750), Y(640)), 0) << "no white in the open level";

    Tavro::Storage::Storage::Data().EpisodeCoins = 15;  // something to multiply: the claim and the row are offered
    GameService::Instance->Victory();
    Steps(30);
    engine::Image victory = Shot("forkfall_victory.png");
    ASSERT_FALSE(victory.empty());
    // The claim button, centre x, 250 below the middle: greyed, not orange, for want of an advert.
    Color claim = MeanColor(victory, 270, 480 - 125 + 38);
    EXPECT_GT(Distance(claim, Color::Hex(0xFF9F2E)), 0.3f) << "claim button offered without an advert";
    EXPECT_LT(std::max({claim.r, claim.g, claim.b}) - std::min({claim.r, claim.g, claim.b}), 0.1f)
        << "claim button greyed";
    // The arrow's knob sits on the track (150 above the row's middle line, which is 60 under
    // the screen's middle so that the knob stays under the roadmap's location bar) at the
    // place of the run, between the first and last box centres.
    const float run = Services::UI()->Get<VictoryUI>()->MultiplierBox->Position();
    const int knobX = X(86 + 86 + run * 736), knobY = Y(960 - 90);
    const Color red = Color::Hex(0xF25C54);
    EXPECT_LT(Distance(MeanColor(victory, knobX, knobY), red), 0.1f) << "arrow knob at " << knobX;
    EXPECT_LT(Distance(MeanColor(victory, knobX, Y(960 - 30), 1), red), 0.1f) << "its point under it";
    EXPECT_GT(Distance(MeanColor(victory, knobX, Y(960 + 60)), red), 0.3f)
        << "the arrow stays above the boxes";
    // The x5 box in the accent colour, middle of the multiplier row.
    EXPECT_LT(Distance(MeanColor(victory, 270 - 35, 450 + 25), Color::Hex(0x6FC3A5)), 0.08f) << "x5 box";
    EXPECT_LT(Distance(MeanColor(victory, 270 - 184 - 35, 450 + 25), Color::Hex(0xFFFFFF)), 0.06f)
        << "x3 box";
    // The 40 % dim: nothing of the level behind it stays as light as the backdrop.
    for (auto [x, y] : {std::pair{12, 700}, std::pair{528, 200}, std::pair{528, 800}})
        EXPECT_LT(MeanColor(victory, x, y).g, 0.7f) << "dimmed at " << x << "," << y;
    // The counter stays above the dim, bright.
    EXPECT_LT(Distance(MeanColor(victory, X(810 + 10), Y(162 + 8)), Color::Hex(0xFFC83D)), 0.08f)
        << "counter coin";
}

// A level won without coins: no claim and no multiplier row, only the plain continue
// where "no thanks" is, bright at once (a decline would still be waiting to fade in).
TEST_F(ScreensLook, AVictoryWithoutCoinsOffersOnlyAPlainContinue) {
    GameService::Instance->Victory();
    Steps(30);
    engine::Image img = Shot("forkfall_victory_plain.png");
    if (img.empty()) GTEST_SKIP() << "no GL context on this machine: nothing drawn";
    EXPECT_GT(Distance(MeanColor(img, 270 - 35, 490 + 25), Color::Hex(0x6FC3A5)), 0.2f) << "no x5 box";
    EXPECT_GT(Distance(MeanColor(img, 270 - 100, 480 - 125 + 38), Color::Hex(0xFFFFFF)), 0.3f) << "no claim pill";
    int bright = 0;  // the label's letters, 470 reference units below the middle
    for (int y = 480 - 235 - 25; y <= 480 - 235 + 25; ++y)
        for (int x = 270 - 130; x <= 270 + 130; ++x) {
            Color c = img.At(x, y);
            bright += c.r > 0.8f && c.g > 0.8f && c.b > 0.8f;
        }
    EXPECT_GT(bright, 300) << "the continue label is there at once";
}

// The shop button offered from level 1 (remote configuration) to a player who never
// pressed it: the HUD and the level are dimmed, the button and its hint stay bright.
class ShopHintLook : public ScreensLook {
protected:
    void PrepareData(const std::filesystem::path& data) override {
        std::filesystem::create_directories(data / "remote");
        std::ofstream(data / "remote" / "RemoteConfigData.json") << R"({"ShowShopButtonAfterLevel": 1})";
    }
};

TEST_F(ShopHintLook, TheShopButtonAndItsHintShineOverTheDimmedHud) {
    engine::Image img = Shot("forkfall_hud_shop.png");
    if (img.empty()) GTEST_SKIP() << "no GL context on this machine: nothing drawn";
    // The shop button under the counter: white, with the green bag in its middle.
    EXPECT_LT(Distance(MeanColor(img, X(901 - 60), Y(315)), Color::Hex(0xFFFFFF)), 0.06f) << "shop button";
    EXPECT_LT(Distance(MeanColor(img, X(901), Y(327)), Color::Hex(0x4CC46B)), 0.1f) << "its bag";
    // The "SHOP" hint's white label to its left.
    EXPECT_LT(Distance(MeanColor(img, X(600), Y(277), 1), Color::Hex(0xFFFFFF)), 0.06f) << "hint label";
    // Under the tint: the menu button and the open level are dark.
    EXPECT_LT(MeanColor(img, X(48 + 70 - 44), Y(96 + 70 - 30)).g, 0.5f) << "menu button dimmed";
    EXPECT_LT(MeanColor(img, X(540), Y(1300)).g, 0.5f) << "level dimmed";
    // The coin counter is drawn above the tint.
    EXPECT_LT(Distance(MeanColor(img, X(810 + 10), Y(162 + 8)), Color::Hex(0xFFC83D)), 0.08f) << "counter coin";
}

TEST_F(ScreensLook, DefeatAndEndScreens) {
    IUIController* ui = Services::UI();
    ui->HideAll();
    ui->Get<DefeatUI>()->SetActive(true);
    Steps(24);  // the panel has faded and slid in
    engine::Image defeat = Shot("forkfall_defeat.png");
    if (defeat.empty()) GTEST_SKIP() << "no GL context on this machine: nothing drawn";
    // The green "try again" pill 120 below the middle, the white "next" pill 360 below it.
    EXPECT_LT(Distance(MeanColor(defeat, 270, 480 - 60 + 36), Color::Hex(0x4CC46B)), 0.08f) << "try again";
    EXPECT_LT(Distance(MeanColor(defeat, 270 - 100, 480 - 180 + 26), Color::Hex(0xFFFFFF)), 0.06f) << "next";
    ui->Get<DefeatUI>()->SetActive(false);
    ui->Get<EndScreenUI>()->SetActive(true);
    Steps(24);
    engine::Image end = Shot("forkfall_end.png");
    ASSERT_FALSE(end.empty());
    EXPECT_LT(Distance(MeanColor(end, 20, 880), Color::Hex(0xFFF3E0)), 0.04f)
        << "the cream backdrop hides the level";
    EXPECT_LT(Distance(MeanColor(end, 270, 480 - 210 + 36), Color::Hex(0x4CC46B)), 0.08f) << "levels button";
    EXPECT_LT(Distance(MeanColor(end, 270, 480 + 210), Color::Hex(0xFFC83D)), 0.08f) << "the gold star";
    int title = 0;
    for (int y = 480 + 40; y <= 480 + 80; ++y)
        for (int x = 30; x <= 510; ++x) title += Distance(end.At(x, y), Color::Hex(0xD9735B)) < 0.12f;
    EXPECT_GT(title, 300) << "the title's letters";
}

}  // namespace
