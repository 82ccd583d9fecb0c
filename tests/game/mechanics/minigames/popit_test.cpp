// Pop-it: whatever presses a dimple pops it inside out; the player's first press may pay
// coins (decided once per dimple, for good), a bot's press never does and leaves the draw
// to the player; popped dimples pop back by themselves only once the board is clear.
#include "tests/game/player/SausageLevel.h"

#include "src/mechanics/minigames/PopitCollisionCheck.h"
#include "src/mechanics/minigames/SimpleDimpleNetPopit.h"

using namespace sausage_test;

namespace {

// The template board on the fixture floor with the sausage (or a bot) dropped onto it.
std::function<void(engine::Json&)> PopitLevel(engine::Json dimple, const char* who = "player") {
    return [dimple, who](engine::Json& doc) {
        engine::Json overrides;
        for (int i = 1; i <= 6; ++i)
            overrides["Dimple " + std::to_string(i)] = {{"components", {{"SimpleDimpleNetPopit", dimple}}}};
        doc["objects"].push_back(Instance("Popit", "Popit", {-1.2f, 0, 0}, overrides));
        if (std::string(who) == "bot") {
            SausageAt({6, 0.5f, 0})(doc);
            engine::Json bot = Instance("Sausage", "Bot", {-1.2f, 3.0f, 0});
            bot["overrides"] = {{"", {{"components", {{"PlayerController", {{"_isBot", true}}}}}}}};
            doc["objects"].push_back(bot);
        } else {
            SausageAt({-1.2f, 3.0f, 0})(doc);
        }
    };
}

std::vector<SimpleDimpleNetPopit*> Dimples() {
    std::vector<SimpleDimpleNetPopit*> out;
    for (int i = 1; i <= 6; ++i)
        out.push_back(engine::GameObject::Find("Dimple " + std::to_string(i))->GetComponent<SimpleDimpleNetPopit>());
    return out;
}

int Popped() {
    int n = 0;
    for (auto* d : Dimples()) n += d->AsMade() ? 0 : 1;
    return n;
}

int CoinsPaid(const FakeGameService& game) {
    int n = 0;
    for (auto& [count, at] : game.coins) n += count;
    return n;
}

void Lift(Level& level, PlayerController& s, float by) {
    for (auto* rb : s.Rigidbodies()) {
        rb->SetPosition(rb->position() + Vec3(0, by, 0));
        rb->SetIsKinematic(by > 0);
    }
    level.Frames(30);
}

}  // namespace

TEST(Popit, ThePlayersFirstPressOfADimplePaysItsCoinsOnceAndNeverAgain) {
    Level level(PopitLevel({{"_coinsChanse", 1.0}, {"_addCoinsCount", 5}, {"_autoRecovery", true},
                            {"_recoveryRange", {0.2, 0.2}}}));
    level.Begin();
    PlayerController& s = *level.Sausage();
    ASSERT_TRUE(level.RunUntil([] { return Popped() >= 2; }, 120)) << "the sausage lands on the board";
    level.Frames(30);
    int pressed = 0;
    for (auto* d : Dimples()) pressed += d->CoinsDecided() ? 1 : 0;
    EXPECT_EQ(CoinsPaid(*level.game), 5 * pressed);
    EXPECT_EQ(int(level.game->coins.size()), pressed);
    EXPECT_GT(int(level.feedback->haptics.size()), 0);
    EXPECT_EQ(level.feedback->haptics.front(), int(FeedbackHapticTypes::PopitImpact));

    // Off until they pop back, and on again: they pop again, the coins do not come again.
    Lift(level, s, 6);
    ASSERT_TRUE(level.RunUntil([] { return Popped() == 0; }, 120));
    Lift(level, s, -6);
    ASSERT_TRUE(level.RunUntil([] { return Popped() >= 2; }, 120));
    level.Frames(30);
    EXPECT_EQ(CoinsPaid(*level.game), 5 * pressed);
}

TEST(Popit, ADrawAboveTheChanceDecidesTheDimpleWithoutCoinsAndABotNeverDraws) {
    {
        Level level(PopitLevel({{"_coinsChanse", 0.0}}));
        level.Begin();
        ASSERT_TRUE(level.RunUntil([] { return Popped() >= 2; }, 120));
        EXPECT_TRUE(level.game->coins.empty());
        bool someDecided = false;
        for (auto* d : Dimples()) someDecided = someDecided || d->CoinsDecided();
        EXPECT_TRUE(someDecided);
    }
    {
        Level level(PopitLevel({{"_coinsChanse", 1.0}}, "bot"));
        level.Begin();
        ASSERT_TRUE(level.RunUntil([] { return Popped() >= 2; }, 120)) << "a bot pops dimples too";
        level.Frames(30);
        EXPECT_TRUE(level.game->coins.empty()) << "but earns nothing";
        for (auto* d : Dimples()) EXPECT_FALSE(d->CoinsDecided()) << "the draw stays for the player";
    }
}

TEST(Popit, PoppedDimplesWaitForAClearBoardBeforePoppingBack) {
    Level level(PopitLevel({{"_coinsChanse", 0.0}, {"_autoRecovery", true}, {"_recoveryRange", {0.5, 0.5}}}));
    level.Begin();
    PlayerController& s = *level.Sausage();
    ASSERT_TRUE(level.RunUntil([] { return Popped() >= 2; }, 120));
    level.Frames(30);
    int popped = Popped();
    auto* board = engine::GameObject::Find("Popit")->GetComponent<PopitCollisionCheck>();
    EXPECT_TRUE(board->HaveCollision()) << "the sausage rests on it";
    level.Frames(180);  // three seconds of the sausage lying there
    EXPECT_EQ(Popped(), popped) << "nothing pops back under the sausage";

    Lift(level, s, 8);
    EXPECT_FALSE(board->HaveCollision());
    ASSERT_TRUE(level.RunUntil([] { return Popped() == 0; }, 120)) << "all back once the board is clear";
}
