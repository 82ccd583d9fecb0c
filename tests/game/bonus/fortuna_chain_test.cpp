// The wheel in the whole game: after a won level that the remote marks as a fortune level,
// "no thanks" on the victory screen opens the wheel scene with its screen; closing the
// wheel goes on (through the next level's unlock box) to the next level, and the level's
// coins are banked once.
#include <gtest/gtest.h>

#include "src/bonus/FortunaGameService.h"
#include "src/ui/bonus/FortunaGameUI.h"
#include "tests/game/PlayedLevel.h"
#include "tests/game/bonus/UnlockBoxSteps.h"

namespace {
using namespace testing_support;

TEST(FortunaChain, AFortuneLevelsVictoryOpensTheWheelAndClosingItGoesOn) {
    PlayedLevel run("never");
    Configs::Remote.Get().SpecialLevelsData.FortuneLevels = {1};  // this level is a fortune level
    GameService* game = GameService::Instance;
    game->AddCoins(15, {0, 0, 0});
    run.Steps(60 * 4);  // past the level-start advert
    game->Victory();
    run.Steps(30);
    game->OnNoThanksButton();
    FortunaGameUI* wheel = ScreenOf<FortunaGameUI>();
    ASSERT_NE(wheel, nullptr);
    for (int i = 0; i < 60 * 8 && !wheel->ActiveSelf(); ++i) run.app->Step();
    ASSERT_TRUE(wheel->ActiveSelf()) << "the wheel screen shows";
    EXPECT_EQ(Services::Scene()->BuildIndex(), EngineConstants::FORTUNA_GAME_INDEX);
    EXPECT_TRUE(wheel->FirstSpinBlock->activeSelf()) << "a first visit offers the free spin";
    EXPECT_EQ(Storage::Data().Coins, 15) << "the level's coins were banked before the wheel";

    run.Steps(30);
    run.Tap(PlayedLevel::Centre(wheel->NoThanksButton->gameObject()));
    int boxes = 0;
    EXPECT_TRUE(bonus_test::OnToTheNextLevel(run, 60 * 20, &boxes)) << "a level follows the wheel";
    EXPECT_EQ(boxes, 1) << "and the saw's unlock box before it";
    EXPECT_FALSE(wheel->ActiveSelf());
    EXPECT_EQ(Storage::Data().Level, 2);
    EXPECT_EQ(Storage::Data().Coins, 15) << "closing the wheel pays nothing more";
}

}  // namespace
