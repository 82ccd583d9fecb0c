// Pictures of the shop drawn off screen by the GL backend at the default 540x960 window:
// the shop with an offered coin skin selected (the live preview sausage in its round
// stage, the green buy button, the orange get-coins button, the worn skin's green ring),
// then the after-level offer (the offered skins' cells with their buy buttons). Not pixel
// goldens: each check samples where a part must be. The pictures are also written to the
// temporary folder for people to look at.
#include <gtest/gtest.h>

#include "tests/game/DrawnGame.h"

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Image.h"
#include "engine/render/SdlPlatform.h"
#include "src/content/ContentSingleton.h"
#include "src/core/Bootstrap.h"
#include "src/content/ShopUtils.h"
#include "src/core/EngineConstants.h"
#include "src/app/GameApp.h"
#include "src/core/GameOptionsStore.h"
#include "src/core/Services.h"
#include "src/core/storage/Storage.h"
#include "src/game/GameService.h"
#include "src/shop/ShopService.h"
#include "src/ui/shop/ShopUI.h"
#include "tests/support/PixelChecks.h"

namespace {

using engine::Color;
using Tavro::Engine::ShopService;
using Tavro::Storage::Storage;
using testing_support::Distance;
using testing_support::MeanColor;

// Screen pixels (bottom-left origin) of a point given at the 1080x1920 reference, y from the top.
int X(float refX) {
    return int(refX / 2);
}
int Y(float refYFromTop) {
    return 960 - int(refYFromTop / 2);
}

std::string IdOf(const std::string& name) {
    for (const ContentData& d : ContentSingleton::Data())
        if (d.Name == name) return d.Id;
    return "";
}

// Pixels in a box that are clearly warmer than the cream backdrop and stage: the sausage.
int SausagePixels(const engine::Image& img, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Color c = img.At(x, y);
            if (c.r - c.b > 0.35f && c.r > 0.5f) ++n;
        }
    return n;
}

class ShopLook : public testing_support::DrawnGame {
protected:
    /// Opens the shop and steps until it is filled and the preview sausage has landed.
    void Open(bool offer) {
        ShopService::Instance->OpenShop(offer, !offer);
        for (int i = 0;
             i < 600 && !(ShopService::Instance->IsOpen() && !ShopService::Instance->PreviewId().empty());
             ++i)
            Steps(1);
        Steps(90);
    }
};

TEST_F(ShopLook, TheShopWithAnOfferedSkinSelected) {
    Storage::Data().Coins = 1000;
    const std::string hotDog = IdOf("Hot Dog");
    ShopUtils::SetAvaible(hotDog);
    Open(false);
    ShopUI* screen = Services::UI()->Get<ShopUI>();
    ASSERT_NE(screen, nullptr);
    screen->ShopContentList->SelectItem(hotDog);
    Steps(60);
    engine::Image img = Shot("forkfall_shop.png");
    if (img.empty()) GTEST_SKIP() << "no GL context on this machine: nothing drawn";
    ASSERT_EQ(img.width, 540);
    // The live preview: sausage-coloured pixels inside the round stage, none outside it.
    EXPECT_GT(SausagePixels(img, X(250), Y(812), X(830), Y(232)), 2000) << "preview sausage";
    EXPECT_LT(Distance(MeanColor(img, X(540), Y(290)), Color::Hex(0xFBE3C4)), 0.06f) << "stage above it";
    // The green buy button at the bottom centre (its left part, clear of coin and price).
    EXPECT_LT(Distance(MeanColor(img, X(320), Y(1920 - 187)), Color::Hex(0x4CC46B)), 0.08f) << "buy button";
    // The orange get-coins button right of the category strip.
    EXPECT_LT(Distance(MeanColor(img, X(724), Y(930), 1), Color::Hex(0xFF9F2E)), 0.1f) << "get coins";
    // The worn classic skin (first cell) has the green ring; the selected cell is lit.
    EXPECT_LT(Distance(MeanColor(img, X(51), Y(1080), 0), Color::Hex(0x4CC46B)), 0.12f) << "worn ring";
    // A locked cell (last of the first row) is greyed cream, not white.
    const Color locked = MeanColor(img, X(48 + 3 * 252 + 30), Y(980 + 170));
    EXPECT_GT(Distance(locked, Color::Hex(0xFFFFFF)), 0.04f) << "locked cell";
}

TEST_F(ShopLook, TheOfferShowsTheOfferedSkinsWithTheirBuyButtons) {
    Storage::Data().Coins = 1000;
    const std::string hotDog = IdOf("Hot Dog"), veggie = IdOf("Veggie");
    for (const std::string& id : {hotDog, veggie}) ShopUtils::SetAvaible(id);
    ShopService::Instance->OfferContentList() = {hotDog, veggie};
    Services::Scene()->UnloadCurrentScene();
    Open(true);
    engine::Image img = Shot("forkfall_shop_offer.png");
    if (img.empty()) GTEST_SKIP() << "no GL context on this machine: nothing drawn";
    // Two cells in the row under the title, each with a green buy button; no third one.
    int greenButtons = 0;
    for (int cell = 0; cell < 3; ++cell) {
        // The row is centred: cells 300 wide with gaps of 30; its buy buttons 118 below the middle.
        const float rowLeft = 540 - (2 * 300 + 30) / 2.0f;
        const float cx = rowLeft + cell * 330 + 150 - 80;
        if (Distance(MeanColor(img, X(cx), Y(1150 + 165 + 118)), Color::Hex(0x4CC46B)) < 0.1f) ++greenButtons;
    }
    EXPECT_EQ(greenButtons, 2);
    EXPECT_GT(SausagePixels(img, X(250), Y(812), X(830), Y(232)), 2000) << "preview sausage";
}

}  // namespace
