// The chest room in the whole game, on the real scenes: three keys held after a win open
// the room; tapping chests spends one key each and pays each prize into the save exactly
// once (coins at once, the best prize through the gift box); the room's sausage wears the
// worn skin; the keys advert grants three keys only when watched; closing goes on to the
// next level and the room is not offered again for the same win; with no skin left to win
// the best prize is the gift coins, and taps wait while a gift is on screen.
#include <gtest/gtest.h>

#include "engine/core/FindObjects.h"
#include "engine/render/Camera.h"
#include "engine/render/TubeRenderer.h"
#include "src/bonus/ChestGame.h"
#include "src/bonus/ChestGameService.h"
#include "src/bonus/GiftBoxService.h"
#include "src/content/ContentDataCostType.h"
#include "src/content/ContentSingleton.h"
#include "src/content/ShopUtils.h"
#include "src/player/sausage/PlayerController.h"
#include "src/ui/bonus/ChestGameUI.h"
#include "src/ui/bonus/GiftBoxUI.h"
#include "tests/game/PlayedLevel.h"
#include "tests/game/TestSupport.h"
#include "tests/game/bonus/UnlockBoxSteps.h"

namespace {
using namespace testing_support;
using Tavro::Engine::ChestGame;
using Tavro::Engine::ChestGameService;
using Tavro::Engine::ChestType;

constexpr const char* HOT_DOG = "40e5262f-8c66-5995-beba-8184746bf444";  // a coin-priced skin

/// Wins the level holding `keys` and leaves the victory screen, until the room shows.
ChestGameUI* WinIntoTheRoom(PlayedLevel& run, int keys) {
    // The keys are put into the save before the win, because the count held at that moment decides
    // whether the room is offered.
    Storage::Data().Keys = keys;
    Storage::Save();
    run.Steps(60 * 4);  // past the level-start advert
    GameService::Instance->Victory();
    run.Steps(30);
    // Declining the victory screen's offer is what moves the game on towards the room.
    GameService::Instance->OnNoThanksButton();
    ChestGameUI* room = ScreenOf<ChestGameUI>();
    // Waits up to 480 steps for the screen. If it never shows, the result is null, so callers must
    // check it before use.
    for (int i = 0; room && i < 60 * 8 && !room->ActiveSelf(); ++i) run.app->Step();
    return room && room->ActiveSelf() ? room : nullptr;
}

// Gives the point a tap needs to hit a world position by dropping the depth. A main camera must
// exist, so call it only once the room is up.
engine::Vec2 OnScreen(const engine::Vec3& world) {
    const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}

// Counts the parents too, unlike a check of the object's own flag: a block inside a hidden screen
// is not shown.
bool Shown(const engine::Ref<engine::GameObject>& o) {
    return o && o->activeInHierarchy();
}

}  // namespace

