// A replay plays in the context it was recorded in: its header sets the level, adverts,
// language, seed and window size; what the command line gave explicitly wins and the log
// says so; a replay from before headers plays without adverts.
#include <gtest/gtest.h>

#include "src/core/ReplayContext.h"
#include "tests/game/TestSupport.h"

namespace {

engine::ReplayFile Recorded(const engine::AppOptions& app, const GameOptions& game, int level) {
    std::string text = engine::Replay::FormatHeader(MakeReplayHeader(app, game, level)) + "\n" +
                       R"({"frame": 400, "kind": "down", "x": 0.2, "y": 0.4})" "\n";
    std::string error;
    engine::ReplayFile file = engine::Replay::ParseFile(text, &error);
    EXPECT_EQ(error, "");
    return file;
}

TEST(ReplayContext, TheHeaderBringsBackTheRecordedContextAndExplicitOptionsWin) {
    testing_support::LogCapture log;
    engine::AppOptions recordedApp;
    recordedApp.seed = 42;
    recordedApp.width = 720;
    recordedApp.height = 1280;
    GameOptions recordedGame;
    recordedGame.ads = "skip";
    recordedGame.lang = "de";
    engine::ReplayFile replay = Recorded(recordedApp, recordedGame, 7);

    engine::AppOptions app;
    GameOptions game;
    ApplyReplayHeader(replay, app, game, {});
    EXPECT_EQ(app.seed, 42u);
    EXPECT_EQ(app.width, 720);
    EXPECT_EQ(app.height, 1280);
    EXPECT_EQ(game.level, 7);
    EXPECT_EQ(game.ads, "skip");
    EXPECT_EQ(game.lang, "de");
    EXPECT_FALSE(log.Has("overrides"));

    engine::AppOptions app2;
    GameOptions game2;
    game2.level = 3;
    game2.ads = "never";
    ApplyReplayHeader(replay, app2, game2, {"level", "ads"});
    EXPECT_EQ(game2.level, 3);
    EXPECT_EQ(game2.ads, "never");
    EXPECT_EQ(app2.seed, 42u) << "what was not given still comes from the header";
    EXPECT_TRUE(log.Has("Replay: the command line's --level overrides the recorded level 7"));
    EXPECT_TRUE(log.Has("Replay: the command line's --ads overrides the recorded advert mode 'skip'"));

    // The player's own advert mode is written as "player" and read back as no option.
    GameOptions playerGame;
    playerGame.lang = "en";
    GameOptions back;
    back.ads = "always";
    engine::AppOptions backApp;
    ApplyReplayHeader(Recorded(recordedApp, playerGame, 1), backApp, back, {});
    EXPECT_EQ(back.ads, "");
}

TEST(ReplayContext, AReplayWithoutAHeaderPlaysWithoutAdverts) {
    std::string error;
    engine::ReplayFile old = engine::Replay::ParseFile(R"({"frame": 400, "kind": "down", "x": 0.2, "y": 0.4})" "\n",
                                                       &error);
    engine::AppOptions app;
    GameOptions game;
    ApplyReplayHeader(old, app, game, {});
    EXPECT_EQ(game.ads, "never");
    EXPECT_EQ(game.level, -1) << "the level stays as saved";
    GameOptions given;
    given.ads = "always";
    ApplyReplayHeader(old, app, given, {"ads"});
    EXPECT_EQ(given.ads, "always");
}

}  // namespace
