// The wheel's random rules: how many segments get a gift, that every segment is equally
// likely to get one, and that a coin segment's sum follows the entries of the coin list.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/Random.h"
#include "src/bonus/FortunaDeal.h"

using Tavro::Engine::FortuneKind;
namespace Deal = Tavro::Engine::FortunaDeal;

TEST(FortunaDeal, ADealHoldsTheGiftsAskedForUpToTheWholeWheel) {
    struct Case {
        int count, gifts, expected;
    };
    for (const Case c :
         {Case{8, 3, 3}, Case{8, 0, 0}, Case{8, 8, 8}, Case{8, 11, 8}, Case{0, 3, 0}, Case{5, -1, 0}}) {
        const auto kinds = Deal::Kinds(c.count, c.gifts);
        EXPECT_EQ(int(kinds.size()), c.count) << c.count << "/" << c.gifts;
        EXPECT_EQ(int(std::count(kinds.begin(), kinds.end(), FortuneKind::Gift)), c.expected)
            << c.count << "/" << c.gifts;
    }
}

TEST(FortunaDeal, EverySegmentIsEquallyLikelyToHoldAGift) {
    engine::Random::InitState(11);
    constexpr int deals = 8000, count = 8, gifts = 3;
    int perSlot[count] = {};
    for (int d = 0; d < deals; ++d) {
        const auto kinds = Deal::Kinds(count, gifts);
        for (int k = 0; k < count; ++k) perSlot[k] += kinds[std::size_t(k)] == FortuneKind::Gift;
    }
    // An unshuffled list would put every gift in the first three slots.
    for (int k = 0; k < count; ++k) EXPECT_NEAR(double(perSlot[k]) / deals, 3.0 / 8, 0.03) << "slot " << k;
}

TEST(FortunaDeal, CoinSumsWeighRepeatedEntriesMore) {
    engine::Random::InitState(5);
    const std::vector<int> coins{75, 75, 150, 150, 225};
    std::map<int, int> seen;
    constexpr int draws = 10000;
    for (int i = 0; i < draws; ++i) ++seen[Deal::PickCoins(coins)];
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_NEAR(double(seen[75]) / draws, 0.4, 0.02);
    EXPECT_NEAR(double(seen[150]) / draws, 0.4, 0.02);
    EXPECT_NEAR(double(seen[225]) / draws, 0.2, 0.02);
    // A broken (empty) list draws from the default sums, so a coin segment always pays.
    for (int i = 0; i < 50; ++i) {
        const int sum = Deal::PickCoins({});
        EXPECT_TRUE(sum == 75 || sum == 150 || sum == 225) << sum;
    }
    EXPECT_EQ(Deal::GiftsToDeal(0, true), 1) << "the free first spin needs a gift to land on";
    EXPECT_EQ(Deal::GiftsToDeal(0, false), 0);
    EXPECT_EQ(Deal::GiftsToDeal(3, true), 3);
}
