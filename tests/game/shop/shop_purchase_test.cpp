// Buying and owning: coins (enough or not), adverts (one unit per watched advert, owned
// when the paid count reaches the price, nothing for a skipped one), free items, bundles
// that unlock and wear their members, and what is worn per category.
#include <gtest/gtest.h>

#include <limits>

#include "src/content/ContentSingleton.h"
#include "src/content/ShopUtils.h"
#include "src/core/storage/Storage.h"
#include "src/game/remote/RemoteParsing.h"
#include "src/game/remote/RemoteShopData.h"
#include "tests/game/TestSupport.h"
#include "tests/game/shop/ShopFixture.h"

using shop_test::Priced;
using shop_test::ShopWorld;
using Tavro::Engine::ShopService;
using Tavro::Storage::Storage;
using CT = ContentDataCostType;

namespace {

// Reads the saved inventory directly and gives an empty string when the category has no entry.
// ShopService::GetInventoryData differs: it falls back to the catalogue's default item, which
// would hide that nothing was put on.
std::string Worn(const std::string& typeId) {
    std::string id;
    Storage::Data().Inventory.TryGetValue(typeId, id);
    return id;
}

// Counts how often each of BuyContent's two callbacks ran, so a test can tell a finished purchase
// from a partial payment.
struct Outcome {
    int bought = 0, updated = 0;
};

// The callbacks keep a reference to the outcome and can run after this returns, when an advert
// ends, so the outcome must outlive any advert still open.
void Buy(ShopWorld& w, const std::string& id, Outcome& o) {
    w.shop->BuyContent(
        id, [&o] { ++o.bought; }, [&o] { ++o.updated; });
}

}  // namespace

TEST(ShopBuying, CoinsPayOnlyWhenThereAreEnough) {
    struct Case {
        int coins;
        bool owned;
        int left;
    };
    // The price 250.4 is charged as 250 whole coins: 249 is one short and stays untouched, 250 is
    // just enough and leaves 0, and 900 leaves 650.
    for (const Case& c : {Case{249, false, 249}, Case{250, true, 0}, Case{900, true, 650}}) {
        SCOPED_TRACE(c.coins);
        ShopWorld w({Priced("Chorizo", "a", CT::Currency, 250.4f)});
        Storage::Data().Coins = c.coins;
        // Puts the starting balance in the file first. In the refused case nothing is spent, so
        // the reread after the reset relies on this save to find 249.
        Storage::Save();
        Outcome o;
        Buy(w, "a", o);
        EXPECT_EQ(ShopUtils::IsUnlocked("a"), c.owned);
        EXPECT_EQ(Storage::Data().Coins, c.left);
        EXPECT_EQ(o.bought, c.owned ? 1 : 0);
        EXPECT_EQ(Worn("skins"), c.owned ? "a" : "");
        // The balance reached the save file too.
        Storage::Reset();
        EXPECT_EQ(Storage::Data().Coins, c.left);
    }
}

TEST(ShopBuying, TheRemotePriceAndCostTypeAreTheOnesCharged) {
    // The catalogue asks for three adverts while the remote entry, matched by name, asks for 120
    // coins. No advert opens and 200 - 120 leaves 80, so both the type and the amount come from
    // the remote entry.
    ShopWorld w({Priced("Chorizo", "a", CT::Ads, 3)});
    RemoteContentData r;
    r.Name = "Chorizo";
    r.CostType = int(CT::Currency);
    r.Cost = 120;
    Configs::Remote.Get().ShopData.Content = {r};
    Storage::Data().Coins = 200;
    Outcome o;
    Buy(w, "a", o);
    EXPECT_EQ(w.ads->Open(), 0);
    EXPECT_TRUE(ShopUtils::IsUnlocked("a"));
    EXPECT_EQ(Storage::Data().Coins, 80);
}

TEST(ShopBuying, EachWatchedAdvertPaysOneUnitUntilThePriceIsReached) {
    ShopWorld w({Priced("Veggie", "v", CT::Ads, 3)});
    Outcome o;
    Buy(w, "v", o);
    ASSERT_EQ(w.ads->Open(), 1);
    w.ads->Skip();  // a skipped advert changes nothing
    EXPECT_EQ(ShopUtils::GetState("v").Paid, 0);
    // A zero sum shows that neither callback ran for the skipped advert.
    EXPECT_EQ(o.updated + o.bought, 0);

    // Each round needs a new purchase call, since one advert pays one unit. Rounds one and two
    // raise the update callback; the third reaches the price and raises the bought callback
    // instead, so updates stop at 2.
    for (int watched = 1; watched <= 3; ++watched) {
        SCOPED_TRACE(watched);
        Buy(w, "v", o);
        w.ads->Watch();
        EXPECT_EQ(ShopUtils::GetState("v").Paid, float(watched));
        EXPECT_EQ(ShopUtils::IsUnlocked("v"), watched == 3);
        EXPECT_EQ(o.updated, std::min(watched, 2));
        EXPECT_EQ(o.bought, watched == 3 ? 1 : 0);
    }
    EXPECT_EQ(Worn("skins"), "v");
    EXPECT_EQ(Storage::Data().Coins, 0);
}

