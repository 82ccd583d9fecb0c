// The offline SDK spaces its interstitials as a real one does: none in a fresh install's
// first three level starts, then at most one per minute of play, remembered across runs in
// the data folder (never in the game's save), and a broken record is no reason for more.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "src/core/GameOptionsStore.h"
#include "src/platform/publisher/LocalPublisher.h"
#include "tests/game/TestSupport.h"

namespace {

class PacingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Input::Reset();
        engine::Screen::SetSize(540, 960);
        GameOptions options;
        options.ads = "always";  // an advert whenever the pacing lets one through
        GameOptionsStore::Set(options);
    }
    void TearDown() override {
        world.reset();
        GameOptionsStore::Set(GameOptions{});
    }
    /// A new run of the SDK on the same data folder.
    LocalPublisher* Run() {
        world.reset();  // the last run ends first, and keeps its play time
        world = std::make_unique<engine::World>();
        auto* sdk = world->CreateObject("Publisher", world->CreateScene("services"))->AddComponent<LocalPublisher>();
        sdk->SetInteractive(false);
        world->Frame(1.0 / 60);
        return sdk;
    }
    void Seconds(double s) {
        for (int i = 0, n = int(s * 60 + 0.5); i < n; ++i) {
            engine::Input::BeginFrame();
            world->Frame(1.0 / 60);
        }
    }
    /// A level start as the game makes it: the analytics call, then the interstitial request.
    /// True when an interstitial showed; it is then watched to its end.
    bool LevelStart(LocalPublisher* sdk) {
        sdk->LevelStarted(1);
        int closed = 0;
        sdk->ShowInterstitial("ad_interstitial_levelStart", [&] { ++closed; });
        bool shown = sdk->Advert() != nullptr;
        Seconds(3.2);
        EXPECT_EQ(closed, 1) << "the caller always hears the end";
        EXPECT_EQ(sdk->Advert(), nullptr);
        return shown;
    }

    testing_support::TempDataDir dir;
    testing_support::LogCapture log;
    std::unique_ptr<engine::World> world;
};

TEST_F(PacingFixture, AFreshInstallPlaysThreeLevelsThenSeesAtMostOneAMinute) {
    LocalPublisher* sdk = Run();
    for (int start = 1; start <= 3; ++start) EXPECT_FALSE(LevelStart(sdk)) << "level start " << start;
    EXPECT_TRUE(log.Has("no interstitial at ad_interstitial_levelStart (level start 3 of the first 3)"));
    EXPECT_TRUE(LevelStart(sdk)) << "the fourth start may show one";
    Seconds(40);
    EXPECT_FALSE(LevelStart(sdk)) << "about 43 s of play since the last one";
    Seconds(20);
    EXPECT_TRUE(LevelStart(sdk)) << "a minute of play has passed (the advert's own seconds are not play)";

    // Time under an advert is not play.
    sdk->ShowRewarded("ad_rewarded_get_skip_level", nullptr);
    ASSERT_NE(sdk->Advert(), nullptr);
    double before = sdk->Pacing().State().PlaySeconds;
    Seconds(2);
    EXPECT_DOUBLE_EQ(sdk->Pacing().State().PlaySeconds, before);
}

TEST_F(PacingFixture, ThePacingSurvivesTheRunInItsOwnFile) {
    LocalPublisher* sdk = Run();
    for (int start = 1; start <= 4; ++start) LevelStart(sdk);
    ASSERT_EQ(sdk->Pacing().State().LastShownAt >= 0, true);
    Seconds(20);

    sdk = Run();  // the next run, on the same data folder
    EXPECT_EQ(sdk->Pacing().State().LevelStarts, 4);
    EXPECT_GT(sdk->Pacing().State().PlaySeconds, 20) << "the last run's play time was kept at its end";
    EXPECT_FALSE(LevelStart(sdk)) << "less than a minute of play since the last one, over two runs";
    Seconds(40);
    EXPECT_TRUE(LevelStart(sdk));
    EXPECT_TRUE(std::filesystem::exists(dir.file(InterstitialPacing::FILE_NAME)));
    EXPECT_FALSE(std::filesystem::exists(dir.file("storage.json"))) << "the game's save is not the SDK's";
}

TEST_F(PacingFixture, ABrokenRecordStartsAfreshAndOddValuesAreBroughtBack) {
    struct Case {
        const char* file;
        bool warned;
        int levelStarts;
        double lastShownAt;
    } cases[] = {
        {"{broken", true, 0, -1},
        {R"({"LevelStarts": "many"})", true, 0, -1},
        {R"([4])", true, 0, -1},
        {R"({"LevelStarts": -7, "PlaySeconds": -50, "LastShownAt": 1e300})", false, 0, 0},
        {R"({"LevelStarts": 9, "PlaySeconds": 100, "LastShownAt": 400})", false, 9, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        world.reset();  // the last run writes its record as it ends
        dir.Write(InterstitialPacing::FILE_NAME, c.file);
        log.lines.clear();
        LocalPublisher* sdk = Run();
        EXPECT_EQ(log.Has("Advert pacing file"), c.warned);
        EXPECT_EQ(sdk->Pacing().State().LevelStarts, c.levelStarts);
        EXPECT_DOUBLE_EQ(sdk->Pacing().State().LastShownAt, c.lastShownAt);
        EXPECT_FALSE(LevelStart(sdk)) << "a damaged record never brings an advert sooner";
    }
}

TEST_F(PacingFixture, TheRulesAreTheSdksToSetForTests) {
    InterstitialPacingRules defaults;
    EXPECT_EQ(defaults.FreeLevelStarts, 3);
    EXPECT_FLOAT_EQ(defaults.SecondsBetween, 60);
    LocalPublisher* sdk = Run();
    sdk->SetPacingRules({1, 5});
    EXPECT_FALSE(LevelStart(sdk));
    EXPECT_TRUE(LevelStart(sdk));
    EXPECT_FALSE(LevelStart(sdk)) << "3.2 s since the last one";
    Seconds(2);
    EXPECT_TRUE(LevelStart(sdk));
}

}  // namespace
