// The unlock box in the whole game, on the real scenes: level 2 brings the saw, so winning
// level 1 presents it in the surprise box: two taps open the box, the saw rises out, its
// caption and the collect button follow after the box's delays, and collecting unloads the
// box and then plays level 2. Taps before the box is ready and a second collect do nothing.
#include <gtest/gtest.h>

#include "src/bonus/SurpriseBox.h"
#include "src/bonus/UnlockBoxService.h"
#include "src/ui/bonus/UnlockBoxUI.h"
#include "tests/game/PlayedLevel.h"
#include "tests/game/TestSupport.h"

namespace {
using namespace testing_support;
using Tavro::Engine::SurpriseBox;
using Tavro::Engine::UnlockBoxService;

bool Shown(const engine::GameObject* o) {
    return o && o->activeInHierarchy();
}

/// Wins the level and leaves the victory screen the free way, until the box's screen shows.
UnlockBoxUI* WinIntoTheBox(PlayedLevel& run) {
    run.Steps(60 * 4);  // past the level-start advert
    GameService::Instance->Victory();
    run.Steps(30);
    GameService::Instance->OnNoThanksButton();
    UnlockBoxUI* box = ScreenOf<UnlockBoxUI>();
    for (int i = 0; box && i < 60 * 8 && !(box->ActiveSelf() && SurpriseBox::Instance); ++i) run.app->Step();
    return box && box->ActiveSelf() ? box : nullptr;
}
}  // namespace

TEST(UnlockBox, TheNextLevelsMechanicIsTappedOutOfTheBoxAndCollectingPlaysThatLevel) {
    PlayedLevel run("never");
    LogCapture log;
    UnlockBoxUI* screen = WinIntoTheBox(run);
    ASSERT_NE(screen, nullptr) << "the unlock box shows after winning level 1";
    EXPECT_EQ(Services::Scene()->BuildIndex(), EngineConstants::SURPRIZE_BOX_INDEX);
    SurpriseBox* box = SurpriseBox::Instance.Get();
    ASSERT_NE(box, nullptr);
    run.Steps(2);
    EXPECT_TRUE(screen->TapToOpenActive()) << "the box waits for taps";
    EXPECT_TRUE(Shown(&screen->_titleTextMesh->gameObject()));
    EXPECT_FALSE(Shown(&screen->_unlockTextMesh->gameObject()));
    EXPECT_FALSE(Shown(&screen->CollectButton->gameObject())) << "nothing to collect before the box opens";
    screen->CollectButton->Press();  // a press that slips through does nothing
    EXPECT_EQ(Services::Scene()->BuildIndex(), EngineConstants::SURPRIZE_BOX_INDEX);

    const engine::Vec2 centre{270, 480};
    run.Tap(centre);
    EXPECT_EQ(box->Taps(), 1);
    EXPECT_FALSE(box->Opened()) << "one tap is not enough";
    run.Tap(centre);
    run.Steps(2);
    EXPECT_TRUE(box->Opened()) << "the second tap opens the box";
    EXPECT_FALSE(screen->TapToOpenActive()) << "the hint goes at once";
    EXPECT_FALSE(Shown(&screen->CollectButton->gameObject()));

    // 2 s until the model shows, 1.5 s more until the caption and collect (real time).
    run.Steps(60 * 3);
    EXPECT_FALSE(Shown(&screen->CollectButton->gameObject())) << "collect waits for the model's show";
    run.Steps(60);
    ASSERT_TRUE(Shown(&screen->CollectButton->gameObject()));
    EXPECT_EQ(screen->_unlockTextMesh->text(), "SAW");
    EXPECT_EQ(screen->_unlockKindText->text(), "NEW MECHANIC");
    EXPECT_FALSE(Shown(&screen->_titleTextMesh->gameObject()));

    run.Steps(20);
    run.Tap(PlayedLevel::Centre(screen->CollectButton->gameObject()));
    screen->CollectButton->Press();  // a second press while it unloads
    for (int i = 0; i < 60 * 8 && !PlayedLevel::LevelReady(); ++i) run.app->Step();
    ASSERT_TRUE(PlayedLevel::LevelReady()) << "collecting plays the next level";
    EXPECT_EQ(Services::Scene()->BuildIndex(), EngineConstants::START_LEVEL_INDEX + 1);
    EXPECT_EQ(Storage::Data().Level, 2);
    EXPECT_FALSE(screen->ActiveSelf());
    EXPECT_EQ(log.Count("Unlock box: opened for mechanic SAW"), 1);
    EXPECT_EQ(log.Count("Unlock box: collected"), 1);
    EXPECT_FALSE(SurpriseBox::Instance) << "the box's scene is gone";
}
