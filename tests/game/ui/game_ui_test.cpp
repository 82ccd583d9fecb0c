// The gameplay HUD's buttons on the real HUD template in a small world with stand-in game,
// remote and publisher services: what a level start, the screen being shown and a swipe
// leave on screen (the shop button's level rule, the first-time hint's dark tint, the
// privacy button), what a press on the shop and privacy buttons does, pressed through the
// pointer path a player uses, and how the keys bar and the challenge bar run over time.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/data/SceneFile.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/app/GameApp.h"
#include "src/core/Services.h"
#include "src/core/ServicesEvents.h"
#include "src/core/storage/Storage.h"
#include "src/game/remote/RemoteConfigData.h"
#include "src/ui/GameUI.h"
#include "src/ui/KeysContainer.h"
#include "src/ui/UIController.h"
#include "tests/game/FakePublisherSdk.h"
#include "tests/game/FakeRemote.h"
#include "tests/game/ui/ScreenWorld.h"
#include "tests/game/NullGameService.h"
#include "src/core/GameplayEvents.h"
#include "tests/game/TestSupport.h"

namespace {

using engine::PointerEvent;
using Tavro::Storage::Storage;

// Gives the HUD a level the test can change at will and counts presses that got through to the
// level. The count is what separates a press taken by a button or by the tint (touches stays the
// same) from one that plays the level (touches goes up by one).
class LevelGame final : public testing_support::NullGameService {
public:
    int level = 1;
    int touches = 0;  // presses that reached the level's touch surface
    int Level() const override { return level; }

private:
    // The base Awake has to be called by hand because this override replaces it. The counter
    // listens to the same hub event the gameplay would, so a test needs no sausage or level
    // geometry to notice a touch.
    void Awake() override {
        NullGameService::Awake();
        GameplayEvents::TouchStarted.Subscribe(this, [this](engine::Vec2) { ++touches; });
    }
};

using testing_support::FakeRemote;

// Challenge progress as two plain numbers. Changing them raises no event, so the bar can only
// notice a new value by reading Passed() and Count() again on a later frame; tests therefore write
// a field and then run a frame.
class FakeChallenge final : public engine::Component, public IChallengeProgress {
public:
    int passed = 0, count = 0;
    int Passed() const override { return passed; }
    int Count() const override { return count; }
};

class HudWorld : public testing_support::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        services = engine::GameObject::Create("Services", scene);
        game = services->AddComponent<LevelGame>();
        remote = services->AddComponent<FakeRemote>();
        sdk = services->AddComponent<testing_support::FakePublisherSdk>();
        LoadScreens({"templates/ui/GameUI.json"});
        hud = Services::UI()->Get<GameUI>();
        ASSERT_NE(hud, nullptr);
    }
    // The time scale is static and outlives the world, and the keys test slows it down. Setting it
    // back here also covers a test that left early through an ASSERT; otherwise the next test
    // would count its frames in slow motion.
    void TearDown() override {
        UiWorld::TearDown();
        engine::Time::SetTimeScale(1);
    }
    /// A level starts: the hub's init, then the game service shows the HUD.
    void StartLevel() {
        // Init is raised before the HUD is shown, the same order as in the game. Switching the HUD
        // off and on gives it a fresh showing even when the previous level left it active, which
        // lets one test start several levels in a row.
        ServicesEvents::Init();
        hud->SetActive(false);
        hud->SetActive(true);
        Frame();
    }
    // A wrong path fails the test but does not stop it: the HUD's own object comes back in place
    // of a null reference. Checks after such a failure then look at the whole HUD, so read the
    // path message first.
    engine::GameObject& Part(const char* path) {
        engine::Transform* t = hud->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject() : hud->gameObject();
    }
    // Looks at the whole chain of parents, so a part that is switched on under a hidden parent
    // counts as not shown. Checks that care about the object's own switch use activeSelf()
    // instead.
    bool Shown(const char* path) { return Part(path).activeInHierarchy(); }
    engine::ui::Image& Tint() { return *Part("Other/Tint").GetComponent<engine::ui::Image>(); }

    engine::GameObject* services = nullptr;
    LevelGame* game = nullptr;
    FakeRemote* remote = nullptr;
    testing_support::FakePublisherSdk* sdk = nullptr;
    GameUI* hud = nullptr;
};

