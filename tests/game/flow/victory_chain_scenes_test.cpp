// The ways off the victory screen that used to strand the player or load a level twice,
// played on the real scenes with the offline publisher: a paid claim while the rating
// prompt is due, a restart during the claim's delay, the shop opened during that delay,
// a shop visit from the victory screen while the rating prompt is due, and a level that
// earned no coins. Each ends in the next level (or the same one for a restart), loaded once.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "src/core/ServicesEvents.h"
#include "src/shop/ShopService.h"
#include "src/ui/VictoryUI.h"
#include "src/ui/shop/ShopUI.h"
#include "tests/game/PlayedLevel.h"

namespace {

using namespace testing_support;
using Tavro::Engine::ShopService;

// The rating prompt is due from the first level; the victory screen has its shop button.
constexpr const char* kPromptDue = R"({"RateUsAfterLevel": 1, "ShopButtonOnVictory": true})";
constexpr const char* kPromptDone = R"({"RateUsAfterLevel": 1000, "ShopButtonOnVictory": true})";

class VictoryChainScenes : public ::testing::Test {
protected:
    void Boot(const char* ads, const char* remote, int coins = 15) {
        _savedRemote = Configs::Remote.Get();
        _booted = true;
        run = std::make_unique<PlayedLevel>(ads, remote);
        WithoutUnlockBoxes();
        game = GameService::Instance;
        starts = ServicesEvents::OnStartGame.Subscribe([this] { ++levelStarts; });
        if (coins > 0) game->AddCoins(coins, {0, 0, 0});
        run->Steps(60 * 4);  // past the level-start advert
        levelStarts = 0;
        game->Victory();
        run->Steps(30);
        victory = ScreenOf<VictoryUI>();
        ASSERT_NE(victory, nullptr);
        ASSERT_TRUE(victory->ActiveSelf());
    }
    void TearDown() override {
        ServicesEvents::OnStartGame.Unsubscribe(starts);
        run.reset();
        if (_booted) Configs::Remote.Get() = _savedRemote;  // the remote text of these runs stays with them
    }
    /// Steps until `done` holds, at most `seconds` of frames.
    template <class F>
    bool StepUntil(F done, float seconds) {
        for (int i = 0; i < int(seconds * 60) && !done(); ++i) run->app->Step();
        return done();
    }
    /// Presses the claim and steps until the watched advert has paid.
    void ClaimAndWatch() {
        run->Tap(PlayedLevel::Centre(victory->MultiplieCoinsButton->gameObject()));
        ASSERT_TRUE(StepUntil([] { return Storage::Data().Coins > 0; }, 20)) << "the advert paid";
    }
    /// The plain continue the screen offers while the game waits on it.
    bool ContinueOffered() const {
        engine::GameObject& button = victory->NoThanksButton->gameObject();
        return victory->ActiveSelf() && button.activeInHierarchy() && victory->NoThanksButton->enabled() &&
               victory->PlainContinue();
    }
    void TapShopButton() {
        engine::Transform* shop = victory->transform().Find("Panel/Shop");
        ASSERT_NE(shop, nullptr);
        ASSERT_TRUE(shop->gameObject().activeInHierarchy());
        run->Tap(PlayedLevel::Centre(shop->gameObject()));
        ASSERT_TRUE(StepUntil(
            [] {
                ShopUI* screen = ScreenOf<ShopUI>();
                return ShopService::Instance->IsOpen() && screen && screen->ActiveSelf();
            },
            10))
            << "the shop opens";
        run->Steps(30);
    }
    void CloseShop() {
        run->Tap(PlayedLevel::Centre(ScreenOf<ShopUI>()->ShopCloseButton->gameObject()));
        run->Steps(2);
    }
    bool NextLevelReady(int level) const {
        return PlayedLevel::LevelReady() && Storage::Data().Level == level && !victory->ActiveSelf();
    }

