// A visit of the fortune wheel through its service: the free first spin of the player's
// life always wins a gift and clears its saved flag; later spins cost an advert (a skipped
// one changes nothing); a visit has a fixed number of spins; a coin prize is banked once
// with its analytics line; closing unloads the wheel and calls the opener back once.
#include <gtest/gtest.h>

#include "src/content/ShopUtils.h"
#include "tests/game/bonus/BonusFixture.h"

using bonus_test::BonusWorld;
using bonus_test::FortuneItem;
using bonus_test::GiftBoxService;
using Tavro::Storage::Storage;

namespace {

ContentData Skin(const std::string& id, int rating) {
    ContentData d = content_test::Item("Skin " + id, id, "skins");
    d.CostType = ContentDataCostType::Currency;
    d.Cost = 100;
    d.Rating = rating;
    d.LevelType = "common";
    return d;
}

/// Opens the wheel as the victory flow does and finishes the scene load.
int Open(BonusWorld& w, int& closed) {
    w.fortuna->OpenFortunaGame([&closed] { ++closed; });
    ServicesEvents::OnSceneLoaded.Raise();
    w.Frames(1);
    w.UntilDealt();
    return w.scenes->loaded.empty() ? -1 : w.scenes->loaded.back();
}

}  // namespace

TEST(FortunaVisit, TheFirstSpinEverIsFreeWinsAGiftAndIsSavedAsUsed) {
    BonusWorld w({Skin("best", 9), Skin("other", 1)});
    testing_support::LogCapture log;
    int closed = 0;
    EXPECT_EQ(Open(w, closed), EngineConstants::FORTUNA_GAME_INDEX);
    FortunaGameUI& screen = *w.ui->fortuna;
    EXPECT_TRUE(w.Shown(screen.FirstSpinBlock));
    EXPECT_FALSE(w.Shown(screen.AdsSpinBlock));
    EXPECT_FALSE(screen.ContinueButton->gameObject().activeSelf());

    screen.SpinButton->onClick().Invoke();
    EXPECT_FALSE(w.Shown(screen.FirstSpinBlock));  // hidden while turning
    w.UntilStopped();
    EXPECT_TRUE(w.wheel->CurrentItem()->IsGift());
    EXPECT_TRUE(w.Shown(w.ui->gift->gameObject()));
    EXPECT_FALSE(w.Shown(w.ui->gift->ItemBlock));  // the buttons wait

    w.gifts->OnCollectButton(true);  // a press during the pause does nothing
    EXPECT_FALSE(ShopUtils::IsUnlocked("best"));
    w.CollectGift(false);
    EXPECT_TRUE(ShopUtils::IsUnlocked("best"));  // the highest-rated locked skin
    EXPECT_FALSE(ShopUtils::IsUnlocked("other"));
    EXPECT_EQ(log.Count("Analytics:ItemUnlocked: Skin best"), 1);

    EXPECT_FALSE(Storage::Data().FirstFortunaSpin);
    Storage::Reset();  // read back what was saved
    EXPECT_FALSE(Storage::Data().FirstFortunaSpin);
    EXPECT_EQ(w.fortuna->SpinsCount(), 1);
    EXPECT_TRUE(w.Shown(screen.AdsSpinBlock));
    EXPECT_FALSE(w.Shown(screen.FirstSpinBlock));
    EXPECT_EQ(log.Count("Analytics:FortuneSpinRewardShown"), 1);
    screen.SpinButton->onClick().Invoke();  // the free spin is gone: nothing turns
    EXPECT_FALSE(w.wheel->Spinning());
}

