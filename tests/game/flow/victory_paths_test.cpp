// Every way off the victory screen on the real scenes, with the simulated adverts: what is
// stored afterwards. The level's coins and keys are banked exactly once on each path.
#include <gtest/gtest.h>

#include "src/ui/VictoryUI.h"
#include "tests/game/PlayedLevel.h"

namespace {

using namespace testing_support;

// ClaimClosedEarlyThenNoThanks is two actions in a row: a claim that pays nothing, then the plain
// exit, so it must bank the same 15 coins as NoThanks.
enum class Way { NoThanks, ClaimWatched, ClaimClosedEarlyThenNoThanks, Restart };

TEST(VictoryPaths, EachWayBanksTheLevelsCoinsAndKeysOnce) {
    struct Case {
        const char* name;
        // Advert mode handed to PlayedLevel. The rows pair "always" with an advert that plays to
        // its end and "skip" with one that is closed early.
        const char* ads;
        Way way;
        bool multiplied;  // coins end up times the chosen box
        // Read only when multiplied is false, so the 0 in the claim row is never compared with
        // anything.
        int coinsBanked;  // otherwise
        // The win itself moves the stored level from 1 to 2. Only the restart row goes back to 1,
        // because it replays the level just won.
        int levelAfter;
    } cases[] = {
        {"no thanks", "never", Way::NoThanks, false, 15, 2},
        {"claim watched", "always", Way::ClaimWatched, true, 0, 2},
        {"claim closed early, then no thanks", "skip", Way::ClaimClosedEarlyThenNoThanks, false, 15, 2},
        {"restart banks them first", "never", Way::Restart, false, 15, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayedLevel run(c.ads);
        WithoutUnlockBoxes();
        GameService* game = GameService::Instance;
        game->AddCoins(15, {0, 0, 0});  // three stars' worth
        game->AddKeys(1);
        run.Steps(60 * 4);  // past the level-start advert
        game->Victory();
        run.Steps(30);
        VictoryUI* victory = ScreenOf<VictoryUI>();
        ASSERT_NE(victory, nullptr);
        EXPECT_EQ(victory->MultiplierBox->Coins, 15) << "the screen shows the level's coins";
        EXPECT_EQ(Storage::Data().Keys, 1) << "keys are stored at the victory";

        // Stays 1 on the paths without a watched claim. Only ClaimWatched replaces it, and only
        // that row uses it in the sums below.
        int multiplier = 1;
        switch (c.way) {
            case Way::NoThanks:
                game->OnNoThanksButton();
                game->OnNoThanksButton();  // a second press pays nothing more
                break;
            case Way::ClaimWatched:
                run.Tap(PlayedLevel::Centre(victory->MultiplieCoinsButton->gameObject()));
                // The expected sum comes from the screen, read after the tap, and not from a fixed
                // number: if the box shows 3, the save must hold 15 * 3 = 45 coins.
                multiplier = victory->MultiplierBox->GetCurrentMultiplier(false);
                break;
            case Way::ClaimClosedEarlyThenNoThanks:
                run.Tap(PlayedLevel::Centre(victory->MultiplieCoinsButton->gameObject()));
                run.Steps(60 * 8);  // the advert is closed before its end
                // Not even the plain 15 coins are stored yet. They stay pending until one of the
                // buttons settles them, which the no thanks press below does.
                EXPECT_EQ(Storage::Data().Coins, 0) << "nothing extra for an advert closed early";
                EXPECT_TRUE(victory->MultiplieCoinsButton->Enabled()) << "the claim comes back";
                EXPECT_TRUE(victory->NoThanksButton->enabled()) << "so does no thanks";
                game->OnNoThanksButton();
                break;
            case Way::Restart:
                game->OnVictoryRestartButton();
                break;
        }
        // Waits at most 720 steps and stops early only when both hold: a level is ready and the
        // victory screen is hidden. A ready level with the screen still up keeps the wait going.
        for (int i = 0; i < 60 * 12 && !(PlayedLevel::LevelReady() && victory->ActiveSelf() == false); ++i)
            run.app->Step();
        EXPECT_TRUE(PlayedLevel::LevelReady()) << "a level follows";
        Storage::Reset();  // what the save file holds
        const StorageData& d = Storage::Data();
        EXPECT_EQ(d.Coins, c.multiplied ? 15 * multiplier : c.coinsBanked);
        // Together with the check above this pins EpisodeCoins to 0 on each path: with Coins at
        // 15, a sum of 15 leaves no coins waiting to be banked a second time.
        EXPECT_EQ(d.Coins + d.EpisodeCoins, c.multiplied ? 15 * multiplier : 15) << "none lost";
        EXPECT_EQ(d.Keys, 1);
        EXPECT_EQ(d.Level, c.levelAfter);
    }
}

// The skip advert is started while the level is still being played, and its reward arrives when
// the outcome is already decided. The late reward must not add a win, neither to a level already
// won nor to the one restarted after a defeat.
TEST(VictoryPaths, ASkipAdvertThatEndsAfterTheLevelEndedDoesNotWinIt) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "won during the advert" : "lost and restarted during the advert");
        PlayedLevel run("always");
        GameService* game = GameService::Instance;
        game->AddCoins(15, {0, 0, 0});
        run.Steps(60 * 4);  // past the level-start advert
        game->OnSkipButton();
        // No step runs between the skip press and the outcome, so the level is over before the
        // advert can end.
        if (won) game->Victory();
        else game->Defeat();
        run.Steps(60 * 8);  // the advert plays to its end meanwhile
        if (!won) EXPECT_TRUE(PlayedLevel::LevelReady()) << "the restarted level is being played";
        const StorageData& d = Storage::Data();
        // The 15 coins were added to the level but no victory button is pressed, so zero is right
        // even in the won case.
        EXPECT_EQ(d.Coins, 0) << "nothing was banked by the skip";
        EXPECT_EQ(d.Level, won ? 2 : 1) << "advanced once by the win, not by the skip";
        if (won) EXPECT_TRUE(ScreenOf<VictoryUI>()->ActiveSelf()) << "the victory screen stays up";
    }
}

}  // namespace