    std::unique_ptr<PlayedLevel> run;
    GameService* game = nullptr;
    VictoryUI* victory = nullptr;
    engine::EventToken starts;
    int levelStarts = 0;
    Tavro::Remote::RemoteConfig _savedRemote;
    bool _booted = false;
};

TEST_F(VictoryChainScenes, APaidClaimWithTheRatingPromptDueEndsOnAContinueThatLeadsOn) {
    Boot("always", kPromptDue);
    ClaimAndWatch();
    // The delayed continue shows the prompt; once it is answered the screen offers a way on.
    ASSERT_TRUE(StepUntil([&] { return ContinueOffered(); }, 10)) << "a visible continue";
    EXPECT_TRUE(Storage::Data().RateUsIsShown);
    run->Steps(60 * 4);  // the headless prompt answers "later" by itself
    EXPECT_EQ(levelStarts, 0) << "the game waits for the player";
    run->Tap(PlayedLevel::Centre(victory->NoThanksButton->gameObject()));
    EXPECT_TRUE(StepUntil([&] { return NextLevelReady(2); }, 12)) << "the next level follows";
    run->Steps(60 * 4);
    EXPECT_EQ(levelStarts, 1);
}

TEST_F(VictoryChainScenes, ARestartDuringTheClaimsDelayReplaysTheLevelOnce) {
    Boot("always", kPromptDone);
    ClaimAndWatch();
    EXPECT_EQ(game->AfterVictory().Waiting(), "delay") << "the delayed continue is pending";
    run->Tap(PlayedLevel::Centre(victory->RestartButton->gameObject()));
    ASSERT_TRUE(StepUntil([&] { return PlayedLevel::LevelReady(); }, 10));
    run->Steps(60 * 6);  // well past the claim's delay
    EXPECT_EQ(levelStarts, 1) << "one start of the replayed level, no second load";
    EXPECT_EQ(Storage::Data().Level, 1) << "the level just won, not the next";
    EXPECT_TRUE(PlayedLevel::LevelReady());
}

TEST_F(VictoryChainScenes, TheShopOpenedDuringTheClaimsDelayStaysUntilClosedAndOpensAgainLater) {
    Boot("always", kPromptDone);
    ClaimAndWatch();
    TapShopButton();
    run->Steps(60 * 5);  // past the claim's delay
    EXPECT_EQ(Services::Scene()->BuildIndex(), EngineConstants::SHOP_INDEX) << "no level loads under the shop";
    EXPECT_TRUE(ScreenOf<ShopUI>()->ActiveSelf());
    EXPECT_EQ(levelStarts, 0);
    CloseShop();
    ASSERT_TRUE(StepUntil([&] { return NextLevelReady(2); }, 12)) << "closing it goes on to the next level";
    run->Steps(60 * 4);
    EXPECT_EQ(levelStarts, 1);
    EXPECT_FALSE(ShopService::Instance->IsOpen());
    ShopService::Instance->OpenShop(false, true);  // the HUD's shop button, later in the run
    EXPECT_TRUE(StepUntil([] { return ShopService::Instance->IsOpen(); }, 10)) << "the shop opens again";
}

TEST_F(VictoryChainScenes, AShopVisitWithTheRatingPromptDueComesBackToAContinue) {
    Boot("never", kPromptDue);
    TapShopButton();
    CloseShop();
    ASSERT_TRUE(StepUntil([&] { return ContinueOffered(); }, 10)) << "the victory screen is back with a way on";
    EXPECT_TRUE(Storage::Data().RateUsIsShown);
    run->Steps(60 * 4);  // the prompt answers "later"
    run->Tap(PlayedLevel::Centre(victory->NoThanksButton->gameObject()));
    EXPECT_TRUE(StepUntil([&] { return NextLevelReady(2); }, 12));
    EXPECT_EQ(Storage::Data().Coins, 15) << "banked once, on the way to the shop";
}

TEST_F(VictoryChainScenes, ALevelWithoutCoinsOffersNoAdvertButAPlainContinueAtOnce) {
    Boot("always", kPromptDone, 0);
    EXPECT_FALSE(victory->ActiveRewardObject->activeInHierarchy()) << "no claim of 0 coins";
    EXPECT_FALSE(victory->InActiveRewardObject->activeInHierarchy());
    EXPECT_FALSE(victory->ContinueBlock->activeInHierarchy()) << "no multiplier row";
    ASSERT_TRUE(ContinueOffered());
    auto* label = victory->NoThanksButton->gameObject().GetComponentInChildren<engine::ui::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "CONTINUE");
    run->Tap(PlayedLevel::Centre(victory->NoThanksButton->gameObject()));  // at once, no fade-in to wait for
    EXPECT_TRUE(StepUntil([&] { return NextLevelReady(2); }, 12));
    EXPECT_EQ(Storage::Data().Coins, 0);

    // The next win with coins offers the claim and "no thanks" again.
    game->AddCoins(5, {0, 0, 0});
    game->Victory();
    run->Steps(30);
    EXPECT_TRUE(victory->ActiveRewardObject->activeInHierarchy());
    EXPECT_FALSE(victory->PlainContinue());
    EXPECT_EQ(label->text(), "NO THANKS");
}

}  // namespace
