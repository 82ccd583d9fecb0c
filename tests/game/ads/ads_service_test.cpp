// Advert placements: the ids and the watched places, the hold-back of the level-start
// interstitial, rewarded requests (unavailable, shown through the SDK, simulated in debug
// builds) and the shared availability polling.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/game/ads/AdsService.h"
#include "tests/game/FakePublisherSdk.h"
#include "tests/game/TestSupport.h"

namespace {

using GameManagement::AdsService;
using testing_support::FakePublisherSdk;

// Runs the real AdsService against a fake publisher SDK in a bare world. A request goes from the
// service to the fake, which records it as text in `calls` and keeps the close callback until the
// test invokes it; what the service decides is read from those calls, the log and the callbacks.
// Time moves only through Frame and Seconds, so the hold-back and the polling run on exact frame
// counts.
class AdsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The configuration is shared by the whole process, so the flag is put back in TearDown;
        // otherwise the debug test would change the tests that run after it.
        _savedDebug = Configs::Game.Get().IsDebug;
        // With the flag on, rewarded adverts are simulated and interstitials skipped, so tests
        // that expect SDK calls need it off.
        Configs::Game.Get().IsDebug = false;
        engine::Scene* scene = world.CreateScene("services");
        sdk = world.CreateObject("Publisher", scene)->AddComponent<FakePublisherSdk>();
        ads = world.CreateObject("Ads", scene)->AddComponent<AdsService>();
        // Both components exist before this frame, so the service finds the SDK when it asks for
        // its banner.
        Frame();  // Start
    }
    void TearDown() override { Configs::Game.Get().IsDebug = _savedDebug; }
    void Frame() { world.Frame(1.0 / 60); }
    // Rounds to whole frames: 0.6 s gives int(36 + 0.5) = 36. Without the half, a product just
    // under 36 would lose a frame.
    void Seconds(double s) {
        for (int i = 0, n = int(s * 60 + 0.5); i < n; ++i) Frame();
    }
    // Matches the whole recorded text, so a call that carries a placement id must be given with
    // it.
    int Count(const std::string& call) const {
        return int(std::count(sdk->calls.begin(), sdk->calls.end(), call));
    }

    // Members are destroyed in reverse order, so the folder and the log capture outlive the world
    // and its components.
    testing_support::TempDataDir dir;  // assets root for the configuration
    testing_support::LogCapture log;
    engine::World world;
    // The world owns both components; these pointers are good only while their objects live.
    FakePublisherSdk* sdk = nullptr;
    AdsService* ads = nullptr;
    bool _savedDebug = false;
};

TEST(AdsPlacements, EachWatchedPlaceMapsToItsRewardedIdAndOthersToNone) {
    struct Case {
        AdsPlaces place;
        const char* id;
    } cases[] = {
        {AdsPlaces::MultiplyCoins, "ad_rewarded_multiply_coins_on_complete"},
        {AdsPlaces::GetCoins, "ad_rewarded_get_coins_in_shop"},
        {AdsPlaces::GetItem, "ad_rewarded_get_item_in_shop"},
        {AdsPlaces::GetKeys, "ad_rewarded_get_keys_in_chestsroom"},
        {AdsPlaces::GetSpin, "ad_rewarded_get_spin_in_fortune"},
        {AdsPlaces::SkipLevel, "ad_rewarded_get_skip_level"},
        {static_cast<AdsPlaces>(6), ""},
        {static_cast<AdsPlaces>(-1), ""},
    };
    // The number is printed because the two out-of-range places expect the same id and could not
    // be told apart otherwise.
    for (const Case& c : cases) EXPECT_EQ(AdsService::PlaceId(c.place), c.id) << int(c.place);
    EXPECT_STREQ(AdsService::START_INTERSTITIAL_ID, "ad_interstitial_levelStart");
}

TEST_F(AdsFixture, TheBannerIsAskedForOnceWhenTheServiceFirstRuns) {
    // Sixty frames after the one in SetUp: a banner asked for on each frame would count 61.
    Seconds(1);
    EXPECT_EQ(Count("ShowBanner"), 1);
    EXPECT_EQ(Services::Ads(), ads);
}

