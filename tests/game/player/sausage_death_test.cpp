// Death: a kill ends the level in defeat half a second later (victory for a finish hazard),
// once only; a bot's death only removes the bot; a hazard kills a default sausage on
// contact, spares a small one unless told otherwise, and only pushes with ForceInsteadDeath.
#include "tests/game/player/SausageLevel.h"

#include "engine/anim/Animation.h"
#include "engine/physics/Rigidbody.h"
#include "src/mechanics/hazards/DeathObject.h"

using namespace sausage_test;

namespace {

// Waits on the game clock, which is what the half second after a kill and the hazard's fading are
// measured against here.
void RunGameSeconds(Level& level, float seconds) {
    float until = engine::Time::time() + seconds;
    level.RunUntil([&] { return engine::Time::time() >= until; }, 10000);
}

TEST(SausageDeath, AKillEndsTheLevelHalfASecondLaterAndOnlyOnce) {
    struct Case {
        const char* what;
        bool finish, bot;
        int defeats, victories, loseActions;
    } cases[] = {
        {"hazard", false, false, 1, 0, 1},
        {"finish hazard", true, false, 0, 1, 0},
        {"bot", false, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Level level;
        level.Begin();
        PlayerController& s = *level.Sausage();
        // Set after the level has begun and before the kill, so the kill must look at the flag
        // when it happens.
        if (c.bot) s.SetIsBot(true);
        int loses = 0;
        s.OnLoseAction.Subscribe([&] { ++loses; });
        s.KillPlayer({0, 0, 0}, nullptr, c.finish);
        EXPECT_TRUE(s.IsDead()) << c.what;
        EXPECT_FALSE(s.gameObject().activeSelf()) << c.what << ": the sausage vanishes";
        // The sausage is already inactive, yet its result is still due, so the delay must keep
        // running without an active sausage. Nothing may have arrived after 0.4 s, and 0.6 s is
        // past the half second.
        RunGameSeconds(level, 0.4f);
        EXPECT_EQ(level.defeats() + level.victories(), 0) << c.what << ": not before 0.5 s";
        RunGameSeconds(level, 0.2f);
        s.KillPlayer({0, 0, 0}, nullptr, c.finish);  // a second kill does nothing
        // Long enough for a second 0.5 s delay to run out, so a repeated kill that was accepted
        // would show up as an extra result.
        RunGameSeconds(level, 1.0f);
        EXPECT_EQ(level.defeats(), c.defeats) << c.what;
        EXPECT_EQ(level.victories(), c.victories) << c.what;
        EXPECT_EQ(loses, c.loseActions) << c.what;
        // Inactive objects have to be included in the search, because the kill has switched the
        // whole sausage off.
        auto* mouth = s.gameObject().GetComponentInChildren<engine::Animation>(true);
        ASSERT_NE(mouth, nullptr);
        bool sad = mouth->playingClip() == "MouthNearMiss" || mouth->playingClip() == "MouthSad";
        EXPECT_EQ(sad, c.defeats == 1) << c.what << ": " << mouth->playingClip();
        // Counted over both kills, so the repeated one must not vibrate either.
        EXPECT_EQ(std::count(level.feedback->haptics.begin(), level.feedback->haptics.end(), 2),
                  c.bot ? 0 : 1)
            << c.what << ": heavy impact";
    }
}

TEST(SausageDeath, AHazardKillsOnContactSparesSmallSausagesAndOnlyPushesWhenForceReplacesDeath) {
    struct Case {
        const char* what;
        bool small, killSmall, forceInsteadDeath;
        bool dies;
    } cases[] = {
        {"default sausage", false, false, false, true},
        {"small sausage", true, false, false, false},
        {"small sausage, hazard kills small ones", true, true, false, true},
        {"force instead of death", false, false, true, false},
    };
    for (const Case& c : cases) {
        // Created before the level so that it hears everything the level logs.
        testing_support::LogCapture log;
        Level level([&](engine::Json& doc) {
            SausageAt({-1.2f, 3.5f, 0})(doc);
            doc["objects"].push_back({{"name", "Saw"},
                                      {"tag", "Death"},
                                      {"transform", {{"position", {-1.2f, 1.5f, 0}}}},
                                      {"components",
                                       {{{"type", "DeathObject"},
                                         {"_killSmallSausage", c.killSmall},
                                         {"_playerCollisionForce", {0, 0, -0.5f}}},
                                        {{"type", "BoxCollider"}, {"size", {6, 0.4f, 1}}}}}});
        });
        // These values are shared by all tests in the process, so each case sets its own and the
        // last line of the test puts false back.
        Configs::Remote.Get().Data.ForceInsteadDeath = c.forceInsteadDeath;
        level.Begin();
        PlayerController& s = *level.Sausage();
        // The two flags keep the body from being lifted and the camera from changing, so the small
        // sausage still falls from where it was.
        if (c.small) s.ApplySize(SizeType::Reduce, true, true);
        // The push may last only a few frames, so the highest upward speed of any part is gathered
        // on each check of the condition. Reading it once at the end could miss it.
        float topSpeed = 0;
        level.RunUntil(
            [&] {
                for (auto* rb : s.Rigidbodies()) topSpeed = std::max(topSpeed, rb->velocity().y);
                return s.IsDead();
            },
            90);
        // Expected in every case, also where the sausage lives: it proves that the hazard was
        // touched, so survival cannot come from missing it.
        EXPECT_TRUE(log.Has("Log: try kill sasuagesgege")) << c.what;
        EXPECT_EQ(s.IsDead(), c.dies) << c.what;
        // Longer than the half second between a kill and the defeat, so a defeat that is coming
        // has arrived.
        RunGameSeconds(level, 0.7f);
        EXPECT_EQ(level.defeats(), c.dies ? 1 : 0) << c.what;
        // The push looks from the part towards the saw below: (0, 0, -0.5) sends the part up.
        EXPECT_EQ(topSpeed > 1.5f, c.forceInsteadDeath) << c.what << ": " << topSpeed;
    }
    Configs::Remote.Get().Data.ForceInsteadDeath = false;  // the shared remote values, as shipped
}

}  // namespace

namespace {

TEST(SausageDeath, ADeactivatedHazardIsHarmlessFallsAndShrinksAway) {
    Level level([&](engine::Json& doc) {
        SausageAt({-1.2f, 3.5f, 0})(doc);
        doc["objects"].push_back(
            {{"name", "Saw"},
             {"tag", "Death"},
             {"transform", {{"position", {-1.2f, 1.5f, 0}}}},
             {"components", {{{"type", "DeathObject"}}, {{"type", "BoxCollider"}, {"size", {6, 0.4f, 1}}}}}});
    });
    level.Begin();
    auto* saw = engine::GameObject::Find("Saw")->GetComponent<DeathObject>();
    int deactivated = 0;
    saw->OnDeactivated.AddListener([&] { ++deactivated; });
    // Called twice on purpose: the second call must neither raise the event again nor start the
    // sequence over.
    saw->Deactivate();
    saw->Deactivate();
    EXPECT_EQ(deactivated, 1);
    EXPECT_NE(saw->GetComponent<engine::Rigidbody>(), nullptr) << "it falls";
    // The waits add up to 1.9, 2.25 and 2.75 s after the deactivation. They fall before the
    // shrinking starts at 2 s, in the middle of it, and after its end at 2.5 s.
    RunGameSeconds(level, 1.9f);
    EXPECT_FALSE(level.Sausage()->IsDead()) << "the sausage landed on it and lives";
    ASSERT_NE(engine::GameObject::Find("Saw"), nullptr);
    EXPECT_FLOAT_EQ(engine::GameObject::Find("Saw")->transform().localScale().x, 1.0f) << "2 s as it is";
    RunGameSeconds(level, 0.35f);
    // Found again by name each time instead of through the saw pointer, which is no longer valid
    // once the hazard has been removed.
    ASSERT_NE(engine::GameObject::Find("Saw"), nullptr);
    EXPECT_LT(engine::GameObject::Find("Saw")->transform().localScale().x, 1.0f) << "then shrinking";
    RunGameSeconds(level, 0.5f);
    EXPECT_EQ(engine::GameObject::Find("Saw"), nullptr) << "gone 0.5 s later";
}

}  // namespace