TEST_F(HudWorld, ShopButtonAndItsHintFollowTheLevelTheRemoteThresholdAndTheTutorial) {
    struct Case {
        int level;
        int threshold;  // remote ShowShopButtonAfterLevel; 0: no remote configuration
        bool tutorialDone;
        bool shop, tint;
    };
    // Without a remote configuration the limit is 15 and inclusive: 14 hides the shop, 15 shows
    // it. A remote value replaces it in both directions: with 5 the shop is there at level 5, with
    // 20 it is still hidden at level 15. The tint needs both a visible shop and an unfinished
    // tutorial, so level 15 with the tutorial done has the shop but no tint.
    for (Case c :
         {Case{1, 0, false, false, false}, Case{14, 0, false, false, false}, Case{15, 0, false, true, true},
          Case{15, 0, true, true, false}, Case{40, 0, false, true, true}, Case{4, 5, false, false, false},
          Case{5, 5, false, true, true}, Case{15, 20, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", threshold " << c.threshold
                                        << ", tutorial " << c.tutorialDone);
        game->level = c.level;
        // A threshold of 0 in the table stands for no configuration at all, so the HUD has to use
        // its own default and not treat 0 as a limit that each level passes.
        remote->present = c.threshold > 0;
        remote->config.ShowShopButtonAfterLevel = c.threshold;
        Storage::Data().ShopButtonTutorialCompleted = c.tutorialDone;
        hud->ChallengeBar->gameObject().SetActive(true);  // left over from a challenge level
        StartLevel();
        EXPECT_EQ(Shown("Other/Shop"), c.shop);
        EXPECT_EQ(Tint().enabled(), c.tint) << "an invisible tint must not catch touches";
        // Alpha is checked as well as the enabled flag, because the two can disagree: a fully
        // transparent image that is still enabled would go on swallowing presses.
        EXPECT_FLOAT_EQ(Tint().color().a, c.tint ? GameUI::SHOP_HINT_TINT : 0.0f);
        EXPECT_FALSE(hud->ChallengeBar->gameObject().activeSelf()) << "the challenge shows it when it starts";
        EXPECT_TRUE(Shown("Other/Menu"));
        EXPECT_TRUE(Shown("Other/Music"));
        EXPECT_FALSE(hud->RestartButton->gameObject().activeSelf());
    }
}

TEST_F(HudWorld, ASwipeHidesTheMenuTogglesAndShopAndTheNextLevelBringsThemBack) {
    game->level = 15;
    Storage::Data().ShopButtonTutorialCompleted = true;
    StartLevel();
    const char* beforeSwipe[] = {"Other/Menu", "Other/Music", "Other/Sound", "Other/Vibration", "Other/Shop"};
    for (const char* path : beforeSwipe) EXPECT_TRUE(Shown(path)) << path;
    // The swipe is raised straight on the hub and no frame runs before the checks, so the HUD must
    // change its buttons inside the event call itself.
    GameplayEvents::SausageSwiped.Raise({0.3f, 0.8f});
    for (const char* path : beforeSwipe) EXPECT_FALSE(Shown(path)) << path << " after the swipe";
    EXPECT_TRUE(hud->RestartButton->gameObject().activeSelf());

    game->level = 16;
    StartLevel();
    for (const char* path : beforeSwipe) EXPECT_TRUE(Shown(path)) << path << " at the next level";
    EXPECT_FALSE(hud->RestartButton->gameObject().activeSelf());
    EXPECT_FALSE(hud->SkipButton->gameObject().activeSelf());

    // The shop was visible a moment ago at level 16. A start that merely brought back what the
    // swipe had hidden would leave it on, so this shows that the level rule is applied anew at
    // each start.
    game->level = 3;  // a level below the threshold keeps the shop hidden at its start
    StartLevel();
    EXPECT_TRUE(Shown("Other/Menu"));
    EXPECT_FALSE(Shown("Other/Shop"));
}

TEST_F(HudWorld, TheShopPressSavesTheTutorialClearsTheTintAndRaisesOnShopButton) {
    game->level = 15;
    StartLevel();
    ASSERT_TRUE(Tint().enabled());
    int raised = 0;
    // The callback holds a reference to the local counter, so it is unsubscribed at the end of the
    // body, before the counter goes away and while the HUD still exists.
    auto token = hud->OnShopButton.Subscribe([&] { ++raised; });

    Tap(Part("Other/Caption/Level"));  // the dimmed HUD under the hint does not play the level
    EXPECT_EQ(game->touches, 0);
    EXPECT_EQ(raised, 0);

    EXPECT_TRUE(Shown("Other/Shop/Hint"));
    Tap(Part("Other/Shop"));
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(Tint().enabled());
    EXPECT_FALSE(Shown("Other/Shop/Hint"));
    EXPECT_TRUE(Storage::Data().ShopButtonTutorialCompleted);
    // The check above would pass with a flag that was only set in memory. Dropping the loaded data
    // shows that the press also wrote it to disk.
    Storage::Reset();  // read back from the save file
    EXPECT_TRUE(Storage::Data().ShopButtonTutorialCompleted);

    Tap(Part("Other/Shop"));  // later presses only open the shop
    EXPECT_EQ(raised, 2);
    StartLevel();
    EXPECT_FALSE(Tint().enabled()) << "the hint is shown once";
    // The same tap as at the beginning, now with the tint gone. A count of exactly 1 also shows
    // that the two shop presses in between never reached the level.
    Tap(Part("Other/Caption/Level"));
    EXPECT_EQ(game->touches, 1) << "without the tint a press plays the level again";
    hud->OnShopButton.Unsubscribe(token);
}

TEST_F(HudWorld, ThePrivacyButtonShowsWhereConsentRulesApplyAndAPressRevokesTheConsent) {
    StartLevel();
    EXPECT_FALSE(Shown("Other/Privacy")) << "the SDK says the rules do not apply";
    sdk->privacyRequired = true;
    // The SDK's answer is taken when a level starts, so after changing it the test needs another
    // start before the button can appear.
    StartLevel();
    ASSERT_TRUE(Shown("Other/Privacy"));
    Tap(Part("Other/Privacy"));
    EXPECT_EQ(std::count(sdk->calls.begin(), sdk->calls.end(), "RevokePrivacyConsent"), 1);
    EXPECT_EQ(game->touches, 0) << "the press was the button's, not the level's";
}

TEST_F(HudWorld, TheShopButtonFaceFollowsTheNewContentsAndTheTutorial) {
    game->level = 15;
    struct Case {
        std::vector<std::string> news;
        bool tutorialDone;
    };
    // The two conditions are independent: the list of new contents picks the button's face, the
    // tutorial flag picks the hint. The four cases cover each combination.
    for (const Case& c : {Case{{}, false}, Case{{"hat_1", "skin_2", "hat_3"}, false}, Case{{"hat_1"}, true},
                          Case{{}, true}}) {
        SCOPED_TRACE(testing::Message() << c.news.size() << " new, tutorial " << c.tutorialDone);
        Storage::Data().ContentNotificationsList = c.news;
        Storage::Data().ShopButtonTutorialCompleted = c.tutorialDone;
        StartLevel();
        EXPECT_EQ(Shown("Other/Shop/Default"), c.news.empty());
        EXPECT_EQ(Shown("Other/Shop/Notification"), !c.news.empty());
        // Compared in the empty cases too, where the badge must read "0" although the face that
        // carries it is hidden.
        EXPECT_EQ(Part("Other/Shop/Notification/Badge/Count").GetComponent<engine::ui::Text>()->text(),
                  std::to_string(c.news.size()));
        EXPECT_EQ(Shown("Other/Shop/Hint"), !c.tutorialDone);
    }
}

TEST_F(HudWorld, TheKeysBarShowsHeldKeysThenTheNewOneAndFadesOnGameTime) {
    StartLevel();
    KeysContainer& keys = *Part("Other/Keys").GetComponent<KeysContainer>();
    auto& group = *Part("Other/Keys").GetComponent<engine::ui::CanvasGroup>();
    engine::Transform& row = Part("Other/Keys/Row").transform();
    // Lists the animator states of the visible icons in row order. The inactive template is left
    // out, and so are icons already destroyed but still hanging in the row.
    auto states = [&] {
        std::vector<std::string> out;
        for (engine::Transform* t : row.children())
            if (t->gameObject().activeSelf() && t->gameObject().IsAlive())
                out.push_back(t->gameObject().GetComponent<engine::Animator>()->GetCurrentStateName());
        return out;
    };
    EXPECT_EQ(group.alpha(), 0.0f) << "hidden until a key is picked up";
    EXPECT_FALSE(group.blocksRaycasts());

    engine::Time::SetTimeScale(0.5f);  // slow motion stretches the fades
    hud->ShowKeys(2, 1);
    EXPECT_EQ(keys.IconCount(), 0) << "icons come at the end of the frame";
    Frame();
    EXPECT_EQ(keys.IconCount(), 2);
    // At 60 frames a second and half speed, 15 frames are 0.125 s of game time. An alpha of 0.5
    // there means the fade-in takes 0.25 s of game time; a fade on real time would already be
    // complete.
    Frames(15);  // half the fade-in at half speed
    EXPECT_NEAR(group.alpha(), 0.5f, 0.02f);
    EXPECT_TRUE(group.interactable());
    EXPECT_EQ(keys.IconCount(), 2) << "the new key comes once the bar is in";
    engine::Time::SetTimeScale(1);
    // The other 0.125 s at full speed is 7.5 frames, so 8 finish the fade-in and let the third
    // icon arrive.
    Frames(8);
    EXPECT_EQ(group.alpha(), 1.0f);
    EXPECT_EQ(keys.IconCount(), 3);
    Frame();  // its animator takes the trigger on its first step
    EXPECT_EQ(states(), (std::vector<std::string>{"Normal", "Normal", "Show"}));

    Frames(60 * 2 - 5);
    EXPECT_EQ(group.alpha(), 1.0f) << "held for two seconds";
    // Five frames bring the bar to the end of its hold and 30 more are half of the one-second
    // fade. The wider tolerance of 0.05 allows for about three frames of drift.
    Frames(5 + 30);
    EXPECT_NEAR(group.alpha(), 0.5f, 0.05f) << "halfway through the one-second fade-out";
    Frames(34);
    EXPECT_EQ(group.alpha(), 0.0f);
    EXPECT_FALSE(group.interactable());
    EXPECT_FALSE(group.blocksRaycasts());

    hud->ShowKeys(3, 1);
    Frames(60);
    // The first show is in its hold with icons in the row. Starting over must drop them and begin
    // again from alpha 0, and with no held keys the row is empty until the new key comes.
    hud->ShowKeys(0, 1);  // a second key while the first show still runs starts over
    Frame();
    EXPECT_EQ(keys.IconCount(), 0);
    EXPECT_EQ(group.alpha(), 0.0f);
    // The fade-in is 15 frames at full speed, so 20 are enough for the new key's icon to appear.
    Frames(20);
    EXPECT_EQ(states(), (std::vector<std::string>{"Show"}));
    EXPECT_FALSE(Part("Other/Keys/Row/Key").activeSelf()) << "the template stays hidden";

    // This happens while the second show is still running and no frame follows, so the reset must
    // come from the showing itself.
    hud->SetActive(false);
    hud->SetActive(true);
    EXPECT_EQ(group.alpha(), 0.0f) << "hidden again when shown";
}

TEST_F(HudWorld, TheChallengeBarFillsPulsesAndCelebratesOnceAndAnEmptyChallengeIsNotWon) {
    auto* challenge = services->AddComponent<FakeChallenge>();
    ChallengeBarUI& bar = *hud->ChallengeBar;
    // The source is set before the level start, which hides the bar; the bar must keep it until it
    // is shown by hand below.
    bar.SetProgress(challenge);
    StartLevel();
    bar.gameObject().SetActive(true);  // the challenge controller shows it
    auto& animation = *bar.GetComponent<engine::Animation>();
    auto& fill = *Part("Other/Challenge/Track/Fill").GetComponent<engine::ui::Image>();
    auto& label = *Part("Other/Challenge/Count").GetComponent<engine::ui::Text>();
    EXPECT_TRUE(animation.IsPlaying("Appear"));
    // Here passed equals count, since both are 0. A bar that compared only the two numbers would
    // celebrate a challenge whose targets have not been counted yet.
    Frames(30);
    EXPECT_FALSE(bar.Finished()) << "no targets yet: nothing is won";
    EXPECT_FALSE(animation.IsPlaying("Victory"));
    EXPECT_EQ(fill.fillAmount(), 0.0f);
    EXPECT_EQ(label.text(), "0 / 0");

    challenge->count = 3;
    Frame();
    EXPECT_EQ(fill.fillAmount(), 0.0f);
    challenge->passed = 1;
    Frame();
    EXPECT_TRUE(animation.IsPlaying("Pulse"));
    EXPECT_EQ(label.text(), "1 / 3");
    EXPECT_NEAR(fill.fillAmount(), 1.0f / 3, 1e-5f);
    // Progress jumps from 1 to 3 within one frame. The last step plays the victory clip and not
    // another pulse.
    challenge->passed = 3;
    Frame();
    EXPECT_TRUE(animation.IsPlaying("Victory"));
    EXPECT_TRUE(bar.Finished());
    EXPECT_EQ(label.text(), "3 / 3");
    EXPECT_EQ(fill.fillAmount(), 1.0f);
    // The numbers stay at 3 of 3 for these 60 frames. A bar that started the clip whenever the
    // challenge is complete would still be playing at the end.
    Frames(60);
    EXPECT_FALSE(animation.isPlaying()) << "the celebration plays once, not every frame";

    // The challenge still reports 3 of 3, so the check comes before the next frame, when the bar
    // could read it again.
    bar.gameObject().SetActive(false);
    bar.gameObject().SetActive(true);
    EXPECT_FALSE(bar.Finished()) << "shown afresh";
    EXPECT_TRUE(animation.IsPlaying("Appear"));
}

}  // namespace
