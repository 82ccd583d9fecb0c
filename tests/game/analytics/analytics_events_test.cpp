// Analytics events: the level moments become progression events for the level being
// played, and each economy operation sends its SDK call and writes its "Analytics:" line.
#include "tests/game/NullGameService.h"
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "src/core/Services.h"
#include "src/core/ServicesEvents.h"
#include "src/game/LevelTypes.h"
#include "src/game/analytics/AnalyticsEvents.h"
#include "src/game/levels/EpisodeInfo.h"
#include "src/content/ShopUtils.h"
#include "tests/game/FakePublisherSdk.h"
#include "tests/game/content/ContentFixture.h"
#include "tests/game/TestSupport.h"

namespace {

using testing_support::FakePublisherSdk;

/// Only the level number matters here.
class FakeGame final : public testing_support::NullGameService {
public:
    // Set directly by the tests; an event raised afterwards reports the new number.
    int level = 1;
    int Level() const override { return level; }
};

// Puts AnalyticsEvents between a fake game, which supplies the level number, and a fake SDK, which
// records what it is sent. Tests raise ServicesEvents or call the static operations, then compare
// two outputs: the calls in the SDK and the lines in the log. The game and the SDK are registered
// services, so they must be in the world before an event is raised.
class AnalyticsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene* scene = world.CreateScene("services");
        sdk = world.CreateObject("Publisher", scene)->AddComponent<FakePublisherSdk>();
        game = world.CreateObject("Game", scene)->AddComponent<FakeGame>();
        world.CreateObject("Analytics", scene)->AddComponent<AnalyticsEvents>();
        // Gives the new components their first frame before a test raises events.
        world.Frame(1.0 / 60);
    }

    testing_support::TempDataDir dir;
    testing_support::LogCapture log;
    engine::World world;
    FakePublisherSdk* sdk = nullptr;
    FakeGame* game = nullptr;
};

TEST_F(AnalyticsFixture, LevelMomentsReportTheLevelBeingPlayedNotTheSavedOne) {
    // Differs from the saved level set below, so reading the wrong source would show up as 13 in
    // each event.
    game->level = 12;
    Tavro::Storage::Storage::Data().Level = 13;  // the victory listener has already moved on
    ServicesEvents::StartGame();
    // Raised with both flag values: the two completions come out the same, so the flag does not
    // reach the event.
    ServicesEvents::Victory(false);
    ServicesEvents::Victory(true);
    ServicesEvents::Defeat();
    ServicesEvents::Init();  // no progression event
    ServicesEvents::DeInit();
    // Compares the full list in order, so a call caused by Init or DeInit would fail here.
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"LevelStarted 12", "LevelCompleted 12 0",
                                                    "LevelCompleted 12 0", "LevelFailed 12 0"}));
    EXPECT_TRUE(log.Has("Log: Analytics:ProgressionEvent: Start,12"));
    EXPECT_EQ(log.Count("Log: Analytics:ProgressionEvent: Complete,12"), 2);
    EXPECT_TRUE(log.Has("Log: Analytics:ProgressionEvent: Fail,12"));
}