TEST(ShopBuying, FreeItemsUnlockAtOnceAndInAppItemsAreNotSold) {
    ShopWorld w({Priced("Gift", "free", CT::None, 0), Priced("Store", "iap", CT::IAP, 1)});
    // Plenty of coins, so the in-app item priced at 1 cannot be refused merely for lack of them.
    Storage::Data().Coins = 1000;
    Outcome o;
    Buy(w, "free", o);
    Buy(w, "iap", o);
    Buy(w, "not-in-catalogue", o);
    EXPECT_TRUE(ShopUtils::IsUnlocked("free"));
    EXPECT_FALSE(ShopUtils::IsUnlocked("iap"));
    // The three purchases share one outcome, so a count of one means the in-app item and the
    // unknown id reported nothing bought.
    EXPECT_EQ(o.bought, 1);
    EXPECT_EQ(w.ads->Open(), 0);
    EXPECT_EQ(Storage::Data().Coins, 1000);
}

TEST(ShopUnlocking, ABundleUnlocksAndWearsEachMemberInItsOwnCategory) {
    ContentData bundle = Priced("Bundle", "bundle", CT::Currency, 10);
    bundle.DataType = ContentDataType::Group;
    // Members are given by item id, and each is worn under its own category rather than the
    // bundle's.
    bundle.Group = {{"skin"}, {"hat"}};
    ShopWorld w({bundle, Priced("Skin", "skin", CT::Currency, 10),
                 Priced("Hat", "hat", CT::Currency, 10, 0, "common", "hats"),
                 Priced("Single", "single", CT::Currency, 10)},
                {content_test::Type("Skins", "skins"), content_test::Type("Hats", "hats")});

    // The first argument chooses whether unlocked items are also worn; here it is false, so the
    // inventory stays empty.
    w.shop->UnlockItem(false, {w.Get("single")});
    EXPECT_TRUE(ShopUtils::IsUnlocked("single"));
    EXPECT_EQ(Storage::Data().Inventory.Count(), 0u);  // unlocked, not worn

    w.shop->UnlockItem(true, {w.Get("bundle")});
    for (const char* id : {"bundle", "skin", "hat"}) EXPECT_TRUE(ShopUtils::IsUnlocked(id)) << id;
    EXPECT_EQ(Worn("skins"), "skin");  // the bundle itself is never worn, its members are
    EXPECT_EQ(Worn("hats"), "hat");
}

TEST(ShopInventory, WornItemOrTheCategoryDefault) {
    // The default is marked by its Unlocked flag and deliberately sits second in the catalogue, so
    // picking the first item, or the first one owned, would fail the check below.
    ContentData def = Priced("Classic", "classic", CT::None, 0);
    def.Unlocked = true;
    ShopWorld w({Priced("Bought", "bought", CT::None, 0), def, Priced("Other", "other", CT::None, 0)});
    ShopUtils::Unlock("bought");  // owned, but the default is still the catalogue's
    EXPECT_EQ(ShopService::GetInventoryData("skins"), "classic");
    EXPECT_EQ(ShopService::GetInventoryData("hats"), "");
    ShopService::SetInventory("skins", "other");
    ShopService::SetInventory("skins", "bought");  // replaces, keeps one entry per category
    EXPECT_EQ(ShopService::GetInventoryData("skins"), "bought");
    EXPECT_EQ(Storage::Data().Inventory.Count(), 1u);
    // Dropping the data in memory without an explicit save shows that SetInventory wrote the
    // choice to the file itself.
    Storage::Reset();
    EXPECT_EQ(Worn("skins"), "bought");
}

TEST(ShopBuying, AnOutOfRangeRemotePriceIsRefusedAndAPurchaseNeverPays) {
    // Remote entries are checked entry by entry where the text enters.
    testing_support::LogCapture log;
    // Two negative prices and an unknown cost type are refused with one log line each, while the
    // valid fourth entry survives: one bad entry does not discard the list.
    const RemoteShopData parsed = RemoteParsing::ParseOr<RemoteShopData>(
        R"({"Content": [{"Name": "Chorizo", "CostType": 1, "Cost": -1000000},
                        {"Name": "Veggie", "CostType": 1, "Cost": -2147483648},
                        {"Name": "Gold", "CostType": 7, "Cost": 10},
                        {"Name": "Spicy", "CostType": 1, "Cost": 120}]})",
        RemoteShopData{}, "RemoteShopData");
    ASSERT_EQ(parsed.Content.size(), 1u);
    EXPECT_EQ(parsed.Content[0].Name, "Spicy");
    EXPECT_EQ(log.Count("Remote shop entry"), 3);
    EXPECT_TRUE(log.Has("'Chorizo' refused (price -1000000"));
    EXPECT_TRUE(log.Has("'Gold' refused (unknown cost type 7"));

    // And a negative price that reaches the purchase anyway buys nothing and pays nothing.
    for (int cost : {-1000000, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(cost);
        ShopWorld w({Priced("Chorizo", "a", CT::Currency, 250)});
        RemoteContentData r;
        r.Name = "Chorizo";
        r.CostType = int(CT::Currency);
        r.Cost = cost;
        // Set directly in the configuration, so the entry skips the parser's checks and the
        // purchase code has to refuse it.
        Configs::Remote.Get().ShopData.Content = {r};
        // A plain balance check would let 100 coins cover a negative price, and subtracting
        // -1000000 would raise the balance to 1000100. With the smallest int the subtraction would
        // overflow.
        Storage::Data().Coins = 100;
        Outcome o;
        Buy(w, "a", o);
        EXPECT_FALSE(ShopUtils::IsUnlocked("a"));
        EXPECT_EQ(Storage::Data().Coins, 100);
        EXPECT_EQ(o.bought, 0);
    }
}
