// Boot from the real scene files, headless: the services and UI scenes come in beside the
// bootstrap scene, the splash bar fills on its schedule at any frame rate, and the first
// level is loaded.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "src/core/Bootstrap.h"
#include "src/core/EngineConstants.h"
#include "src/app/GameApp.h"
#include "src/core/Services.h"
#include "src/core/ServicesEvents.h"
#include "src/core/storage/Storage.h"
#include "src/ui/SplashUI.h"

namespace {

// Boots the real application without a window and steps it frame by frame through the splash to
// the first level. The platform reports the same frame time of 1/fps on every frame, so runs are
// measured in game time and do not depend on the machine's speed. BootRun owns the application and
// its temporary data folder; a test calls Boot and then steps until a given time. The saved state
// is shared by the whole process, so BootRun resets it at both ends.
class FixedRatePlatform : public engine::Platform {
public:
    explicit FixedRatePlatform(double fps) : _dt(1.0 / fps) {}
    double FrameDelta() override { return _dt; }

private:
    double _dt;
};

struct BootRun {
    explicit BootRun(double fps, int scene = -1) {
        RegisterAllComponents();
        // The process id keeps test processes that run side by side out of each other's folder.
        dataDir = std::filesystem::temp_directory_path() / ("boot_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        engine::AppOptions options;
        options.headless = true;
        options.assetsDir = FORKFALL_ASSETS_DIR;
        options.dataDir = dataDir.string();
        options.scene = scene;
        app = std::make_unique<engine::Application>(options);
        app->SetPlatform(std::make_unique<FixedRatePlatform>(fps));
        app->AddStartupHook(&RuntimeInit::Init);
        // Forgets state cached by an earlier test, so the next access starts from this run's empty
        // folder.
        Tavro::Storage::Storage::Reset();
    }
    ~BootRun() {
        // The application goes first, while its data folder still exists, then the cached save,
        // and the folder last.
        app.reset();
        Tavro::Storage::Storage::Reset();
        std::filesystem::remove_all(dataDir);
    }
    /// Runs until `seconds` of game time have passed.
    void RunUntil(double seconds) {
        while (engine::Time::State().time < seconds) app->Step();
    }
    std::filesystem::path dataDir;
    std::unique_ptr<engine::Application> app;
};

TEST(Boot, ReachesTheFirstLevelThroughTheSplash) {
    BootRun run(60);
    ASSERT_TRUE(run.app->Boot());
    auto& w = run.app->world();
    EXPECT_NE(w.GetSceneByBuildIndex(EngineConstants::SERVICES_LEVEL_INDEX), nullptr);
    EXPECT_NE(w.GetSceneByBuildIndex(EngineConstants::UI_LEVEL_INDEX), nullptr);
    // No frame has been stepped yet, so the services must already be registered when Boot returns.
    EXPECT_NE(Services::Scene(), nullptr) << "services registered before the bootstrap first runs";
    // The splash schedule takes about 3 seconds, which leaves ample time for the level to load.
    run.RunUntil(8);
    ASSERT_NE(Services::Scene(), nullptr);
    EXPECT_EQ(Services::Scene()->BuildIndex(), EngineConstants::START_LEVEL_INDEX);
    EXPECT_EQ(w.GetSceneByBuildIndex(EngineConstants::SPLASH_LEVEL_INDEX), nullptr);
    EXPECT_EQ(w.GetActiveScene()->buildIndex, EngineConstants::START_LEVEL_INDEX);
}

TEST(Boot, SplashProgressKeepsItsScheduleAtAnyFrameRate) {
    for (double fps : {24.0, 60.0, 144.0}) {
        BootRun run(fps);
        ASSERT_TRUE(run.app->Boot());
        // A value of -1 means not seen yet, so each moment is recorded once. If the bar never
        // fills, the loop ends at 6 seconds and the checks fail instead of the test hanging.
        double shownAt = -1, halfAt = -1, fullAt = -1;
        float beforeHalf = -1;
        while (engine::Time::State().time < 6 && fullAt < 0) {
            run.app->Step();
            // Fetched anew on every frame, because the splash may not be registered yet.
            ISplashScreen* s = Services::Splash();
            if (!s) continue;
            double t = engine::Time::State().time;
            if (shownAt < 0 && s->ObjectsActive()) shownAt = t;
            if (shownAt >= 0 && halfAt < 0 && s->Progress() < 0.5f) beforeHalf = s->Progress();
            if (halfAt < 0 && s->Progress() >= 0.5f) halfAt = t;
            if (fullAt < 0 && s->Progress() >= 1.0f) fullAt = t;
        }
        SCOPED_TRACE(fps);
        ASSERT_GE(shownAt, 0);
        EXPECT_EQ(beforeHalf, 0.0f) << "the bar shows 0 during the first second";
        // Both moments are seen only at frame ends, so the tolerance follows the frame time: about
        // 0.06 s at 24 fps and 0.01 s at 144.
        EXPECT_NEAR(halfAt - shownAt, 1.0, 1.5 / fps + 1e-6);
        EXPECT_NEAR(fullAt - halfAt, 2.0, 2.5 / fps + 1e-6);
    }
}

TEST(Boot, OpeningALevelDirectlyStillStartsIt) {
    BootRun run(60, EngineConstants::START_LEVEL_INDEX);
    int loaded = 0;
    // Subscribed before Boot so that no load goes uncounted, and removed afterwards because the
    // callback refers to a local variable.
    auto token = ServicesEvents::OnSceneLoaded.Subscribe([&] { ++loaded; });
    ASSERT_TRUE(run.app->Boot());
    run.RunUntil(0.5);
    ServicesEvents::OnSceneLoaded.Unsubscribe(token);
    EXPECT_FALSE(Bootstrap::Instance);
    ASSERT_NE(Services::Scene(), nullptr);
    EXPECT_EQ(Services::Scene()->BuildIndex(), EngineConstants::START_LEVEL_INDEX);
    EXPECT_EQ(loaded, 1);
}

TEST(Boot, EveryVictoryAdvancesTheSavedLevelStageOrNot) {
    BootRun run(60);
    ASSERT_TRUE(run.app->Boot());
    run.RunUntil(0.1);
    EXPECT_EQ(Tavro::Storage::Storage::Data().Level, 1);
    ServicesEvents::Victory(false);
    ServicesEvents::Victory(true);
    EXPECT_EQ(Tavro::Storage::Storage::Data().Level, 3);
    // Drops the copy in memory, so the next read has to come from the file.
    Tavro::Storage::Storage::Reset();
    EXPECT_EQ(Tavro::Storage::Storage::Data().Level, 3) << "saved at once";
}

}  // namespace
