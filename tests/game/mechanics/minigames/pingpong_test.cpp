// Ping-pong: the spawner lets parachuting loads down along its line (never two in a row
// close together), faster as the game goes on; a load below the landing height is cut loose
// and cleared away. A paddle bats a sausage part back off its face, once per pause.
#include "tests/game/player/SausageLevel.h"

#include <cmath>

#include "engine/core/Time.h"
#include "src/mechanics/minigames/PingPongGame.h"
#include "src/mechanics/minigames/PingPongParachute.h"
#include "src/mechanics/minigames/PongObject.h"

using namespace sausage_test;

namespace {

engine::Json Spawner(engine::Json fields) {
    engine::Json c = {{"type", "PingPongGame"}, {"_width", 5}, {"_minY", -8},
                      {"_spawnObjects", {"templates/ParachuteCrate.json", "templates/ParachuteBall.json"}}};
    // update() overwrites keys that are already there, so a test can replace the defaults above as
    // well as add fields.
    c.update(fields);
    return {{"name", "Spawner"}, {"transform", {{"position", {0, 14, 0}}}}, {"components", {c}}};
}

PingPongGame& Game() { return *engine::GameObject::Find("Spawner")->GetComponent<PingPongGame>(); }

}  // namespace

TEST(PingPong, LoadsComeDownApartAlongTheLineFasterAsTheGameGoesOn) {
    Level level([](engine::Json& doc) {
        // The sausage is parked off to the side, away from the spawner at x = 0.
        SausageAt({-6, 0.5f, 0})(doc);
        doc["objects"].push_back(Spawner({{"_minSpeed", 2}, {"_maxSpeed", 8}, {"_accelerationTime", 4},
                                          {"_minSpawnInterval", 0.3}, {"_maxSpawnInterval", 0.1}}));
    });
    level.Begin();
    // Read after Begin, so a load let down at the start is the baseline and is not counted as a
    // spawn.
    float last = Game().PreviousPosition();
    int spawns = 0;
    // At 60 frames a second this is five unscaled seconds, one more than _accelerationTime, so the
    // ramp has ended by the checks below.
    for (int f = 0; f < 300; ++f) {
        level.Frame();
        float now = Game().PreviousPosition();
        // A spawn shows only as a changed position. That works because neighbours in the sequence
        // must lie at least MIN_SPAWN_GAP apart, so a new load never repeats the last position.
        if (now != last) {
            ++spawns;
            EXPECT_GE(std::fabs(now - last), PingPongGame::MIN_SPAWN_GAP) << "spawn " << spawns;
            last = now;
        }
        for (PingPongParachute* p : engine::FindObjectsOfType<PingPongParachute>()) {
            float x = p->transform().position().x;
            EXPECT_GE(x, Game().LeftPosition().x - 1e-3f);
            EXPECT_LE(x, Game().RightPosition().x + 1e-3f);
        }
    }
    EXPECT_GT(spawns, 15);
    EXPECT_FLOAT_EQ(Game().Progress(), 1) << "four unscaled seconds have passed";
    // CurrentSpeed is a distance per physics step; dividing by the step's length gives units per
    // second, to compare with _maxSpeed.
    EXPECT_NEAR(Game().CurrentSpeed() / engine::Time::fixedDeltaTime(), 8, 1e-3f) << "the speed reached its top";
    EXPECT_NEAR(Game().CurrentSpawnInterval(), 0.1f, 1e-5f);
}

TEST(PingPong, ALoadBelowTheLandingHeightFallsFreelyAndIsClearedAway) {
    Level level([](engine::Json& doc) {
        SausageAt({-6, 0.5f, 0})(doc);
        // Equal speed limits keep the descent at 10 however far the game has progressed, and the
        // 100-second interval leaves the first load alone in the level for the whole test.
        doc["objects"].push_back(Spawner({{"_minSpeed", 10}, {"_maxSpeed", 10}, {"_minSpawnInterval", 100},
                                          {"_maxSpawnInterval", 100}}));
    });
    level.Begin();
    auto loads = engine::FindObjectsOfType<PingPongParachute>();
    ASSERT_EQ(loads.size(), 1u);
    // A Ref turns false once its object is destroyed, which is what the last wait looks for; the
    // raw pointer from the list could not tell. The body is a raw pointer, so it is used only
    // while the load still exists.
    engine::Ref<PingPongParachute> load(loads[0]);
    auto* body = load->gameObject().GetComponentInChildren<engine::Rigidbody>();
    EXPECT_TRUE(body->isKinematic()) << "let down by the spawner";
    ASSERT_TRUE(level.RunUntil([&] { return load->OnGround(); }, 240));
    EXPECT_LT(load->transform().position().y, Game().BottomPosition());
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->useGravity());
    level.Frames(2);
    // Checked before the wait for the object's end, so leaving the list is tested apart from being
    // destroyed.
    EXPECT_EQ(Game().FallingCount(), 0) << "out of the spawner's list";
    ASSERT_TRUE(level.RunUntil([&] { return !load; }, 180)) << "the whole object goes";
}

TEST(PingPong, APaddleBatsTheSausageBackOffItsFaceOncePerPause) {
    Level level([](engine::Json& doc) {
        doc["objects"].push_back(Instance("Paddle", "Paddle", {-1.2f, 0, 0}));
        SausageAt({-1.2f, 3.0f, 0})(doc);
    });
    int pongs = 0;
    level.Begin();
    auto* paddle = engine::GameObject::Find("Paddle")->GetComponent<PongObject>();
    paddle->OnPong.AddListener([&] { ++pongs; });
    PlayerController& s = *level.Sausage();
    ASSERT_TRUE(level.RunUntil([&] { return pongs > 0; }, 120)) << "it lands on the paddle";
    // The wait ends as soon as the count is above zero, so a count of one means that parts landing
    // together raised a single event.
    EXPECT_EQ(pongs, 1) << "the other parts landing in the same pause do not bat again";
    level.PhysicsSteps(2);
    EXPECT_GT(Momentum(s).y, 0) << "sent back up";
    // Taken once the sausage is already on its way up, so the 1.5 units below are climbed after
    // the bat.
    float low = s.Position().y;
    level.Frames(15);
    EXPECT_GT(s.Position().y, low + 1.5f);
}