TEST(ChestRoom, ThreeKeysAfterAWinOpenTheRoomChestsSpendKeysAndPayOnceThenTheNextLevel) {
    PlayedLevel run("never");
    LogCapture log;
    ChestGameUI* screen = WinIntoTheRoom(run, 3);
    ASSERT_NE(screen, nullptr) << "the chest room shows after the win";
    EXPECT_EQ(Services::Scene()->BuildIndex(), EngineConstants::CHEST_GAME_INDEX);
    ChestGame* room = ChestGame::Instance.Get();
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->Chests.size(), 3u);
    ASSERT_NE(Services::ChestGame()->Player(), nullptr) << "a sausage stands in the room";
    EXPECT_TRUE(screen->HintShown()) << "the first visit shows the hint";
    EXPECT_TRUE(Shown(screen->HaveKeysBlock));
    EXPECT_FALSE(Shown(screen->DontHaveKeysBlock));
    EXPECT_EQ(screen->KeyIcons(), 3);

    const int coinsBefore = Storage::Data().Coins;
    // `paid` and `keys` mirror what the save should hold and are updated chest by chest, so a
    // wrong payment fails at the chest that caused it.
    int paid = 0, keys = 3;
    std::string bestPrize;
    for (const auto& chest : room->Chests) {
        ASSERT_TRUE(chest && chest->IsSetuped());
        run.Steps(20);  // taps closer than the prize delay are ignored
        // Aims slightly above the chest's origin, and goes through the real tap input instead of
        // calling the chest directly.
        run.Tap(OnScreen(chest->Position() + engine::Vec3(0, 0.2f, 0)));
        run.Steps(30);
        ASSERT_TRUE(chest->IsOpened()) << "a tap on a closed chest opens it";
        // The expected count drops inside the check itself, so each opened chest must cost exactly
        // one key: 3 becomes 2, then 1, then 0.
        EXPECT_EQ(Storage::Data().Keys, --keys);
        if (chest->Data().Type == ChestType::Coins) {
            paid += chest->Data().Coins;
        } else {
            bestPrize = chest->Data().ItemId;
            // Which chest holds the best prize is random, so this branch may run on any of the
            // three passes. It has to collect the gift before the loop goes on, because taps are
            // ignored while a gift shows.
            auto* gifts = Tavro::Engine::GiftBoxService::Instance.Get();
            ASSERT_TRUE(gifts && gifts->Showing()) << "the best prize is handed over by the gift box";
            EXPECT_FALSE(screen->ActiveSelf());
            run.Steps(60 * 4);
            gifts->OnCollectButton(false);
            run.Steps(5);
            EXPECT_TRUE(screen->ActiveSelf()) << "the room comes back after the gift";
            // Guards against the gift's own preview, or a second one built on return, staying
            // behind next to the room's sausage.
            EXPECT_EQ(engine::FindObjectsOfType<PlayerController>().size(), 1u) << "one sausage in the room";
        }
        Storage::Reset();  // what was saved
        // Read back after the reset, so a prize that was added in memory but never saved fails
        // here.
        EXPECT_EQ(Storage::Data().Coins, coinsBefore + paid);
        EXPECT_EQ(Storage::Data().Keys, keys);
    }
    EXPECT_FALSE(bestPrize.empty()) << "a coin-priced skin is left to win";
    EXPECT_TRUE(ShopUtils::IsUnlocked(bestPrize));
    // Three chests with one best prize leave two that pay coins, and each reports its payment
    // once.
    EXPECT_EQ(log.Count("Analytics:CoinsReceived: earned_coins_by_chestroom"), 2);
    EXPECT_FALSE(Storage::Data().FirstChestRoomOpen) << "the hint is gone for good";
    EXPECT_TRUE(screen->ContinueButton->gameObject().activeSelf()) << "all open: continue";
    // With all chests open neither block has a use: no keys left to spend and no reason to earn
    // more.
    EXPECT_FALSE(Shown(screen->HaveKeysBlock));
    EXPECT_FALSE(Shown(screen->DontHaveKeysBlock));
    run.Tap(OnScreen(room->Chests[0]->Position()));  // an opened chest and no keys: nothing
    EXPECT_EQ(Storage::Data().Keys, 0);

    run.Tap(PlayedLevel::Centre(screen->ContinueButton->gameObject()));
    int boxes = 0;
    EXPECT_TRUE(bonus_test::OnToTheNextLevel(run, 60 * 20, &boxes)) << "a level follows the room";
    EXPECT_EQ(boxes, 1) << "level 2 brings the saw: its unlock box follows the room";
    EXPECT_FALSE(screen->ActiveSelf());
    EXPECT_EQ(Storage::Data().Level, 2);
    // Compared with the total after the last chest, so a prize paid again on closing the room or
    // through the unlock box would show.
    EXPECT_EQ(Storage::Data().Coins, coinsBefore + paid) << "leaving pays nothing more";
}

TEST(ChestRoom, LeavingWithKeysGoesOnAndTheRoomStandsInTheWornSkin) {
    struct Case {
        const char* worn;  // nullptr: nothing worn
        const char* material;
    };
    // Each case starts a fresh game. With nothing worn the sausage must fall back to its plain
    // material.
    for (const Case c : {Case{nullptr, "materials/Sausage.json"}, Case{HOT_DOG, "materials/skins/HotDog.json"}}) {
        PlayedLevel run("never");
        if (c.worn) {
            ShopUtils::Unlock(c.worn);
            // The inventory is keyed by content type, so the skin goes under the first player skin
            // type's id. It is unlocked first, then worn, then saved.
            Storage::Data().Inventory.Set(Configs::Shop.Get().PlayerSkinTypes.front().Id, c.worn);
            Storage::Save();
        }
        // Four keys, one more than the room needs, and none are spent. The count still qualifies
        // afterwards, so going on to a level proves the offer is tied to the win and not just to
        // the keys.
        ChestGameUI* screen = WinIntoTheRoom(run, 4);
        ASSERT_NE(screen, nullptr);
        PlayerController* sausage = Services::ChestGame()->Player();
        ASSERT_NE(sausage, nullptr);
        auto* skin = sausage->gameObject().GetComponentInChildren<engine::TubeRenderer>();
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->materialPath(), c.material);

        run.Steps(30);
        run.Tap(PlayedLevel::Centre(screen->NoThanksButton->gameObject()));
        EXPECT_TRUE(bonus_test::OnToTheNextLevel(run, 60 * 20))
            << "four keys left: the room is not offered again for this win";
        EXPECT_EQ(Storage::Data().Keys, 4);
        EXPECT_EQ(Storage::Data().Level, 2);
    }
}