TEST_F(AdsFixture, TheFirstLevelStartShowsTheInterstitialAndAResetHoldsItBackForTenRealSeconds) {
    int closed = 0;
    ads->ShowLevelStartIntersitial([&] { ++closed; });  // real time is ~0: never held back at first
    EXPECT_EQ(Count("InterstitialOffer ad_interstitial_levelStart"), 1);
    EXPECT_EQ(Count("ShowInterstitial ad_interstitial_levelStart"), 1);
    EXPECT_TRUE(log.Has("Log: Show interstitial ad_interstitial_levelStart"));
    EXPECT_EQ(log.Count("Log: Show interstitial"), 2) << "the step's line, then the level start's";
    ASSERT_TRUE(sdk->pendingInterstitial);
    // Plays the part of the player closing the advert; until then the callback must not have run.
    sdk->pendingInterstitial();
    EXPECT_EQ(closed, 1) << "the SDK's close reaches the caller";

    ads->ResetLocalIterstitialTimer();
    // At scale 4 the 9.5 real seconds below are 38 game seconds, so a hold-back measured in game
    // time would already be over.
    engine::Time::SetTimeScale(4);  // game time runs fast; the hold-back counts real time
    Seconds(9.5);
    ads->ShowLevelStartIntersitial([&] { ++closed; });
    EXPECT_EQ(Count("ShowInterstitial ad_interstitial_levelStart"), 1) << "held back within 10 s";
    // 9.5 + 0.6 = 10.1 s since the reset, just past the limit.
    Seconds(0.6);
    ads->ShowLevelStartIntersitial(nullptr);
    EXPECT_EQ(Count("ShowInterstitial ad_interstitial_levelStart"), 2) << "shown again after 10 s";
    // Still 1: the held-back request dropped its callback instead of calling it, and the last
    // request passed none.
    EXPECT_EQ(closed, 1);
}

TEST_F(AdsFixture, AnUnavailableRewardedAdvertReturnsFalseLogsAndNeverCallsBack) {
    sdk->available = false;
    bool called = false;
    EXPECT_FALSE(ads->ShowRewardedGetKeys([&](bool) { called = true; }));
    // Leaves time for a late callback, so the check covers more than the moment of the call. The
    // false return is all the caller gets.
    Seconds(1);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Has("Log: Rewarded not available ad_rewarded_get_keys_in_chestsroom"));
    EXPECT_EQ(Count("ShowRewarded ad_rewarded_get_keys_in_chestsroom"), 0);
}

TEST_F(AdsFixture, EachRewardedOperationShowsItsPlacementAndPassesTheOutcomeOn) {
    using Op = bool (AdsService::*)(ActionBool);
    // Pairs each operation with its placement through a member pointer, so one loop puts all six
    // through the same steps.
    struct Case {
        Op op;
        const char* id;
    } cases[] = {
        {&AdsService::ShowRewardedMuliplyCoins, "ad_rewarded_multiply_coins_on_complete"},
        {&AdsService::ShowRewardedAddCoins, "ad_rewarded_get_coins_in_shop"},
        {&AdsService::ShowRewardedGetItem, "ad_rewarded_get_item_in_shop"},
        {&AdsService::ShowRewardedGetKeys, "ad_rewarded_get_keys_in_chestsroom"},
        {&AdsService::ShowRewardedGetSpin, "ad_rewarded_get_spin_in_fortune"},
        {&AdsService::ShowRewardedSkipLevel, "ad_rewarded_get_skip_level"},
    };
    // Flips after each case, so three adverts end as earned and three as not earned; a service
    // that always reported true would fail on the second.
    bool outcome = true;
    for (const Case& c : cases) {
        std::vector<bool> got;
        EXPECT_TRUE((ads->*c.op)([&](bool earned) { got.push_back(earned); })) << c.id;
        // The show must be the last call recorded, with nothing sent after it.
        EXPECT_EQ(sdk->calls.back(), std::string("ShowRewarded ") + c.id);
        EXPECT_TRUE(log.Has(std::string("Log: Show rewarded ") + c.id));
        EXPECT_TRUE(got.empty()) << "nothing is paid before the advert closes";
        ASSERT_TRUE(sdk->pendingRewarded);
        sdk->pendingRewarded(outcome);
        // Comparing the whole list also catches a callback that runs twice.
        EXPECT_EQ(got, std::vector<bool>{outcome}) << c.id;
        outcome = !outcome;
    }
}

