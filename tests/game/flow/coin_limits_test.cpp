// Stored counters at their limit: a multiplied payout, the coin flight and the level number
// saturate at Counters::MAX, and nothing stored ever turns negative.
#include <limits>

#include <gtest/gtest.h>

#include "src/core/Counters.h"
#include "src/ui/CoinsUI.h"
#include "src/ui/VictoryUI.h"
#include "tests/game/PlayedLevel.h"

using namespace testing_support;

TEST(CounterArithmetic, SumsAndProductsSaturateAtBothEnds) {
    constexpr int big = std::numeric_limits<int>::max();
    struct Case {
        int got, expected;
    } cases[] = {
        {Counters::Add(2147483640, 100), Counters::MAX},
        {Counters::Add(Counters::MAX, 1), Counters::MAX},
        {Counters::Add(5, -10), 0},
        {Counters::Add(-7, 3), 3},  // a negative stored value counts as 0
        {Counters::Add(big, big), Counters::MAX},
        {Counters::Add(0, std::numeric_limits<std::int64_t>::min()), 0},
        {Counters::Multiply(2147483640, 5), Counters::MAX},
        {Counters::Multiply(400'000'000, 3), Counters::MAX},
        {Counters::Multiply(15, 3), 45},
        {Counters::Multiply(15, -2), 0},
        {Counters::Add(120, -120), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(CounterLimits, AMultipliedPayoutAtTheLimitSaturatesInTheSave) {
    PlayedLevel run("always");
    GameService* game = GameService::Instance;
    Storage::Data().Coins = 2147483640;  // as an old build could have saved it
    Storage::Data().Keys = std::numeric_limits<int>::max();
    Storage::Data().Level = Counters::MAX;
    game->AddCoins(15, {0, 0, 0});
    game->AddKeys(1);
    run.Steps(60 * 4);
    game->Victory();
    run.Steps(30);
    VictoryUI* victory = ScreenOf<VictoryUI>();
    ASSERT_NE(victory, nullptr);
    run.Tap(PlayedLevel::Centre(victory->MultiplieCoinsButton->gameObject()));
    run.Steps(60 * 12);  // the advert, the payout and the coin flight
    if (CoinsUI* coins = ScreenOf<CoinsUI>()) {
        EXPECT_GE(coins->Coins(), 0);
        EXPECT_LE(coins->Coins(), Counters::MAX);
    }
    Storage::Reset();  // what the save file holds
    const StorageData& d = Storage::Data();
    EXPECT_EQ(d.Coins, Counters::MAX);
    EXPECT_EQ(d.EpisodeCoins, 0);
    EXPECT_EQ(d.Keys, Counters::MAX);
    EXPECT_EQ(d.Level, Counters::MAX);
}