TEST(ChestRoom, TheKeysAdvertGrantsThreeKeysOnlyWhenWatched) {
    struct Case {
        const char* ads;
        int keys;
    };
    // The same steps run twice and differ only in how the advert ends: watched to the end gives 3
    // keys, skipped gives 0.
    for (const Case c : {Case{"always", 3}, Case{"skip", 0}}) {
        PlayedLevel run(c.ads);
        LogCapture log;
        run.Steps(60 * 4);
        int closed = 0;
        // Opens the room directly, with no win before it, so the callback is the one sign of
        // closing that the test counts.
        Services::ChestGame()->OpenChestGame([&closed] { ++closed; });
        ChestGameUI* screen = ScreenOf<ChestGameUI>();
        for (int i = 0; i < 60 * 8 && !screen->ActiveSelf(); ++i) run.app->Step();
        ASSERT_TRUE(screen->ActiveSelf()) << c.ads;
        EXPECT_TRUE(Shown(screen->DontHaveKeysBlock)) << "no keys: the advert is offered";
        EXPECT_EQ(log.Count("Analytics:KeysRewardShown"), 1);

        run.Steps(30);  // the screen is laid out
        run.Tap(PlayedLevel::Centre(screen->GetKeysButton->gameObject()));
        // Steps on while game time is stopped, for 2400 steps at most, before the fixed wait
        // below.
        for (int i = 0; i < 60 * 40 && engine::Time::timeScale() == 0; ++i) run.app->Step();
        run.Steps(60 * 35);  // the offline advert runs to its end
        Storage::Reset();
        EXPECT_EQ(Storage::Data().Keys, c.keys) << c.ads;
        EXPECT_EQ(log.Count("Analytics:KeysReceived: earned_keys_by_reward,3,3"), c.keys ? 1 : 0) << c.ads;
        // The keys block must follow the grant while the room is still open, without a second
        // visit.
        EXPECT_EQ(Shown(screen->HaveKeysBlock), c.keys > 0) << c.ads;
        EXPECT_EQ(screen->KeyIcons(), c.keys) << c.ads;
        EXPECT_EQ(log.Count("Analytics:KeysRewardShown"), 1) << "once per visit";

        run.Tap(PlayedLevel::Centre(screen->NoThanksButton->gameObject()));
        run.Steps(30);
        // Exactly one call: none would leave the game stuck in the room, and two would move it on
        // twice.
        EXPECT_EQ(closed, 1) << c.ads;
        EXPECT_FALSE(screen->ActiveSelf());
    }
}

TEST(ChestRoom, WithNothingLeftToWinTheBestPrizeIsTheGiftCoinsAndTapsWaitForTheGift) {
    PlayedLevel run("never");
    // Unlocks the coin-priced items, the ones a chest can award, so the deal finds no prize to
    // name.
    for (const ContentData& item : ContentSingleton::Data())
        if (item.CostType == ContentDataCostType::Currency) ShopUtils::Unlock(item.Id);
    ChestGameUI* screen = WinIntoTheRoom(run, 3);
    ASSERT_NE(screen, nullptr);
    ChestGame* room = ChestGame::Instance.Get();
    Tavro::Engine::Chest *best = nullptr, *other = nullptr;
    // The conditional picks which pointer to assign: the item chest goes to `best`, and `other`
    // ends on the last coin chest in the list.
    for (const auto& c : room->Chests) (c->Data().Type == ChestType::Item ? best : other) = c.Get();
    ASSERT_TRUE(best && other);
    // An empty id on an item chest marks the best prize as coins, which the gift box pays out.
    EXPECT_TRUE(best->Data().ItemId.empty());
    // Taken before any chest is opened, so the later difference is the gift's coins and nothing
    // else.
    const int coins = Storage::Data().Coins;
    run.Steps(20);
    run.Tap(OnScreen(best->Position() + engine::Vec3(0, 0.2f, 0)));
    run.Steps(30);
    auto* gifts = Tavro::Engine::GiftBoxService::Instance.Get();
    ASSERT_TRUE(gifts->Showing());
    EXPECT_EQ(gifts->ShownCoins(), Configs::Remote.Get().Data.GiftCoins);
    run.Tap(OnScreen(other->Position() + engine::Vec3(0, 0.2f, 0)));  // the gift is on screen
    run.Steps(60 * 4);
    EXPECT_FALSE(other->IsOpened());
    // Of three keys one went on the best chest; the tap made under the gift must not take another.
    EXPECT_EQ(Storage::Data().Keys, 2);
    gifts->OnCollectButton(true);
    run.Steps(30);
    Storage::Reset();
    // The chest and the gift box both take part in this prize, so a sum added by each of them
    // would come out too high here.
    EXPECT_EQ(Storage::Data().Coins, coins + Configs::Remote.Get().Data.GiftCoins) << "paid once";
    run.Tap(OnScreen(other->Position() + engine::Vec3(0, 0.2f, 0)));  // collected: taps count again
    run.Steps(30);
    EXPECT_TRUE(other->IsOpened());
    // The same chest that ignored the earlier tap now opens and takes the key from 2 to 1, so the
    // block ended with the gift.
    EXPECT_EQ(Storage::Data().Keys, 1);
}
