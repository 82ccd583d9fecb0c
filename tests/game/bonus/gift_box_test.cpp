// The gift box: a skin is unlocked when collected, worn only when the player chose to use
// it now; a missing, unknown or owned skin turns into the remote GiftCoins; a coin gift
// credits exactly its sum once; the caller's action runs once, after the prize is granted.
#include <gtest/gtest.h>

#include "src/content/ShopUtils.h"
#include "tests/game/bonus/BonusFixture.h"

using bonus_test::BonusWorld;
using bonus_test::FortuneItem;
using bonus_test::GiftBoxService;
using Tavro::Storage::Storage;

namespace {

ContentData Skin(const std::string& id) {
    ContentData d = content_test::Item("Skin " + id, id, "skins");
    d.CostType = ContentDataCostType::Currency;
    d.Cost = 100;
    d.LevelType = "common";
    return d;
}

std::string Worn() {
    std::string id;
    Storage::Data().Inventory.TryGetValue("skins", id);
    return id;
}

}  // namespace

TEST(GiftBox, ASkinIsUnlockedAndWornOnlyWhenUsedNow) {
    for (bool useNow : {false, true}) {
        BonusWorld w({Skin("gift")});
        testing_support::LogCapture log;
        int done = 0;
        w.gifts->ShowGiftBox(std::string("gift"), [&] {
            ++done;
            EXPECT_TRUE(ShopUtils::IsUnlocked("gift"));  // granted before the caller hears of it
        });
        EXPECT_FALSE(w.Shown(w.ui->gift->ItemBlock));
        w.CollectGift(useNow);
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(ShopUtils::IsUnlocked("gift"));
        EXPECT_EQ(Worn(), useNow ? "gift" : "") << "useNow " << useNow;
        EXPECT_EQ(log.Count("Analytics:ItemUnlocked: Skin gift"), 1);
        EXPECT_FALSE(w.Shown(w.ui->gift->gameObject()));
        w.gifts->OnCollectButton(true);  // nothing is showing any more
        EXPECT_EQ(done, 1);
    }
}

TEST(GiftBox, NoSkinToGiveBecomesTheRemoteCoinGift) {
    struct Case {
        const char* id;
        bool owned;
    };
    for (const Case c : {Case{"", false}, Case{"nope", false}, Case{"gift", true}}) {
        BonusWorld w({Skin("gift")});
        if (c.owned) w.shop->UnlockItem(false, {ContentSingleton::GetContentDataById("gift")});
        Configs::Remote.Get().Data.GiftCoins = 320;
        Storage::Data().Coins = 10;
        testing_support::LogCapture log;
        int done = 0;
        w.gifts->ShowGiftBox(std::string(c.id), [&] { ++done; });
        EXPECT_EQ(w.gifts->ShownCoins(), 320) << c.id;
        EXPECT_FALSE(w.Shown(w.ui->gift->CoinsBlock));
        w.Frames(int(GiftBoxService::ButtonsDelay * 60) + 2);
        EXPECT_TRUE(w.Shown(w.ui->gift->CoinsBlock)) << c.id;
        EXPECT_FALSE(w.Shown(w.ui->gift->ItemBlock));
        w.gifts->OnCollectButton(true);
        w.gifts->OnCollectButton(true);
        EXPECT_EQ(done, 1) << c.id;
        EXPECT_EQ(Storage::Data().Coins, 330) << c.id;
        EXPECT_EQ(log.Count("Analytics:CoinsReceived: earned_coins_by_giftbox,320,10"), 1) << c.id;
    }
}

TEST(GiftBox, TheWheelsGiftWithNothingLeftToWinPaysCoins) {
    BonusWorld w({Skin("gift")});
    w.shop->UnlockItem(false, {ContentSingleton::GetContentDataById("gift")});
    Configs::Remote.Get().Data.GiftCoins = 500;
    const int before = Storage::Data().Coins;
    int closed = 0;
    w.fortuna->OpenFortunaGame([&] { ++closed; });
    ServicesEvents::OnSceneLoaded.Raise();
    w.Frames(1);
    w.UntilDealt();
    w.fortuna->Spin();
    w.UntilStopped();
    w.CollectGift(true);
    EXPECT_EQ(Storage::Data().Coins, before + 500);
    EXPECT_TRUE(w.Shown(w.ui->fortuna->AdsSpinBlock));  // the wheel's screen is back
}

TEST(GiftBox, AGiftShownOverAnotherRevealsOnlyItsOwnBlockAndGrantsOnlyItsOwnPrize) {
    // A skin, then a coin gift before the skin's buttons came: the coin gift's pause starts
    // anew and only its collect block shows; the skin's hand-over never runs.
    BonusWorld w({Skin("gift")});
    const int before = Storage::Data().Coins;
    int skinDone = 0, coinsDone = 0;
    w.gifts->ShowGiftBox(std::string("gift"), [&] { ++skinDone; });
    w.Frames(60 * 2);
    w.gifts->ShowGiftBox(40, [&] { ++coinsDone; });
    w.Frames(60 * 2);  // past the skin's three seconds, not yet the coins'
    EXPECT_FALSE(w.Shown(w.ui->gift->ItemBlock));
    EXPECT_FALSE(w.Shown(w.ui->gift->CoinsBlock));
    w.Frames(60 + 10);
    EXPECT_FALSE(w.Shown(w.ui->gift->ItemBlock)) << "the skin's block stays hidden";
    EXPECT_TRUE(w.Shown(w.ui->gift->CoinsBlock));
    w.gifts->OnCollectButton(true);
    EXPECT_EQ(coinsDone, 1);
    EXPECT_EQ(skinDone, 0);
    EXPECT_FALSE(ShopUtils::IsUnlocked("gift"));
    EXPECT_EQ(Storage::Data().Coins, before + 40);
}