TEST_F(AdsFixture, ADebugBuildPaysAfterTwoFramesWithoutAnAdvertAndSkipsInterstitials) {
    Configs::Game.Get().IsDebug = true;
    int paid = 0;
    // Adds 1 for an earned reward and 100 for a refused one, so a total of exactly 1 means one
    // call, with true.
    EXPECT_TRUE(ads->ShowRewardedMuliplyCoins([&](bool earned) { paid += earned ? 1 : 100; }));
    Frame();
    EXPECT_EQ(paid, 0) << "one frame is too early";
    Frame();
    Frame();
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(log.Has("Log: Rewarded Closed True"));
    EXPECT_EQ(Count("ShowRewarded ad_rewarded_multiply_coins_on_complete"), 0);

    ads->ShowLevelStartIntersitial(nullptr);
    EXPECT_EQ(Count("ShowInterstitial ad_interstitial_levelStart"), 0);
    EXPECT_EQ(Count("InterstitialOffer ad_interstitial_levelStart"), 0);

    // The refused request would add 1000 if its callback ever ran, so `paid` staying at 1 shows
    // that it did not.
    sdk->available = false;  // the simulation still asks the SDK first
    EXPECT_FALSE(ads->ShowRewardedAddCoins([&](bool) { paid += 1000; }));
    Seconds(0.5);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsFixture, WatchersOfAPlacementShareOnePollAndHearOnlyChanges) {
    std::vector<bool> a, b, other;
    engine::EventToken ta, tb, tother;
    EXPECT_TRUE(ads->SubscribeForUpdateAdsStatus(
        AdsPlaces::GetCoins, [&](bool v) { a.push_back(v); }, ta));
    EXPECT_TRUE(ads->SubscribeForUpdateAdsStatus(
        AdsPlaces::GetCoins, [&](bool v) { b.push_back(v); }, tb));
    EXPECT_NE(ta, tb);
    // Two watchers but one placement: the count is of places, not of subscribers.
    EXPECT_EQ(ads->WatchedPlacements(), 1u);

    // Read after both subscriptions, so queries made while subscribing are not counted.
    int before = sdk->availabilityQueries;
    // 183 frames: checks fall at about 1, 2 and 3 s, and the extra 0.05 s keeps the third from
    // being missed by rounding. Separate polls would make six.
    Seconds(3.05);
    EXPECT_EQ(sdk->availabilityQueries - before, 3) << "one shared check a second";
    EXPECT_TRUE(a.empty() && b.empty()) << "no change, no call";

    sdk->available = false;
    Seconds(1);
    EXPECT_EQ(a, std::vector<bool>{false});
    EXPECT_EQ(b, std::vector<bool>{false});
    Seconds(2);
    EXPECT_EQ(a.size(), 1u) << "told once per change";

    // Only the first watcher leaves; the second keeps the placement polled, which is why the count
    // below is 2 and not 1.
    ads->UnSubscribeForUpdateAdsStatus(AdsPlaces::GetCoins, ta);
    // The return value is the availability at the time of subscribing, false here, and the watcher
    // itself is not called with it.
    EXPECT_FALSE(ads->SubscribeForUpdateAdsStatus(
        AdsPlaces::GetSpin, [&](bool v) { other.push_back(v); }, tother));
    EXPECT_EQ(ads->WatchedPlacements(), 2u);
    sdk->available = true;
    // A little over a second, so a check counted from the new subscription also falls inside the
    // wait.
    Seconds(1.1);
    EXPECT_EQ(a, std::vector<bool>{false}) << "unsubscribed by its token";
    EXPECT_EQ(b, (std::vector<bool>{false, true}));
    EXPECT_EQ(other, std::vector<bool>{true});
}

}  // namespace
