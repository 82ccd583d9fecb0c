// The chest room's random rules: one best prize per room, equally likely behind every chest,
// coin sums drawn from the configured list, and an empty list that still pays.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/Random.h"
#include "src/bonus/ChestDeal.h"
#include "tests/game/TestSupport.h"

using Tavro::Engine::ChestData;
using Tavro::Engine::ChestType;
namespace Deal = Tavro::Engine::ChestDeal;

TEST(ChestDeal, EveryRoomHoldsExactlyOneBestPrizeAndCoinsInTheRest) {
    engine::Random::InitState(3);
    // One chest is the edge case: the single best prize takes it and no coin chest is left.
    for (int chests : {1, 3, 6}) {
        const auto deal = Deal::Deal(chests, {10, 25}, "skin");
        ASSERT_EQ(int(deal.size()), chests);
        EXPECT_EQ(std::count_if(deal.begin(), deal.end(), [](const ChestData& d) { return d.Type == ChestType::Item; }), 1);
        for (const ChestData& d : deal) {
            if (d.Type == ChestType::Item) {
                EXPECT_EQ(d.ItemId, "skin");
                EXPECT_EQ(d.Coins, 0);
            } else {
                EXPECT_TRUE(d.Coins == 10 || d.Coins == 25) << d.Coins;
                EXPECT_TRUE(d.ItemId.empty());
            }
        }
    }
    // A count of zero or less gives an empty deal and not an error.
    EXPECT_TRUE(Deal::Deal(0, {10}, "skin").empty());
    EXPECT_TRUE(Deal::Deal(-2, {10}, "skin").empty());
}

TEST(ChestDeal, TheBestPrizeIsEquallyLikelyBehindEveryChest) {
    engine::Random::InitState(17);
    constexpr int rooms = 9000, chests = 3;
    int perChest[chests] = {};
    for (int r = 0; r < rooms; ++r) {
        const auto deal = Deal::Deal(chests, {10}, "");
        // The comparison adds 0 or 1. A room holds one best prize, so the three counters together
        // grow by one per room.
        for (int k = 0; k < chests; ++k) perChest[k] += deal[std::size_t(k)].Type == ChestType::Item;
    }
    // An even share is 3000 of 9000 rooms, and 0.02 allows 180 either way. That is about four
    // standard deviations, wide enough for chance but not for a favoured chest.
    for (int k = 0; k < chests; ++k) EXPECT_NEAR(double(perChest[k]) / rooms, 1.0 / 3, 0.02) << "chest " << k;
}

TEST(ChestDeal, CoinSumsFollowTheListAndAnEmptyListFallsBackToTheDefaults) {
    engine::Random::InitState(5);
    std::map<int, int> seen;
    constexpr int draws = 8000;
    // A sum listed twice is twice as likely: 10 fills two of the three entries, so about 5333 of
    // 8000 draws should give it.
    for (int i = 0; i < draws; ++i) ++seen[Deal::PickCoins({10, 10, 75})];
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_NEAR(double(seen[10]) / draws, 2.0 / 3, 0.02);

    testing_support::LogCapture log;
    std::map<int, int> fallback;
    for (int i = 0; i < 400; ++i) ++fallback[Deal::PickCoins({})];
    // Equal sizes hold only if each default came up and no stranger did, given the membership
    // check below.
    EXPECT_EQ(fallback.size(), Deal::FallbackCoins().size()) << "every default sum can come up";
    for (const auto& [sum, n] : fallback)
        EXPECT_NE(std::find(Deal::FallbackCoins().begin(), Deal::FallbackCoins().end(), sum),
                  Deal::FallbackCoins().end());
    EXPECT_TRUE(log.Has("ChestCoins is empty"));
    // Runs the empty list through a whole deal as well, since PickCoins alone would not show that
    // the chests receive the fallback sums.
    for (const ChestData& d : Deal::Deal(3, {}, "x"))
        if (d.Type == ChestType::Coins) EXPECT_GT(d.Coins, 0) << "an opened chest always pays";
}
