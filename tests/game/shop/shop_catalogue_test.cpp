// The shop's view of the catalogue: effective records (remote overrides or the catalogue,
// with the price rounded), the pick of the item to offer, the records the item list shows
// and their order.
#include <gtest/gtest.h>

#include "src/content/ContentSingleton.h"
#include "src/content/ShopUtils.h"
#include "src/core/storage/Storage.h"
#include "tests/game/shop/ShopFixture.h"

using shop_test::Priced;
using shop_test::ShopWorld;
using Tavro::Engine::ShopService;
using Tavro::Storage::Storage;
using CT = ContentDataCostType;

namespace {

// Builds an override as the remote config delivers it: the cost type as a plain integer and the
// price already whole. The tier is given by its display name, such as "Rare", not by its id.
RemoteContentData Remote(const std::string& name, const std::string& tier, int rating, CT costType,
                         int cost) {
    RemoteContentData r;
    r.Name = name;
    r.LevelType = tier;
    r.Rating = rating;
    r.CostType = int(costType);
    r.Cost = cost;
    return r;
}

}  // namespace

TEST(ShopEffectiveRecord, TheCatalogueRoundedOrTheRemoteRecordOfTheSameName) {
    ShopWorld w({Priced("Chorizo", "a", CT::Currency, 249.5f, 7, "rare"),
                 Priced("Salami", "b", CT::Ads, 2.5f, 3), Priced("Veggie", "c", CT::Currency, 300.6f, 1)});
    // Two records whose names differ only in case. If matching ignored case, the second could turn
    // "b" into a common item without a price.
    Configs::Remote.Get().ShopData.Content = {Remote("Salami", "Rare", 40, CT::Currency, 900),
                                              Remote("salami", "Common", 1, CT::None, 1)};
    struct Case {
        const char* id;
        const char* tier;
        int rating;
        CT costType;
        int cost;
    };
    // 249.5 becomes 250, and 300.6 simply goes to the nearest, 301. The catalogue's tier id "rare"
    // comes out as the tier's name "Rare", so both sources give the same form.
    for (const Case& c : {Case{"a", "Rare", 7, CT::Currency, 250},   // halves go to the even integer
                          Case{"b", "Rare", 40, CT::Currency, 900},  // the remote record, matched exactly
                          Case{"c", "Common", 1, CT::Currency, 301}}) {
        SCOPED_TRACE(c.id);
        const RemoteContentData r = ShopService::GetRemoteData(*w.Get(c.id));
        EXPECT_EQ(r.Name, w.Get(c.id)->Name);
        EXPECT_EQ(r.LevelType, c.tier);
        EXPECT_EQ(r.Rating, c.rating);
        EXPECT_EQ(CT(r.CostType), c.costType);
        EXPECT_EQ(r.Cost, c.cost);
    }
    // GetCost leaves the remote price of 900 aside and rounds the catalogue's 2.5 down to 2.
    EXPECT_EQ(ShopService::GetCost(*w.Get("b")), 2);  // the catalogue price itself, halves to even
}

TEST(ShopOffer, TheLockedItemWithTheHighestEffectiveRatingFirstInCatalogueOrderOnTies) {
    ShopWorld w({Priced("Owned", "owned", CT::Currency, 10, 99),
                 Priced("Offered", "offered", CT::Currency, 10, 98),
                 Priced("Tie A", "tie-a", CT::Currency, 10, 50),
                 Priced("Tie B", "tie-b", CT::Currency, 10, 50), Priced("Low", "low", CT::Currency, 10, 5),
                 Priced("Advert", "advert", CT::Ads, 2, 70), Priced("Boosted", "boosted", CT::Ads, 2, 1)});
    // These two have the highest ratings, 99 and 98, so they would win if owned or already
    // available items were not passed over.
    ShopUtils::Unlock("owned");
    ShopUtils::SetAvaible("offered");
    // A leftover value shows that the call really writes the id.
    std::string id = "stale";
    EXPECT_TRUE(w.shop->GetLockedItem(CT::Currency, id));
    EXPECT_EQ(id, "tie-a");

    // The remote rating is the one that counts.
    Configs::Remote.Get().ShopData.Content = {Remote("Boosted", "Common", 80, CT::Ads, 2)};
    // "Boosted" has only 1 in the catalogue, but its remote 80 beats the 70 of "Advert".
    EXPECT_TRUE(w.shop->GetLockedItem(CT::Ads, id));
    EXPECT_EQ(id, "boosted");

    // With these three available, no coin item is left to offer. The call must then return false
    // and also clear the id, so a caller cannot go on with an old one.
    for (const char* taken : {"tie-a", "tie-b", "low"}) ShopUtils::SetAvaible(taken);
    id = "stale";
    EXPECT_FALSE(w.shop->GetLockedItem(CT::Currency, id));
    EXPECT_EQ(id, "");
    // Nothing in this catalogue has the cost type None, so there is nothing to find.
    EXPECT_FALSE(w.shop->GetLockedItem(CT::None, id));
}

