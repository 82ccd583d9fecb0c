// What follows a victory: the rating prompt, the chest room, the fortune wheel and the
// unlock box in their order, each passed over when it does not apply or is not there, each
// handing back to the chain when it closes, and the next level at the end.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "src/content/ContentDataCostType.h"
#include "src/content/ShopUtils.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/GameService.h"
#include "src/game/ads/AdsService.h"
#include "tests/game/FakePublisherSdk.h"
#include "tests/game/TestSupport.h"
#include "tests/game/flow/FlowFakes.h"

namespace {

using GameManagement::GameService;
using Tavro::Storage::Storage;
using namespace testing_support;

// Runs the game service against a recording publisher, levels and bonus screens, and checks the
// order in which a won level leads to the next one. The fakes write what was opened into one
// shared journal, and most of them keep the callback that closes them, so a test decides when the
// player leaves a screen and the chain moves on. Game settings, remote settings and the stored
// save data are global: each test sets what it needs before pressing on, and the fixture puts both
// settings back afterwards. A new level takes effect through Init, so the stored level is set
// before that call.
class VictoryFlow : public ::testing::Test {
protected:
    void SetUp() override {
        // Both configs outlive the test, so they are copied before anything is changed; TearDown
        // writes these copies back, or later tests would run with the settings below.
        _savedGame = Configs::Game.Get();
        _savedRemote = Configs::Remote.Get().Data;
        Configs::Remote.Get().Data = RemoteConfigData{};
        // The rating prompt is held back in debug builds, so the tests that expect it need this
        // off.
        Configs::Game.Get().IsDebug = false;
        // One mechanic and one location are enough: events name them as "Saw" and "Garage", and
        // the titles and template paths given here are what the unlock box writes into the
        // journal.
        Configs::Game.Get().UnlockMechanics = {
            {MechanicType::Saw, "Saws", "", "", {1, 1, 1, 1}, "templates/Saw.json", "templates/SawSoft.json"}};
        Configs::Game.Get().UnlockLocations = {
            {LocationType::Garage, "Garage", "", "", "", "templates/Garage.json"}};
        scene = world.CreateScene("services");
        sdk = Add<FakePublisherSdk>("Publisher");
        sdk->rateUsShown = true;
        levels = Add<FakeLevels>("Levels");
        game = Add<GameService>("Game");
        Storage::Data().Level = kLevel;
        // Init comes last because it reads the level set just above and needs the publisher and
        // levels to exist already.
        game->Init();
    }
    void TearDown() override {
        Configs::Game.Get() = _savedGame;
        Configs::Remote.Get().Data = _savedRemote;
    }
    // Creates a service on an object of its own in the test's scene. The requires check hooks up
    // the shared journal only for types that have such a member, so real services and fakes go
    // through the same helper.
    template <class T>
    T* Add(const char* name) {
        T* c = world.CreateObject(name, scene)->template AddComponent<T>();
        if constexpr (requires { c->journal; }) c->journal = &journal;
        return c;
    }
    /// Closes whatever bonus screen is open, as the player would, until the chain settles.
    void CloseScreensInTurn() {
        // Each round closes one screen, and that close may open the next one from inside the call.
        // Ten rounds are well above the three screens handled here, so running out of them means a
        // screen keeps reopening.
        for (int i = 0; i < 10; ++i) {
            Action next;
            if (chest && chest->close) {
                Storage::Data().Keys = 0;  // the chest room spends the keys it opens chests with
                // The callback is taken out before it is called. If it were cleared afterwards, a
                // screen reopened during the call would lose its new callback and the walk would
                // look settled.
                next = std::exchange(chest->close, nullptr);
            } else if (wheel && wheel->close) {
                next = std::exchange(wheel->close, nullptr);
            } else if (box && box->collect) {
                next = std::exchange(box->collect, nullptr);
            }
            // No screen holds a callback, so the chain has either reached the next level or waits
            // on something this helper does not close.
            if (!next) return;
            next();
        }
        ADD_FAILURE() << "the chain did not settle";
    }
    // Counts over the whole test, since the publisher's call list is not cleared along with the
    // journal.
    int RateUsPrompts() const { return int(std::count(sdk->calls.begin(), sdk->calls.end(), "ShowRateUs")); }

