// Adverts and analytics as the booted game has them: the services scene holds the offline
// SDK, the advert service and the analytics listener; level moments and coin income reach
// analytics.jsonl; headless adverts end by themselves; --ads never shows none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "src/core/Bootstrap.h"
#include "src/app/GameApp.h"
#include "src/core/GameOptionsStore.h"
#include "src/core/Services.h"
#include "src/core/ServicesEvents.h"
#include "src/core/storage/Storage.h"
#include "src/game/analytics/AnalyticsEvents.h"
#include "src/platform/publisher/LocalPublisher.h"
#include "src/platform/publisher/Publisher.h"
#include "tests/game/TestSupport.h"

namespace {

// Prepares a headless game in a data folder of its own but does not boot it: each test calls Boot
// itself, so that a failed boot stops the test.
struct GameRun {
    explicit GameRun(const std::string& ads) {
        RegisterAllComponents();
        GameOptions game;
        game.ads = ads;
        GameOptionsStore::Set(game);
        // The process id keeps test processes that run side by side apart. Tests within one
        // process share the path, hence the removal below, which also keeps old analytics lines
        // out of AnalyticsLines.
        dataDir = std::filesystem::temp_directory_path() / ("ads_scene_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        engine::AppOptions options;
        options.headless = true;
        options.assetsDir = FORKFALL_ASSETS_DIR;
        options.dataDir = dataDir.string();
        app = std::make_unique<engine::Application>(options);
        app->SetPlatform(std::make_unique<engine::HeadlessPlatform>());
        // The hook has to be in place before Boot, which the tests call after this constructor.
        app->AddStartupHook(&RuntimeInit::Init);
        // Storage is reached through static calls, so state from an earlier test in this process
        // could otherwise carry over into this run.
        Tavro::Storage::Storage::Reset();
    }
    // The application goes first, so that it is no longer using the folder when the folder is
    // removed.
    ~GameRun() {
        app.reset();
        std::filesystem::remove_all(dataDir);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Step();
    }
    // Reads the file afresh on each call while the application still runs, so an event is seen
    // here once it has reached the disk. A file that does not exist gives an empty list.
    std::vector<std::string> AnalyticsLines() const {
        std::ifstream in(dataDir / "analytics.jsonl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::filesystem::path dataDir;
    std::unique_ptr<engine::Application> app;
};

bool AnyContains(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != l.npos; });
}

TEST(ServicesSceneAds, LevelMomentsAndCoinIncomeReachTheAnalyticsFile) {
    testing_support::LogCapture log;
    GameRun run("");
    ASSERT_TRUE(run.app->Boot());
    // Play until the first level has been initialised, so the game service knows its level.
    for (int i = 0; i < 1200 && !(Services::Scene() && Services::Scene()->BuildIndex() == 14); ++i) run.Frames(1);
    run.Frames(2);
    ASSERT_NE(Services::Ads(), nullptr);
    ASSERT_NE(Publisher::Sdk(), nullptr);
    ASSERT_EQ(Services::Game()->Level(), 1);
    EXPECT_TRUE(log.Has("LocalPublisher: banner shown"));

    // The moments are raised directly instead of being played, and the expected lines carry a
    // score of 0.
    ServicesEvents::StartGame();
    ServicesEvents::Victory(false);
    ServicesEvents::Defeat();
    AnalyticsEvents::CoinsRecieved(AnalyticsEvents::EARNED_COINS_BY_LEVEL, 25, 125);

    std::vector<std::string> lines = run.AnalyticsLines();
    // These are fragments of a JSON line compared as plain text, so the order of the members
    // matters as well as their values.
    EXPECT_TRUE(AnyContains(lines, R"("event":"level_started","level":1)"));
    EXPECT_TRUE(AnyContains(lines, R"("event":"level_completed","level":1,"score":0)"));
    EXPECT_TRUE(AnyContains(lines, R"("event":"level_failed","level":1,"score":0)"));
    EXPECT_TRUE(AnyContains(lines, R"("amount":25,"total":125,"place":"earned_coins_by_level")"));
    // The same moments must also appear in the log, so both outputs are checked for one event.
    EXPECT_TRUE(log.Has("Log: Analytics:ProgressionEvent: Complete,1"));
    EXPECT_TRUE(log.Has("Log: Analytics:CoinsReceived: earned_coins_by_level,25,125"));
}

TEST(ServicesSceneAds, HeadlessRewardedAdvertsEndByThemselvesAndPay) {
    GameRun run("");
    ASSERT_TRUE(run.app->Boot());
    run.Frames(2);
    // A list instead of a flag: a second call of the callback would give two entries and fail the
    // comparison with {true}.
    std::vector<bool> outcomes;
    ASSERT_TRUE(Services::Ads()->ShowRewardedAddCoins([&](bool earned) { outcomes.push_back(earned); }));
    // Game time stands still while the advert is up. The advert must therefore count on a clock
    // that ignores the time scale, or it would not end in the frames below.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    // 360 frames, six seconds at 60 a second, without any input: nobody closes the advert.
    run.Frames(60 * 6);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST(ServicesSceneAds, WithAdsNeverNoRewardedButtonPretendsAnAdvertPlayed) {
    testing_support::LogCapture log;
    GameRun run("never");
    ASSERT_TRUE(run.app->Boot());
    run.Frames(2);
    // Set whatever the outcome passed, so even a call reporting "not earned" would fail the test.
    bool called = false;
    engine::EventToken token;
    // The false result tells the caller that there is no advert status to follow for this place.
    EXPECT_FALSE(Services::Ads()->SubscribeForUpdateAdsStatus(
        AdsPlaces::MultiplyCoins, [](bool) {}, token));
    EXPECT_FALSE(Services::Ads()->ShowRewardedMuliplyCoins([&](bool) { called = true; }));
    // Waits as long as the paying test does, so a callback that came late would still be caught.
    run.Frames(60 * 6);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Has("Log: Rewarded not available ad_rewarded_multiply_coins_on_complete"));
    EXPECT_FALSE(AnyContains(run.AnalyticsLines(), "advert_shown"));
}

}  // namespace