TEST(ShopContent, RecordsTellOwnedAvailableNewAndAffordable) {
    ShopWorld w({Priced("Classic", "classic", CT::None, 0),
                 Priced("Cheap", "cheap", CT::Currency, 100, 0, "rare"),
                 Priced("Dear", "dear", CT::Currency, 500), Priced("Advert", "advert", CT::Ads, 3),
                 Priced("Hidden", "hidden", CT::Currency, 10),
                 Priced("Other", "other", CT::None, 0, 0, "common", "hats")});
    // Get returns a pointer to the catalogue's own record, so this write is what the shop sees.
    w.Get("classic")->Unlocked = true;
    // Between the two coin prices, 100 and 500, so that one item is affordable and the other is
    // not.
    Storage::Data().Coins = 200;
    ShopUtils::SetAvaible("cheap");
    ShopUtils::SetAvaible("dear");
    // A fractional payment, to show which way the counter is rounded.
    ShopUtils::Paid("advert", 1.9f);
    Storage::Data().ContentNotificationsList = {"advert"};

    const std::vector<ShopContentListData> records = w.shop->GetShopContent("skins");
    ASSERT_EQ(records.size(), 5u);  // the other type's item is not listed
    // The list comes back sorted, so the fields are checked by id and the order separately at the
    // end.
    std::map<std::string, ShopContentListData> byId;
    for (const ShopContentListData& r : records) byId[r.Id] = r;

    EXPECT_TRUE(byId["classic"].Unlocked);
    EXPECT_TRUE(byId["classic"].Worn);  // nothing chosen: the default item is the worn one
    EXPECT_TRUE(byId["cheap"].Available && byId["cheap"].CanBuy);
    EXPECT_TRUE(byId["dear"].Available);
    EXPECT_FALSE(byId["dear"].CanBuy);
    EXPECT_TRUE(byId["advert"].Alert);
    EXPECT_TRUE(byId["advert"].Available);  // news may be bought although never made available
    EXPECT_EQ(byId["advert"].Paid, 1);      // rounded down
    EXPECT_EQ(byId["advert"].Cost, 3);
    EXPECT_TRUE(byId["advert"].CanBuy);  // only coin prices are compared with the balance
    EXPECT_FALSE(byId["hidden"].Available);
    // List records keep the tier id, unlike the effective records, which carry the tier's name.
    EXPECT_EQ(byId["cheap"].LevelType, "rare");

    // Owned, then available plain coins, then available news, then the rest.
    std::vector<std::string> order;
    for (const ShopContentListData& r : records) order.push_back(r.Id);
    // "dear" costs more than "cheap" yet comes first: both are available coin items, so the tier
    // decides, and common ranks before rare. The price plays no part.
    EXPECT_EQ(order, (std::vector<std::string>{"classic", "dear", "cheap", "advert", "hidden"}));
}

TEST(ShopContent, SortOrderRules) {
    // No items are needed, but the world supplies the tiers Common and Rare, whose order gives the
    // ranks.
    ShopWorld w({});
    auto rec = [](bool owned, bool available, bool alert, CT costType, const std::string& tier) {
        ShopContentListData r;
        r.Unlocked = owned;
        r.Available = available;
        r.Alert = alert;
        r.CostType = costType;
        r.LevelType = tier;
        return r;
    };
    struct Case {
        const char* why;
        ShopContentListData first, second;
    };
    // In the first four cases the later rules favour the second record, so only the named rule can
    // put the first one ahead. The tier case uses unavailable records: there the news flag and the
    // cost type are passed over, and common wins although it is an advert item with news.
    for (const Case& c : {Case{"owned first", rec(true, true, true, CT::Ads, "rare"),
                               rec(false, true, false, CT::None, "common")},
                          Case{"available first", rec(false, true, true, CT::Ads, "rare"),
                               rec(false, false, false, CT::None, "common")},
                          Case{"plain before news", rec(false, true, false, CT::Ads, "rare"),
                               rec(false, true, true, CT::None, "common")},
                          Case{"coins before adverts", rec(true, true, false, CT::Currency, "rare"),
                               rec(true, true, false, CT::Ads, "common")},
                          Case{"then the tier rank", rec(false, false, true, CT::Ads, "common"),
                               rec(false, false, false, CT::None, "rare")},
                          Case{"an unknown tier sorts first", rec(false, false, false, CT::None, "nope"),
                               rec(false, false, false, CT::None, "common")}}) {
        SCOPED_TRACE(c.why);
        // Checked both ways round, because a sort needs a strict order: two records must never
        // each come before the other.
        EXPECT_TRUE(ShopService::SortShopContent(c.first, c.second));
        EXPECT_FALSE(ShopService::SortShopContent(c.second, c.first));
    }
}

TEST(ShopContent, OutsideAnOfferTheNewsAreTheAlerts) {
    ShopWorld w({Priced("A", "a", CT::Currency, 10), Priced("B", "b", CT::Currency, 10)});
    Storage::Data().ContentNotificationsList = {"a"};
    // The offer list names the other item, so an alert on "b" would mean that the list is read
    // while no offer is running.
    w.shop->OfferContentList() = {"b"};
    // Outside an offer the news are the alerts; the offer itself is tested through the screen.
    for (const ShopContentListData& r : w.shop->GetShopContent("skins"))
        EXPECT_EQ(r.Alert, r.Id == "a") << r.Id;
}
