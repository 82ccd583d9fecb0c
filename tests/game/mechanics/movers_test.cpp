// Movers through a level scene: RotateObject turns by the asked angle in |angle| / speed
// seconds and ignores a call during a turn; the spinning platform turns at its rate,
// carries a sausage lying on it, and two runs of the same level end in the same state.
#include "tests/game/player/SausageLevel.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "src/mechanics/movers/RotateObject.h"
#include "src/mechanics/movers/RotationObject.h"

using namespace sausage_test;

namespace {

float ZAngle(const engine::Transform& t) {
    engine::Quat q = t.localRotation();
    return glm::degrees(2 * std::atan2(q.z, q.w));
}

engine::Json Door() {
    return {{"name", "Door"}, {"transform", {{"position", {5, 3, 0}}}}, {"components", {{{"type", "RotateObject"}}}}};
}

}  // namespace

TEST(Movers, RotateTurnsByTheAngleInItsTimeAndIgnoresACallDuringTheTurn) {
    Level level([](engine::Json& doc) { doc["objects"].push_back(Door()); });
    level.Begin();
    engine::Time::SetTimeScale(1);
    auto* door = engine::GameObject::Find("Door")->GetComponent<RotateObject>();
    door->Rotate(-90);
    level.Frames(30);  // half a second at 90° a second
    EXPECT_TRUE(door->Animating());
    door->Rotate(90);  // ignored
    level.Frames(31);
    EXPECT_FALSE(door->Animating());
    EXPECT_NEAR(ZAngle(door->transform()), -90, 0.01f);
}

TEST(Movers, TheSpinningPlatformTurnsAtItsRateAndCarriesWhatLiesOnIt) {
    Level level([](engine::Json& doc) {
        SausageAt({-1.2f, 5.6f, 0})(doc);
        doc["objects"].push_back(Instance("SpinningPlatform", "Spinner", {-1.2f, 5, 0},
                                          {{"", {{"components", {{"RotationObject", {{"anglePerS", 0}}}}}}}}));
    });
    level.Begin();
    engine::Time::SetTimeScale(1);
    PlayerController& s = *level.Sausage();
    level.Frames(30);  // the sausage settles on the still bar
    float restY = s.Position().y;
    EXPECT_GT(restY, 5) << "held up by the bar";
    auto* spin = engine::GameObject::Find("Spinner")->GetComponent<RotationObject>();
    spin->anglePerS = 45;
    float before = ZAngle(spin->transform());
    level.Frames(60);
    EXPECT_NEAR(ZAngle(spin->transform()) - before, 45, 0.5f);
    // The bar tilts by 45° and the sausage slides or is lifted with it: it no longer rests
    // where it lay.
    EXPECT_GT(glm::length(s.Position() - Vec3(s.Position().x, restY, 0)) + std::abs(Momentum(s).x), 0.05f);
}

TEST(Movers, TwoRunsOfALevelWithMoversEndInTheSameState) {
    auto run = [] {
        Level level([](engine::Json& doc) {
            SausageAt({-1.2f, 5.6f, 0})(doc);
            doc["objects"].push_back(Instance("SpinningPlatform", "Spinner", {-1.2f, 5, 0}));
            doc["objects"].push_back(Door());
            doc["objects"].push_back(Instance("Button", "Button", {3, 0, 0}));
        });
        level.Begin();
        engine::GameObject::Find("Door")->GetComponent<RotateObject>()->Rotate(135);
        level.Frames(240);
        std::uint64_t hash = engine::PhysicsWorld::Of(level.world).HashState(1);
        engine::Quat door = engine::GameObject::Find("Door")->transform().localRotation();
        return std::make_pair(hash, glm::degrees(2 * std::acos(std::abs(door.w))));
    };
    auto first = run();
    auto second = run();
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
}