TEST(FortunaVisit, AdvertSpinsTurnOnlyWhenWatchedAndTheVisitEndsAfterItsSpins) {
    BonusWorld w({Skin("a", 1)});
    Storage::Data().FirstFortunaSpin = false;
    auto& remote = Configs::Remote.Get().Data;
    remote.FortunaGifts = 0;  // coins only: no gift box in the way
    remote.FortunaSpinsCount = 3;
    testing_support::LogCapture log;
    int closed = 0;
    Open(w, closed);
    FortunaGameUI& screen = *w.ui->fortuna;
    EXPECT_TRUE(w.Shown(screen.AdsSpinBlock));
    EXPECT_FALSE(w.Shown(screen.FirstSpinBlock));

    w.ads->available = false;  // no advert loaded: the press is dropped, a later one still works
    screen.SpinAdsButton->onClick().Invoke();
    EXPECT_FALSE(w.fortuna->Busy());
    w.ads->available = true;
    screen.SpinAdsButton->onClick().Invoke();
    ASSERT_EQ(w.ads->Open(), 1);
    w.ads->End(false);  // skipped
    w.Frames(30);
    EXPECT_FALSE(w.wheel->Spinning());
    EXPECT_EQ(w.fortuna->SpinsCount(), 0);
    EXPECT_TRUE(w.Shown(screen.AdsSpinBlock));

    for (int spin = 1; spin <= 3; ++spin) {
        remote.FortunaCoins = {100 * spin};  // a re-deal shows the new sums
        screen.SpinAdsButton->onClick().Invoke();
        ASSERT_EQ(w.ads->Open(), 1) << "spin " << spin;
        w.ads->End(true);
        EXPECT_TRUE(w.wheel->Spinning()) << "spin " << spin;
        // The first spin turns the wheel as it was dealt on opening; later ones deal it again first.
        for (FortuneItem* item : w.wheel->Items())
            EXPECT_EQ(item->Coins() == 100 * spin, spin > 1) << "spin " << spin;
        EXPECT_FALSE(w.Shown(screen.AdsSpinBlock));
        w.UntilStopped();
        EXPECT_EQ(w.fortuna->SpinsCount(), spin);
    }
    EXPECT_FALSE(w.Shown(screen.AdsSpinBlock));
    EXPECT_TRUE(screen.ContinueButton->gameObject().activeSelf());
    screen.SpinAdsButton->onClick().Invoke();  // no spins left: no advert is asked for
    EXPECT_EQ(w.ads->Open(), 0);
    EXPECT_EQ(log.Count("Analytics:FortuneSpinRewardShown"), 1);  // once per visit
}

TEST(FortunaVisit, ACoinPrizeIsBankedOnceWithItsAnalyticsLine) {
    BonusWorld w({Skin("a", 1)});
    Storage::Data().FirstFortunaSpin = false;
    Storage::Data().Coins = 40;
    auto& remote = Configs::Remote.Get().Data;
    remote.FortunaGifts = 0;
    remote.FortunaCoins = {150};
    testing_support::LogCapture log;
    int closed = 0;
    Open(w, closed);
    w.fortuna->AdsSpin();
    w.ads->End(true);
    w.UntilStopped();
    w.Frames(120);
    EXPECT_EQ(Storage::Data().Coins, 190);
    EXPECT_EQ(log.Count("Analytics:CoinsReceived: earned_coins_by_fortune,150,40"), 1);
    EXPECT_EQ(log.Count("Analytics:CoinsReceived:"), 1);
    Storage::Reset();
    EXPECT_EQ(Storage::Data().Coins, 190);  // saved
}

TEST(FortunaVisit, ClosingUnloadsTheWheelAndCallsTheOpenerOnce) {
    BonusWorld w({Skin("a", 1)});
    int closed = 0;
    Open(w, closed);
    EXPECT_EQ(w.ui->hideAlls, 1);  // every other screen went away first
    EXPECT_TRUE(w.Shown(w.ui->fortuna->gameObject()));
    w.ui->fortuna->NoThanksButton->onClick().Invoke();
    w.Frames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(w.scenes->unloads, 1);
    EXPECT_FALSE(w.Shown(w.ui->fortuna->gameObject()));
    w.fortuna->FortunaGameClose();  // a second close does not call the old opener again
    w.Frames(2);
    EXPECT_EQ(closed, 1);

    int second = 0;  // the next visit has its own opener
    Open(w, second);
    w.ui->fortuna->ContinueButton->onClick().Invoke();
    w.Frames(2);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(closed, 1);
}
