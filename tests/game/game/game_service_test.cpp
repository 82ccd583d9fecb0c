// The game service on the real scenes: one outcome per level, a defeat reloads the same
// level as a restart with input back on, restarting from the victory replays the level.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "src/core/Bootstrap.h"
#include "src/core/EngineConstants.h"
#include "src/app/GameApp.h"
#include "src/core/GameOptionsStore.h"
#include "src/core/Services.h"
#include "src/core/ServicesEvents.h"
#include "src/core/storage/Storage.h"
#include "src/game/GameService.h"
#include "tests/game/PlayedLevel.h"

namespace {

using GameManagement::GameService;

/// The first level on the real scenes; waits again after a reload.
struct LevelRun : testing_support::PlayedLevel {
    void UntilLevelLoaded() {
        for (int i = 0; i < 1200 && !LevelReady(); ++i) app->Step();
        EXPECT_TRUE(LevelReady()) << "the level did not load";
    }
};

TEST(GameService, OneOutcomePerLevel) {
    LevelRun run;
    GameService* game = GameService::Instance;
    ASSERT_NE(game, nullptr);
    int victories = 0, defeats = 0;
    auto v = ServicesEvents::OnVictory.Subscribe([&](bool) { ++victories; });
    auto d = ServicesEvents::OnDefeat.Subscribe([&] { ++defeats; });
    game->Victory();
    game->Victory();
    game->Defeat();
    ServicesEvents::OnVictory.Unsubscribe(v);
    ServicesEvents::OnDefeat.Unsubscribe(d);
    EXPECT_EQ(victories, 1);
    EXPECT_EQ(defeats, 0);
    EXPECT_EQ(Tavro::Storage::Storage::Data().Level, 2) << "advanced once";
    EXPECT_FALSE(Services::Input()->Enabled());
    EXPECT_EQ(run.app->FirstOutcome(), "victory");
}

TEST(GameService, ADefeatReloadsTheSameLevelAsARestartWithInputBackOn) {
    LevelRun run;
    GameService::Instance->Defeat();
    EXPECT_FALSE(Services::Input()->Enabled());
    run.UntilLevelLoaded();
    EXPECT_TRUE(Services::Scene()->IsRestart());
    EXPECT_TRUE(Services::Input()->Enabled());
    EXPECT_EQ(Tavro::Storage::Storage::Data().Level, 1);
}

TEST(GameService, RestartingFromTheVictoryReplaysTheLevelJustWon) {
    LevelRun run;
    GameService::Instance->Victory();
    EXPECT_EQ(Tavro::Storage::Storage::Data().Level, 2);
    GameService::Instance->OnVictoryRestartButton();
    EXPECT_EQ(Tavro::Storage::Storage::Data().Level, 1);
    run.UntilLevelLoaded();
    EXPECT_TRUE(Services::Scene()->IsRestart());
}

TEST(GameService, TheLevelsCoinsAndKeysAreBankedOnce) {
    LevelRun run;
    GameService* game = GameService::Instance;
    game->AddCoins(7, {0, 0, 0});
    game->AddKeys(1);
    // A key is stored the moment it is picked up (a death now would not lose it), once.
    EXPECT_EQ(Tavro::Storage::Storage::Data().Keys, 1);
    EXPECT_EQ(Tavro::Storage::Storage::Data().KeyCollectedAtLevel, std::vector<int>{game->Level()});
    game->Victory();
    game->SaveLevelData();
    game->SaveLevelData();
    EXPECT_EQ(Tavro::Storage::Storage::Data().Coins, 7);
    EXPECT_EQ(Tavro::Storage::Storage::Data().Keys, 1);
    EXPECT_EQ(Tavro::Storage::Storage::Data().EpisodeCoins, 0);
}

}  // namespace

// The music fade runs on real time: it reaches its target on time at any time scale,
// paused (0) included.
TEST(GameService, TheMusicFadeReachesItsTargetInRealTimeAtAnyTimeScale) {
    LevelRun run;
    GameService* game = GameService::Instance;
    IAudioService* audio = Services::Audio();
    ASSERT_NE(audio, nullptr);
    float target = 0.2f;
    for (float scale : {0.0f, 0.5f, 1.8f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        audio->SetMusicVolume(1);
        game->SetMusicVolume(target, 1.0f);
        run.Steps(30);  // half a second
        EXPECT_NEAR(audio->MusicVolume(), 0.5f * (1 + target), 0.05f);
        run.Steps(32);
        EXPECT_FLOAT_EQ(audio->MusicVolume(), target);
        target += 0.2f;
    }
}
