// The wheel in the whole game: after a won level that the remote marks as a fortune level,
// "no thanks" on the victory screen opens the wheel scene with its screen; closing the
// wheel goes on (through the next level's unlock box) to the next level, and the level's
// coins are banked once.
#include <gtest/gtest.h>

#include "src/bonus/FortunaController.h"
#include "src/bonus/FortunaGameService.h"
#include "src/ui/bonus/FortunaGameUI.h"
#include "tests/game/PlayedLevel.h"
#include "tests/game/TestSupport.h"
#include "tests/game/bonus/UnlockBoxSteps.h"

namespace {
using namespace testing_support;
using Tavro::Engine::FortunaController;
using Tavro::Engine::FortuneItem;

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

TEST(FortunaChain, OnTheRealWheelSpinPressesWaitForTheDealAndABrokenRemoteStillGivesTheFreeGift) {
    PlayedLevel run("never");
    WithoutUnlockBoxes();
    Configs::Remote.Get().SpecialLevelsData.FortuneLevels = {1};
    auto& remote = Configs::Remote.Get().Data;
    remote.FortunaGifts = 0;  // a remote text with no gifts and no coin sums
    remote.FortunaCoins.clear();
    LogCapture log;
    GameService* game = GameService::Instance;
    run.Steps(60 * 4);
    game->Victory();
    run.Steps(30);
    game->OnNoThanksButton();
    FortunaGameUI* screen = ScreenOf<FortunaGameUI>();
    auto* service = Tavro::Engine::FortunaGameService::Instance.Get();
    ASSERT_TRUE(screen && service);
    for (int i = 0; i < 60 * 8 && !screen->ActiveSelf(); ++i) run.app->Step();
    ASSERT_TRUE(screen->ActiveSelf());
    FortunaController* wheel = service->Fortuna();
    ASSERT_NE(wheel, nullptr);
    run.Steps(2);
    ASSERT_TRUE(wheel->Dealing()) << "the segments shrink and grow back with their deal";
    EXPECT_FALSE(screen->SpinButton->IsInteractable()) << "the spin waits for the deal";
    run.Tap(PlayedLevel::Centre(screen->SpinButton->gameObject()));
    service->Spin();  // a press from code as well
    EXPECT_FALSE(wheel->Spinning());
    EXPECT_TRUE(Storage::Data().FirstFortunaSpin);

    for (int i = 0; i < 60 * 5 && wheel->Dealing(); ++i) run.app->Step();
    run.Steps(2);
    EXPECT_TRUE(screen->SpinButton->IsInteractable());
    int gifts = 0;
    for (FortuneItem* item : wheel->Items()) {
        gifts += item->IsGift();
        if (!item->IsGift()) EXPECT_TRUE(item->Coins() == 75 || item->Coins() == 150 || item->Coins() == 225);
    }
    EXPECT_EQ(gifts, 1) << "one gift for the free spin despite FortunaGifts 0";
    EXPECT_GE(log.Count("FortunaCoins is empty"), 1);
    EXPECT_GE(log.Count("FortunaGifts is 0"), 1);
    run.Tap(PlayedLevel::Centre(screen->SpinButton->gameObject()));
    EXPECT_TRUE(wheel->Spinning());
    for (int i = 0; i < 60 * 20 && wheel->Spinning(); ++i) run.app->Step();
    EXPECT_TRUE(wheel->CurrentItem()->IsGift()) << "the free spin lands on the gift";
    EXPECT_GT(log.Count("Fortune wheel: opened"), 0);
}

}  // namespace
