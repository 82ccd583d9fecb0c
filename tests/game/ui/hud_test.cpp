// The gameplay HUD and the victory screen on the real scenes, driven through the same
// pointer path a player uses: a press on the HUD's touch surface reaches the gameplay
// hub's touches, the option toggles flip and save their settings (and
// do not touch the level), and a victory shows its screen over the hidden HUD.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "src/core/Bootstrap.h"
#include "src/core/EngineConstants.h"
#include "src/app/GameApp.h"
#include "src/core/GameOptionsStore.h"
#include "src/core/GameplayEvents.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/GameService.h"
#include "src/ui/CoinsUI.h"
#include "src/ui/GameUI.h"
#include "src/ui/RewardUI.h"
#include "src/ui/TitleUI.h"
#include "src/ui/UIController.h"
#include "src/ui/VictoryUI.h"
#include "tests/game/PlayedLevel.h"

namespace {

using GameManagement::GameService;
using Tavro::Storage::Storage;

using namespace testing_support;
using HudRun = PlayedLevel;

// Finds a part by its path below the screen, including parts that are switched off. A missing part
// gives null, so a path that may be wrong needs an ASSERT before it is used.
engine::GameObject* Child(BaseUI& screen, const char* path) {
    engine::Transform* t = screen.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

TEST(Hud, ShownAtTheLevelStartWithTheCounter) {
    HudRun run;
    GameUI* hud = ScreenOf<GameUI>();
    CoinsUI* coins = ScreenOf<CoinsUI>();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(hud->gameObject().activeInHierarchy());
    EXPECT_TRUE(coins->gameObject().activeInHierarchy());
    EXPECT_FALSE(ScreenOf<VictoryUI>()->ActiveSelf());
    // The counter shows saved coins and the coins collected in the current level as one sum,
    // although storage keeps them apart until the level is paid out.
    EXPECT_EQ(coins->Coins(), Storage::Data().Coins + Storage::Data().EpisodeCoins);
    // Besides the HUD and its counter only the reward overlay, which opts out of hiding.
    ASSERT_NE(ScreenOf<RewardUI>(), nullptr);
    // Walks the controller's whole list instead of naming the hidden screens, so a newly added
    // screen that stays open at the level start fails here as well.
    for (BaseUI* screen : UIController::Instance->Screens()) {
        const std::string& name = static_cast<engine::Component*>(screen)->TypeName();
        bool expected = screen == hud || screen == coins || screen == ScreenOf<RewardUI>();
        EXPECT_EQ(screen->ActiveSelf(), expected) << name;
    }
}

// A touch screen numbers its fingers from 1 and sends no mouse events; the mouse is finger 0.
TEST(Hud, TheFirstFingerOnTheTouchSurfaceDrivesTheSwipeWhateverItsId) {
    // A new run per finger keeps the cases apart, since the swipe changes the HUD's buttons and
    // sends the sausage off. Finger 0 is the mouse; 3 shows that the first finger down need not
    // have the lowest number.
    for (int finger : {0, 1, 3}) {
        SCOPED_TRACE(finger);
        HudRun run;
        GameUI* hud = ScreenOf<GameUI>();
        ASSERT_NE(hud, nullptr);
        std::vector<engine::Vec2> started, held, ended;
        auto a = GameplayEvents::TouchStarted.Subscribe([&](engine::Vec2 p) { started.push_back(p); });
        auto b = GameplayEvents::TouchHeld.Subscribe([&](engine::Vec2 p) { held.push_back(p); });
        auto c = GameplayEvents::TouchEnded.Subscribe([&](engine::Vec2 p) { ended.push_back(p); });
        // Records the buttons as they are before the swipe, so the opposite values further down
        // are known to come from the swipe.
        EXPECT_TRUE(Child(*hud, "Other/Music")->activeSelf());
        EXPECT_FALSE(hud->RestartButton->gameObject().activeSelf());
        run.Swipe({270, 420}, {150, 250}, 6, finger);
        // Unsubscribed before the checks, not after: the hub is static and the callbacks refer to
        // local vectors, so an ASSERT that leaves the loop early would otherwise leave them behind
        // pointing at dead variables.
        GameplayEvents::TouchStarted.Unsubscribe(a);
        GameplayEvents::TouchHeld.Unsubscribe(b);
        GameplayEvents::TouchEnded.Unsubscribe(c);
        // The finger's own positions travel with the touches.
        EXPECT_EQ(started, std::vector<engine::Vec2>{engine::Vec2(270, 420)});
        // The number of held reports depends on how many frames the swipe takes, so only the last
        // one is compared. Start and end are compared as whole vectors, which also proves that
        // each came exactly once.
        ASSERT_FALSE(held.empty());
        EXPECT_EQ(held.back(), engine::Vec2(150, 250));
        EXPECT_EQ(ended, std::vector<engine::Vec2>{engine::Vec2(150, 250)});
        // The swipe flung the sausage: options go, the restart button comes.
        EXPECT_FALSE(Child(*hud, "Other/Music")->activeSelf());
        EXPECT_TRUE(hud->RestartButton->gameObject().activeSelf());
    }
}

TEST(Hud, ASecondFingerIsIgnoredWhileTheFirstDrivesTheSwipe) {
    HudRun run;
    using K = engine::PointerEvent::Kind;
    std::vector<engine::Vec2> started, ended;
    auto a = GameplayEvents::TouchStarted.Subscribe([&](engine::Vec2 p) { started.push_back(p); });
    auto c = GameplayEvents::TouchEnded.Subscribe([&](engine::Vec2 p) { ended.push_back(p); });
    // Each queue entry is the batch of events for one step. Finger 2 goes down first and owns the
    // swipe; finger 1 lands, moves and lifts while finger 2 is still down, and none of that may
    // start or end a touch.
    run.platform->queue.push_back({{K::Down, 2, {300, 500}}});
    run.platform->queue.push_back({{K::Down, 1, {100, 100}}, {K::Move, 2, {280, 450}}});
    run.platform->queue.push_back({{K::Move, 1, {120, 130}}, {K::Up, 1, {120, 130}}});
    run.platform->queue.push_back({{K::Up, 2, {200, 300}}});
    // Four batches are queued; the two extra steps leave room for the last one to be handled.
    run.Steps(6);
    GameplayEvents::TouchStarted.Unsubscribe(a);
    GameplayEvents::TouchEnded.Unsubscribe(c);
    EXPECT_EQ(started, std::vector<engine::Vec2>{engine::Vec2(300, 500)});
    // The single end is at (200, 300), where finger 2 lifted. If finger 1 had been able to end the
    // touch, (120, 130) would be in the list.
    EXPECT_EQ(ended, std::vector<engine::Vec2>{engine::Vec2(200, 300)});
}

TEST(Hud, TogglesFlipAndSaveTheirSettingsWithoutTouchingTheLevel) {
    HudRun run;
    GameUI* hud = ScreenOf<GameUI>();
    ASSERT_NE(hud, nullptr);
    int touches = 0;
    auto token = GameplayEvents::TouchStarted.Subscribe([&](engine::Vec2) { ++touches; });
    // A pointer to member ties each button to its own saved flag, so one loop covers the three
    // toggles and a button wired to the wrong setting fails under its path.
    struct Case {
        const char* path;
        bool StorageData::*flag;
    };
    for (Case c : {Case{"Other/Music", &StorageData::MusicOn}, Case{"Other/Sound", &StorageData::SoundOn},
                   Case{"Other/Vibration", &StorageData::HapticOn}}) {
        SCOPED_TRACE(c.path);
        engine::GameObject* button = Child(*hud, c.path);
        ASSERT_NE(button, nullptr);
        // The flags start out on. This matters because the checks after the tap expect off; a
        // setting that was off already would make the flip look wrong.
        EXPECT_TRUE(Storage::Data().*c.flag);
        run.Tap(HudRun::Centre(*button));
        EXPECT_FALSE(Storage::Data().*c.flag);
        EXPECT_EQ(button->GetComponent<engine::ui::Image>()->color(), Configs::UI.Get().ButtonOffColor);
    }
    GameplayEvents::TouchStarted.Unsubscribe(token);
    EXPECT_EQ(touches, 0) << "a press on a toggle is not a touch on the level";
    // The flags read after each tap came from memory. Dropping that copy shows that the toggles
    // saved their change without waiting for the level to end.
    Storage::Reset();  // read back from the save file
    EXPECT_FALSE(Storage::Data().MusicOn);
    EXPECT_FALSE(Storage::Data().SoundOn);
    EXPECT_FALSE(Storage::Data().HapticOn);
}

TEST(Victory, ShowsItsScreenOverTheHiddenHudAndFadesInTheDecline) {
    HudRun run;
    WithoutUnlockBoxes();
    Storage::Data().EpisodeCoins = 15;  // something to multiply, so the claim is offered
    GameService::Instance->Victory();
    run.Steps(2);
    VictoryUI* victory = ScreenOf<VictoryUI>();
    ASSERT_NE(victory, nullptr);
    EXPECT_TRUE(victory->gameObject().activeInHierarchy());
    EXPECT_FALSE(ScreenOf<GameUI>()->ActiveSelf());
    auto* decline = victory->NoThanksButton->GetComponent<engine::ui::CanvasGroup>();
    ASSERT_NE(decline, nullptr);
    // The decline button is there from the start but invisible and dead to presses, so a player
    // sees the claim first and cannot hit the other button by accident.
    EXPECT_EQ(decline->alpha(), 0.0f);
    EXPECT_FALSE(decline->interactable());
    // 120 steps of waiting and 40 of fading put the fade at about two thirds. The limit of 0.3
    // leaves room for a few frames of delay, and the button already takes presses before it is
    // fully visible.
    run.Steps(60 * 2 + 40);  // the 2 s wait and most of the one-second fade
    EXPECT_GT(decline->alpha(), 0.3f);
    EXPECT_TRUE(decline->interactable());
    // Together 70 steps after the wait, a little more than the 60 the fade needs.
    run.Steps(30);
    EXPECT_EQ(decline->alpha(), 1.0f);
    // Taken after the victory, so the check below shows that declining only loads the next level
    // and does not move the saved level on again.
    int level = Storage::Data().Level;
    run.Tap(HudRun::Centre(victory->NoThanksButton->gameObject()));
    // Loading takes no fixed number of frames, so the loop stops as soon as the level is ready.
    // The limit of 600 steps, ten seconds, turns a hang into a failed check.
    for (int i = 0; i < 600 && !HudRun::LevelReady(); ++i) run.app->Step();
    EXPECT_TRUE(HudRun::LevelReady()) << "declining goes on to the next level";
    EXPECT_EQ(Storage::Data().Level, level);
    EXPECT_FALSE(victory->ActiveSelf()) << "hidden when the next level starts";
}

TEST(Victory, AWatchedClaimPaysTheLevelCoinsTimesTheChosenBoxAndFliesTheExtra) {
    HudRun run("always");
    WithoutUnlockBoxes();
    GameService* game = GameService::Instance;
    game->AddCoins(10, {0, 0, 0});
    run.Steps(60 * 5);  // past the level-start advert, the collected coin flies into the counter
    CoinsUI* counter = ScreenOf<CoinsUI>();
    EXPECT_EQ(counter->Coins(), 10);
    game->Victory();
    run.Steps(30);
    VictoryUI* victory = ScreenOf<VictoryUI>();
    ASSERT_TRUE(victory->gameObject().activeInHierarchy());
    EXPECT_EQ(victory->MultiplierBox->Coins, 10);
    run.Tap(PlayedLevel::Centre(victory->MultiplieCoinsButton->gameObject()));
    EXPECT_TRUE(victory->MultiplierBox->Stoped);
    // Read after the tap has stopped the box, so the value no longer changes. Which box it lands
    // on depends on the timing of the tap, so the test accepts 2, 3 or 5 and works out the payout
    // from it.
    const int multiplier = victory->MultiplierBox->GetCurrentMultiplier(false);
    EXPECT_TRUE(multiplier == 2 || multiplier == 3 || multiplier == 5) << multiplier;
    int level = Tavro::Storage::Storage::Data().Level;
    bool paidBeforeNextLevel = false;
    // The ready check alone could be true at once, as the old level is still loaded, so the saved
    // level number has to match too. At most twelve seconds are allowed.
    for (int i = 0; i < 60 * 12 && !(HudRun::LevelReady() && Storage::Data().Level == level); ++i) {
        run.app->Step();
        // Looked at after each step because the total has to be seen on the way, not just at the
        // end. With 10 coins and a box of 3, both the counter and the saved coins must reach 30:
        // the 10 collected plus 20 extra. Once seen, the flag stays set.
        if (counter->Coins() == 10 * multiplier && Storage::Data().Coins == 10 * multiplier)
            paidBeforeNextLevel = true;
    }
    EXPECT_TRUE(paidBeforeNextLevel) << "the extra coins flew into the counter";
    EXPECT_TRUE(HudRun::LevelReady()) << "the next level follows the payout";
    Storage::Reset();
    EXPECT_EQ(Storage::Data().Coins, 10 * multiplier) << "saved";
    // The level's coins are part of the total already paid. Were they still here, the counter,
    // which adds both numbers, would show them twice.
    EXPECT_EQ(Storage::Data().EpisodeCoins, 0);
}

TEST(Victory, WithoutAnAdvertTheClaimMakesWayForTheNoVideoSign) {
    HudRun run("never");
    Storage::Data().EpisodeCoins = 15;
    GameService::Instance->Victory();
    run.Steps(30);
    VictoryUI* victory = ScreenOf<VictoryUI>();
    run.Tap(PlayedLevel::Centre(victory->MultiplieCoinsButton->gameObject()));
    // 40 steps are about 0.67 s, enough for the wait to end and the two reward objects to change
    // places.
    run.Steps(40);  // past the half-second wait
    EXPECT_TRUE(victory->MultiplierBox->Stoped);
    EXPECT_FALSE(victory->ActiveRewardObject->activeSelf());
    EXPECT_TRUE(victory->InActiveRewardObject->activeSelf());
    EXPECT_TRUE(victory->NoThanksButton->enabled()) << "declining stays possible";
}

TEST(Title, ShownOnTheMenuWithoutDebugTogglesAndPlayLoadsTheLevel) {
    HudRun run;
    GameService::Instance->LaunchMainMenu();
    // The scene index and the title screen can change on different steps, so both are awaited
    // before anything on the menu is checked, for at most 300 steps.
    for (int i = 0; i < 300 && !(Services::Scene()->BuildIndex() == EngineConstants::MAIN_MENU_INDEX &&
                                 ScreenOf<TitleUI>()->ActiveSelf());
         ++i)
        run.app->Step();
    TitleUI* title = ScreenOf<TitleUI>();
    ASSERT_TRUE(title->gameObject().activeInHierarchy());
    EXPECT_FALSE(ScreenOf<GameUI>()->ActiveSelf()) << "no HUD on the menu";
    // The two parts checked next belong to debug mode. With the flag on, their being visible would
    // be correct, so the test first makes sure it is off.
    ASSERT_FALSE(Configs::Game.Get().IsDebug);
    EXPECT_FALSE(Child(*title, "Panel/Hand")->activeSelf());
    EXPECT_FALSE(Child(*title, "Panel/Green")->activeSelf());
    run.Steps(40);
    run.Tap(HudRun::Centre(title->PlayButton->gameObject()));
    for (int i = 0; i < 600 && !HudRun::LevelReady(); ++i) run.app->Step();
    EXPECT_TRUE(HudRun::LevelReady());
    EXPECT_FALSE(title->ActiveSelf());
    EXPECT_TRUE(ScreenOf<GameUI>()->ActiveSelf());
}

TEST(Title, TheShopButtonShowsFromItsLevelOnAndRaisesOnShopButton) {
    // 14 and 15 lie on either side of the default limit, so together they show that the comparison
    // is inclusive.
    for (int level : {14, 15}) {
        SCOPED_TRACE(level);
        HudRun run;
        // The level is stored before the menu is launched, because the title screen decides about
        // the shop button from the saved level when it appears.
        Storage::Data().Level = level;
        GameService::Instance->LaunchMainMenu();
        for (int i = 0; i < 300 && !ScreenOf<TitleUI>()->ActiveSelf(); ++i) run.app->Step();
        TitleUI* title = ScreenOf<TitleUI>();
        engine::GameObject* shop = Child(*title, "Panel/Shop");
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->activeSelf(), level >= 15) << "from the remote level on (15 by default)";
        // At level 14 there is no visible button to press, so only level 15 goes on to the tap.
        if (level < 15) continue;
        int raised = 0;
        auto token = title->OnShopButton.Subscribe([&] { ++raised; });
        run.Steps(40);
        run.Tap(HudRun::Centre(*shop));
        EXPECT_EQ(raised, 1);
        title->OnShopButton.Unsubscribe(token);
    }
}

TEST(Hud, SkipInsteadOfRestartComesAfterItsDelayAndHidingReArmsIt) {
    // The second argument is the remote configuration for this run: skip takes the place of
    // restart and appears after three seconds, which is 180 steps.
    HudRun run("never", R"({"SkipInsteadRestart": true, "SkipButtonShowDelay": 3})");
    GameUI* hud = ScreenOf<GameUI>();
    ASSERT_NE(hud, nullptr);
    auto& skip = hud->SkipButton->gameObject();
    run.Swipe({270, 420}, {150, 250});
    EXPECT_TRUE(hud->SkipDelayPending());
    run.Swipe({270, 420}, {200, 300});  // a second swipe does not start a second delay
    // The two seconds here and the second swipe together stay below the 180 steps of the first
    // delay; the 60 steps after that take it past its end.
    run.Steps(60 * 2);
    EXPECT_FALSE(skip.activeSelf()) << "still waiting";
    EXPECT_FALSE(hud->RestartButton->gameObject().activeSelf()) << "never the restart button";
    run.Steps(60);
    EXPECT_TRUE(skip.activeSelf()) << "3 s after the first swipe";
    EXPECT_FALSE(hud->SkipDelayPending());

    // Hidden by hand, so that finding it visible at the end can only be the work of the last delay
    // and not a leftover of the first.
    skip.SetActive(false);
    run.Swipe({270, 420}, {150, 250});
    ASSERT_TRUE(hud->SkipDelayPending());
    // Off and on with no step in between, so the delay has to be dropped by the hiding itself and
    // not by a later update.
    hud->SetActive(false);  // hiding cancels the pending delay...
    hud->SetActive(true);
    EXPECT_FALSE(hud->SkipDelayPending());
    run.Swipe({270, 420}, {150, 250});  // ...and forgets it, so the next swipe starts afresh
    EXPECT_TRUE(hud->SkipDelayPending());
    // The full 180 steps again with 5 to spare: the new delay counts from the latest swipe and
    // takes nothing over from the cancelled one.
    run.Steps(60 * 3 + 5);
    EXPECT_TRUE(skip.activeSelf());
}

}  // namespace
