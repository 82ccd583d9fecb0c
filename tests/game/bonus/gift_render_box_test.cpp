// The gift render box on the real scenes: a skin won outside the shop stands, live, in the
// render box of the UI scene (the gift screen shows its texture, the present pops open with
// its particles), and collecting it leaves no sausage behind: the box is empty and the
// level holds as many sausages as before.
#include <gtest/gtest.h>

#include "engine/core/FindObjects.h"
#include "src/bonus/GiftBoxService.h"
#include "src/bonus/GiftRenderBox.h"
#include "src/bonus/PresentBox.h"
#include "src/content/ContentDataCostType.h"
#include "src/content/ShopUtils.h"
#include "src/player/sausage/PlayerController.h"
#include "src/ui/bonus/GiftBoxUI.h"
#include "tests/game/PlayedLevel.h"

namespace {
using namespace testing_support;
using Tavro::Engine::GiftBoxService;
using Tavro::Engine::GiftRenderBox;
using Tavro::Engine::PresentBox;

int Sausages() {
    return int(engine::FindObjectsOfType<PlayerController>(false).size());
}
}  // namespace

TEST(GiftRenderBox, ASkinWonOutsideTheShopStandsInTheRenderBoxAndGoesWithTheGift) {
    PlayedLevel run("never");
    GiftRenderBox* box = GiftRenderBox::Instance.Get();
    ASSERT_NE(box, nullptr) << "the render box lives in the UI scene";
    std::string id;
    ASSERT_TRUE(Services::Shop()->GetLockedItem(ContentDataCostType::Currency, id));
    const int before = Sausages();
    int collected = 0;
    Services::GiftBox()->ShowGiftBox(id, [&] { ++collected; });
    run.Steps(2);
    EXPECT_TRUE(box->Active());
    EXPECT_EQ(box->Placed(), 1);
    EXPECT_EQ(Sausages(), before + 1) << "the prize is a live sausage, in the box";
    GiftBoxUI* screen = ScreenOf<GiftBoxUI>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->RenderBoxRawImage->gameObject().activeInHierarchy()) << "the screen shows the box's picture";
    EXPECT_FALSE(screen->SkinSwatch->gameObject().activeInHierarchy());
    run.Steps(60);
    auto* present = box->gameObject().GetComponentInChildren<PresentBox>();
    ASSERT_NE(present, nullptr);
    EXPECT_EQ(present->Played(), 1) << "the present popped open once";

    run.Steps(int(GiftBoxService::ButtonsDelay * 60));
    static_cast<GiftBoxService*>(Services::GiftBox())->OnCollectButton(false);
    run.Steps(2);
    EXPECT_EQ(box->Placed(), 0);
    EXPECT_FALSE(box->Active());
    EXPECT_EQ(Sausages(), before) << "no sausage is left behind";
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(ShopUtils::IsUnlocked(id));
}