TEST_F(AnalyticsFixture, EconomyOperationsSendTheirCallAndLogTheirLine) {
    // The item events report how many items the player owns: 2 free ones, 5 unlocked of 7 sold.
    std::vector<ContentData> items;
    // Items 0 and 1 are free and items 2 to 8 are sold. The loop after the catalogue unlocks items
    // 2 to 6, so 2 + 5 = 7 are owned, the 7 in each item event below.
    for (int i = 0; i < 9; ++i)
        items.push_back(content_test::Item("item" + std::to_string(i), "id" + std::to_string(i), "skins", i < 2));
    content_test::Catalogue catalogue({content_test::Type("Skins", "skins")}, items, {});
    for (int i = 2; i < 7; ++i) ShopUtils::Unlock("id" + std::to_string(i));
    const auto currency = static_cast<ContentDataCostType>(1);
    const auto ads = static_cast<ContentDataCostType>(2);
    const auto iap = static_cast<ContentDataCostType>(3);
    // One row per operation: what to run, the SDK calls it must make and the log lines it must
    // write, both in order.
    struct Case {
        std::function<void()> run;
        std::vector<std::string> calls;
        std::vector<std::string> lines;
    } cases[] = {
        {[] { AnalyticsEvents::CoinsRecieved(AnalyticsEvents::EARNED_COINS_BY_LEVEL, 40, 140); },
         {"Income earned_coins_by_level 40 140"},
         {"Log: Analytics:CoinsReceived: earned_coins_by_level,40,140"}},
        {[] { AnalyticsEvents::KeyReceived(AnalyticsEvents::EARNED_KEYS_BY_REWARD, 3, 5); },
         {"Custom earned_keys_by_reward"},
         {"Log: Analytics:CustomEvent: earned_keys_by_reward",
          "Log: Analytics:KeysReceived: earned_keys_by_reward,3,5"}},
        {[] { AnalyticsEvents::CustomEvent(AnalyticsEvents::SHOP_OPENED); },
         {"Custom shop_opened"},
         {"Log: Analytics:CustomEvent: shop_opened"}},
        {[=] {
             // The SDK gets the price cut to 250 while the log keeps 250.7. A purchase also counts
             // as an unlock: the SDK hears of the spending first, but the log has the unlock line
             // first. The last number of the item event is 3 for an item bought with currency.
             AnalyticsEvents::TrackItemBought({"Hat", 250.7f, currency}, 900);
         },
         {"Spend Hat 250 900", "ItemGained Hat 7 3"},
         {"Log: Analytics:ItemUnlocked: Hat,7,3", "Log: Analytics:ItemBought: Hat,250.7,Currency,900"}},
        {[=] {
             // Same event with the advert cost type: the last number becomes 2.
             AnalyticsEvents::TrackItemUnlocked({"Cap", 0, ads}, false);
         },
         {"ItemGained Cap 7 2"},
         {"Log: Analytics:ItemUnlocked: Cap,7,2"}},
        {[=] {
             // The item has a currency price, yet the true flag makes the last number 1 instead of
             // the 3 of a purchase, and no Spend call is made.
             AnalyticsEvents::TrackItemUnlocked({"Gift", 100, currency}, true);
         },
         {"ItemGained Gift 7 1"},
         {"Log: Analytics:ItemUnlocked: Gift,7,1"}},
        {[=] {
             // Ends in 1 as well, here with the flag false, so for this case the cost type alone
             // decides.
             AnalyticsEvents::TrackItemUnlocked({"Paid", 1, iap}, false);
         },
         {"ItemGained Paid 7 1"},
         {"Log: Analytics:ItemUnlocked: Paid,7,1"}},
        {[=] {
             // A loss carries the same 7 and 2 as the advert unlock of this item; only the kind of
             // event differs.
             AnalyticsEvents::TrackItemRewardLoss({"Cap", 0, ads});
         },
         {"ItemLost Cap 7 2"},
         {"Log: Analytics:ItemLoss: Cap,7,2"}},
        {[] { AnalyticsEvents::TrackCoinsRewardShown(); },
         {"RewardedOffer ad_rewarded_get_coins_in_shop"},
         {"Log: Analytics:CoinsRewardShown"}},
        {[] { AnalyticsEvents::TrackItemRewardShown(); },
         {"RewardedOffer ad_rewarded_get_item_in_shop"},
         {"Log: Analytics:ItemRewardShown"}},
        {[] { AnalyticsEvents::TrackKeysRewardShown(); },
         {"RewardedOffer ad_rewarded_get_keys_in_chestsroom"},
         {"Log: Analytics:KeysRewardShown"}},
        {[] { AnalyticsEvents::TrackFortuneSpinRewardShown(); },
         {"RewardedOffer ad_rewarded_get_spin_in_fortune"},
         {"Log: Analytics:FortuneSpinRewardShown"}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Both records are emptied before each row, so the exact comparisons see that row alone
        // and not the set-up or the row before.
        sdk->calls.clear();
        log.lines.clear();
        cases[i].run();
        EXPECT_EQ(sdk->calls, cases[i].calls) << "case " << i;
        EXPECT_EQ(log.lines, cases[i].lines) << "case " << i;
    }
}

TEST_F(AnalyticsFixture, WithoutAnSdkTheLinesAreStillLogged) {
    // The object is gone after the next frame, so `sdk` must not be used from there on; the checks
    // below read only the log.
    engine::Object::Destroy(&sdk->gameObject());
    world.Frame(1.0 / 60);
    AnalyticsEvents::CoinsRecieved(AnalyticsEvents::EARNED_COINS_BY_GIFTBOX, 500, 600);
    // Set after the SDK is gone: the level still comes from the game service, so the progression
    // line is complete without an SDK.
    game->level = 4;
    ServicesEvents::Defeat();
    EXPECT_TRUE(log.Has("Log: Analytics:CoinsReceived: earned_coins_by_giftbox,500,600"));
    EXPECT_TRUE(log.Has("Log: Analytics:ProgressionEvent: Fail,4"));
}

}  // namespace