    static constexpr int kLevel = 3;  // below the rating prompt's default level
    TempDataDir dir;
    engine::World world;
    engine::Scene* scene = nullptr;
    Journal journal;
    FakePublisherSdk* sdk = nullptr;
    FakeLevels* levels = nullptr;
    FakeChestRoom* chest = nullptr;
    FakeWheel* wheel = nullptr;
    FakeUnlockBox* box = nullptr;
    GameService* game = nullptr;
    GameSettings _savedGame;
    RemoteConfigData _savedRemote;
};

// Every case plays the same level with a different mix of services, keys and events. With 3 keys,
// a wheel level and a mechanic ahead, the journal reads chest, wheel, unlock box, next; with 2
// keys the same walk starts at the wheel.
TEST_F(VictoryFlow, EachBonusThatAppliesIsOfferedInOrderAndTheMissingOnesArePassedOver) {
    struct Case {
        const char* name;
        bool chestRoom, fortuneWheel, unlockBox;
        int keys;
        bool fortuneLevel;
        LevelEventType nextEvent;
        Journal expected;
    } cases[] = {
        {"plain level", true, true, true, 0, false, LevelEventType::None, {"next"}},
        {"all of them", true, true, true, 3, true, LevelEventType::Mechanic,
         {"chest", "wheel", "unlock mechanic Saws templates/Saw.json", "next"}},
        {"two keys open no chest room", true, true, true, 2, true, LevelEventType::None, {"wheel", "next"}},
        {"no bonus services yet", false, false, false, 3, true, LevelEventType::Mechanic, {"next"}},
        {"a new location", true, true, true, 0, false, LevelEventType::Location,
         {"unlock location Garage templates/Garage.json", "next"}},
        {"a gift event has no unlock box", true, true, true, 0, false, LevelEventType::Gift, {"next"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        Storage::Data().Keys = c.keys;
        // The wheel remembers the levels it was shown at. All cases use level 3, so without this
        // the second wheel case would be passed over because of the first.
        Storage::Data().FortuneShownAtLevel.clear();
        levels->fortuneLevels = c.fortuneLevel ? std::vector<int>{kLevel} : std::vector<int>{};
        levels->events.clear();
        // The unlock box announces what the following level brings, so the event is placed at
        // level 4 while level 3 is being won.
        if (c.nextEvent == LevelEventType::Mechanic) levels->events.push_back({kLevel + 1, c.nextEvent, "Saw"});
        if (c.nextEvent == LevelEventType::Location) levels->events.push_back({kLevel + 1, c.nextEvent, "Garage"});
        // The gift carries the id of a known mechanic, so only its event type can be the reason
        // that no box appears.
        if (c.nextEvent == LevelEventType::Gift) levels->events.push_back({kLevel + 1, c.nextEvent, "Saw"});
        chest = c.chestRoom ? Add<FakeChestRoom>("Chest") : nullptr;
        wheel = c.fortuneWheel ? Add<FakeWheel>("Wheel") : nullptr;
        box = c.unlockBox ? Add<FakeUnlockBox>("Box") : nullptr;

        game->OnNoThanksButton();
        CloseScreensInTurn();
        EXPECT_EQ(journal, c.expected);

        // Services are removed between cases so that the case without bonus services does not find
        // those of an earlier one. The casts give the three pointers one common type for the list;
        // a pointer is null where the case left its service out.
        for (engine::Component* service : {static_cast<engine::Component*>(chest), static_cast<engine::Component*>(wheel),
                                           static_cast<engine::Component*>(box)})
            if (service) engine::Object::Destroy(&service->gameObject());
        world.Frame(1.0 / 60);  // destroyed at the end of the frame
    }
}

// A room left with three or more keys counts as declined at that number, and is offered again only
// above it. Declined at 3, it stays away at 3 and returns at 4; leaving with 1 key clears the
// refusal, so the next 3 keys open it again.
TEST_F(VictoryFlow, AChestRoomLeftWithThreeKeysUnspentComesBackOnlyOnceANewKeyIsHeld) {
    chest = Add<FakeChestRoom>("Chest");
    struct Win {
        int keysAtWin, keysLeft;  // held after the win; left when the room closes
        bool offered;
    } wins[] = {
        {3, 3, true},   // opened and left at once: declined
        {3, 3, false},  // the levels after: not offered again
        {3, 3, false},
        {4, 1, true},   // a key picked up: offered, and three chests opened
        {3, 3, true},   // left with fewer than three: the plain rule again
        {3, 3, false},
        {5, 5, true},   // keys from the room's advert, kept: declined at five
        {5, 5, false},
        {6, 6, true},
    };
    int level = kLevel;
    for (const Win& w : wins) {
        SCOPED_TRACE("the win at level " + std::to_string(level));
        journal.clear();
        Storage::Data().Level = level;
        // Every win is played as a level of its own, while the refusal has to survive from one
        // level to the next.
        game->Init();
        Storage::Data().Keys = w.keysAtWin;
        game->OnNoThanksButton();
        // The callback is set only if the room was opened. The keys left are stored before it is
        // called, because the chain judges by the keys held at the moment the room closes.
        if (chest->close) {
            Storage::Data().Keys = w.keysLeft;
            std::exchange(chest->close, nullptr)();
        }
        const Journal expected = w.offered ? Journal{"chest", "next"} : Journal{"next"};
        EXPECT_EQ(journal, expected);
        EXPECT_EQ(Storage::Data().Keys, w.offered ? w.keysLeft : w.keysAtWin) << "keys are only spent in the room";
        ++level;
    }
}

// The fake wheel hands back from inside its own opening call, while the step that opened it is
// still running. The journal must still show one wheel followed by the next level, with the level
// recorded once.
TEST_F(VictoryFlow, TheWheelIsRecordedBeforeItOpensSoAnInstantCloseDoesNotReopenIt) {
    levels->fortuneLevels = {kLevel};
    wheel = Add<FakeWheel>("Wheel");
    wheel->closeAtOnce = true;
    game->OnVictoryContinue();
    EXPECT_EQ(journal, (Journal{"wheel", "next"}));
    EXPECT_EQ(Storage::Data().FortuneShownAtLevel, std::vector<int>{kLevel});
}

TEST_F(VictoryFlow, ALocationEventIsStoredBeforeTheUnlockBoxAppears) {
    box = Add<FakeUnlockBox>("Box");
    levels->events = {{kLevel + 1, LevelEventType::Location, "Garage"}};
    game->OnVictoryContinue();
    // Nobody collects the box, so the chain is still standing at it when the location is checked;
    // the change therefore does not depend on the box being closed.
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(game->Location(), LocationType::Garage);
}

TEST_F(VictoryFlow, WithHazardsThatPushTheMechanicShowsItsHarmlessModel) {
    box = Add<FakeUnlockBox>("Box");
    levels->events = {{kLevel + 1, LevelEventType::Mechanic, "Saw"}};
    Configs::Remote.Get().Data.ForceInsteadDeath = true;
    game->OnVictoryContinue();
    EXPECT_EQ(journal, Journal{"unlock mechanic Saws templates/SawSoft.json"});

    // The force setting is still on here, yet this entry gets its regular model back, so the
    // lookup has a fallback when there is no soft one.
    UnlockMechanicData withoutSoftModel{MechanicType::Saw, "Saws", "", "", {1, 1, 1, 1}, "templates/Saw.json", ""};
    EXPECT_EQ(GameService::CheckForDeathAndReturn(withoutSoftModel), "templates/Saw.json");
}

TEST_F(VictoryFlow, TheRatingPromptComesOnceFromItsLevel) {
    Storage::Data().Level = 5;
    game->Init();  // level 5: the prompt is due
    game->OnNoThanksButton();
    EXPECT_EQ(RateUsPrompts(), 1);
    // Read back from the save rather than from memory, so a flag that was set but not written
    // would fail here.
    EXPECT_TRUE(Storage::InternalLoad(Storage::DEFAULT_STORAGE_NAME).RateUsIsShown) << "saved";
    // Without a victory screen to wait on, nobody could press on: the chain goes on by itself.
    EXPECT_EQ(journal, Journal{"next"});

    game->OnNoThanksButton();  // later wins never show it again
    EXPECT_EQ(RateUsPrompts(), 1);
    EXPECT_EQ(journal, (Journal{"next", "next"}));
}

// Level 6 is past the level where the prompt becomes due, so only the publisher's refusal keeps it
// from showing. The shown flag stays false, which leaves the prompt due for a later win.
TEST_F(VictoryFlow, ARatingPromptThatIsNotShownLetsTheChainGoOnAndComesBackLater) {
    Storage::Data().Level = 6;
    game->Init();
    sdk->rateUsShown = false;
    game->OnNoThanksButton();
    EXPECT_EQ(journal, Journal{"next"});
    EXPECT_FALSE(Storage::Data().RateUsIsShown);

    Configs::Game.Get().IsDebug = true;  // never in debug builds
    journal.clear();
    sdk->rateUsShown = true;
    game->OnNoThanksButton();
    // Still the one call from the first half: the prompt is due and the publisher would now show
    // it, so the debug setting alone stops the request.
    EXPECT_EQ(RateUsPrompts(), 1);
    EXPECT_EQ(journal, Journal{"next"});
}

// The offer has three places, at most one of them for an advert item. With ad1, ad2 and c1 to c3
// locked, ad1 takes the first place and c1 and c2 fill the other two; without advert items, three
// coin items are taken.
TEST_F(VictoryFlow, TheOfferListsAtMostOneAdvertItemThenCoinItemsAndMakesThemAvailable) {
    struct Case {
        const char* name;
        std::vector<std::string> adsItems, coinItems;
        std::vector<std::string> expected;
    } cases[] = {
        {"one advert item and coin items", {"ad1", "ad2"}, {"c1", "c2", "c3"}, {"ad1", "c1", "c2"}},
        {"no advert item: three coin items", {}, {"c1", "c2", "c3", "c4"}, {"c1", "c2", "c3"}},
        {"fewer items than places", {}, {"c1"}, {"c1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh save forgets the offer already shown at this level and the items made available
        // by the previous case; the level has to be set again because it is wiped too.
        Storage::Data() = StorageData{};
        Storage::Data().Level = kLevel;
        Storage::Data().ContentNotificationsList = {"c1"};  // already news: not listed twice
        journal.clear();
        levels->offerLevels = {kLevel};
        FakeShop* shop = Add<FakeShop>("Shop");
        // Locked items are kept per cost type, with the enum value as the index.
        shop->locked[int(ContentDataCostType::Ads)] = c.adsItems;
        shop->locked[int(ContentDataCostType::Currency)] = c.coinItems;

        game->OnVictoryContinue();
        EXPECT_EQ(journal, Journal{"shop offer"});
        EXPECT_EQ(shop->offer, c.expected);
        for (const std::string& id : c.expected) EXPECT_TRUE(ShopUtils::IsAvaible(id)) << id;
        auto& news = Storage::Data().ContentNotificationsList;
        EXPECT_EQ(std::count(news.begin(), news.end(), "c1"), 1);
        for (const std::string& id : c.expected) EXPECT_NE(std::find(news.begin(), news.end(), id), news.end());
        EXPECT_EQ(Storage::Data().OfferShownAtLevel, std::vector<int>{kLevel});

        shop->closed.Raise();  // the player closes the shop
        shop->closed.Raise();  // a second close does not run the chain again
        EXPECT_EQ(journal, (Journal{"shop offer", "next"}));
        engine::Object::Destroy(&shop->gameObject());
        world.Frame(1.0 / 60);
    }
}

// The level is recorded as having had its offer even though the shop never opened.
TEST_F(VictoryFlow, AnOfferWithNothingLockedFallsThroughToTheNextStep) {
    levels->offerLevels = {kLevel};
    Add<FakeShop>("Shop");
    game->OnVictoryContinue();
    EXPECT_EQ(journal, Journal{"next"}) << "the chain does not stop on the victory screen";
    EXPECT_EQ(Storage::Data().OfferShownAtLevel, std::vector<int>{kLevel});
}

// Both bonuses are due on one level. The offer must not be lost behind the wheel: it appears
// within the call that closes the wheel, and the next level waits for the shop as well.
TEST_F(VictoryFlow, ALevelWithWheelAndOfferShowsTheWheelFirstAndTheOfferWhenItCloses) {
    levels->fortuneLevels = {kLevel};
    levels->offerLevels = {kLevel};
    wheel = Add<FakeWheel>("Wheel");
    FakeShop* shop = Add<FakeShop>("Shop");
    shop->locked[int(ContentDataCostType::Currency)] = {"c1"};
    game->OnVictoryContinue();
    EXPECT_EQ(journal, Journal{"wheel"});
    std::exchange(wheel->close, nullptr)();
    EXPECT_EQ(journal, (Journal{"wheel", "shop offer"}));
    shop->closed.Raise();
    EXPECT_EQ(journal, (Journal{"wheel", "shop offer", "next"}));
}

TEST_F(VictoryFlow, TheVictoryShopButtonBanksAndGoesOnWhenTheShopCloses) {
    game->AddCoins(7, {0, 0, 0});
    game->Victory();  // the level's coins wait in the episode
    FakeShop* shop = Add<FakeShop>("Shop");
    game->OnVictoryShopButton();
    EXPECT_EQ(Storage::Data().Coins, 7);
    EXPECT_EQ(Storage::Data().EpisodeCoins, 0);
    EXPECT_TRUE(journal.empty()) << "the chain waits for the shop";
    shop->closed.Raise();
    EXPECT_EQ(journal, Journal{"next"});
    // The episode was emptied by the first banking, so this press has 0 coins to add and the total
    // stays at 7.
    game->OnNoThanksButton();  // a later press on the way out pays nothing more
    EXPECT_EQ(Storage::Data().Coins, 7);
}

TEST_F(VictoryFlow, WithoutAVictoryScreenTheLevelIsBankedAndTheChainGoesOnAfterTheDelay) {
    for (int i = 0; i < 3; ++i) world.Frame(1.0 / 60);  // the service's first run starts its level
    game->AddCoins(7, {0, 0, 0});
    game->Victory();
    EXPECT_EQ(Storage::Data().Coins, 7) << "banked at once";
    EXPECT_EQ(game->AfterVictory().Waiting(), "delay");
    // Three seconds of frames, enough for the delay to run out; a single "next" shows that it
    // fired once.
    for (int i = 0; i < 60 * 3; ++i) world.Frame(1.0 / 60);
    EXPECT_EQ(journal, Journal{"next"});
    game->Init();  // the next level
    EXPECT_EQ(game->AfterVictory().Waiting(), "");
}

TEST_F(VictoryFlow, TheShopsGetCoinsAdvertPaysOnlyWhenWatchedAndRefreshesTheShop) {
    LogCapture log;
    Add<GameManagement::AdsService>("Ads");
    Add<FakeShop>("Shop");
    Storage::Data().Coins = 40;
    // Saved up front because the checks below read the save file: after an advert closed early it
    // must still hold these 40 coins.
    Storage::Save();
    const int reward = Configs::Game.Get().AddCoinsRewardAmount;
    // The unwatched advert goes first, so the watched one starts from an untouched 40 and the
    // expected total is 40 plus one reward.
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "closed early");
        journal.clear();
        game->OnAddMoneyButton();
        ASSERT_TRUE(sdk->pendingRewarded) << "the advert is shown";
        // Plays the publisher's answer. Taking the callback out also means that the check above,
        // on the second pass, can only be met by a newly requested advert.
        std::exchange(sdk->pendingRewarded, nullptr)(watched);
        EXPECT_EQ(Storage::InternalLoad(Storage::DEFAULT_STORAGE_NAME).Coins, watched ? 40 + reward : 40);
        EXPECT_EQ(journal, watched ? (Journal{"shop update", "shop select last"}) : Journal{});
    }
    // The last number is the balance before the reward was added, not the new total.
    EXPECT_TRUE(log.Has("Analytics:CoinsReceived: earned_coins_by_reward," + std::to_string(reward) + ",40"));
}

}  // namespace
