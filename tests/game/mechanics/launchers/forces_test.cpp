// ApplyForce holds its containers' bodies still until Apply lets them fly apart; RandomForce
// gives each body one shove, scaled per axis, the same on every run with the same seed.
#include "tests/game/player/SausageLevel.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "src/mechanics/launchers/ApplyForce.h"
#include "src/mechanics/launchers/RandomForce.h"

using namespace sausage_test;

namespace {

// Gravity is off, so any speed a test reads on a crate comes from the shove and not from falling.
// The name doubles as the id, so a component's JSON list and GameObject::Find can both use it.
engine::Json Crate(const std::string& name, Vec3 at) {
    return {{"name", name},
            {"id", name},
            {"transform", {{"position", {at.x, at.y, at.z}}}},
            {"components",
             {{{"type", "Rigidbody"}, {"mass", 0.2f}, {"useGravity", false}},
              {{"type", "BoxCollider"}, {"size", {0.5f, 0.5f, 0.5f}}}}}};
}

}  // namespace

TEST(Forces, ApplyForceHoldsItsBodiesUntilApplyScattersThem) {
    Level level([](engine::Json& doc) {
        // Only the parent is named in Containers, so the bodies have to be found among its
        // children. The crates are 0.5 wide and 2 apart, so they do not touch.
        engine::Json pile = {{"name", "Pile"}, {"id", "pile"}, {"children", {Crate("A", {4, 3, 0}), Crate("B", {6, 3, 0})}}};
        doc["objects"].push_back(pile);
        doc["objects"].push_back({{"name", "Burst"}, {"components", {{{"type", "ApplyForce"}, {"_force", 50}, {"Containers", {"pile"}}}}}});
    });
    level.Begin();
    auto* burst = engine::GameObject::Find("Burst")->GetComponent<ApplyForce>();
    ASSERT_EQ(burst->Bodies().size(), 2u);
    for (auto& rb : burst->Bodies()) EXPECT_TRUE(rb->isKinematic());
    burst->Apply();
    level.PhysicsSteps(2);
    for (auto& rb : burst->Bodies()) {
        EXPECT_FALSE(rb->isKinematic());
        // As a force over one step, 50 / 0.2 kg is 250 units/s², so any step longer than 0.004 s
        // passes 1 unit/s.
        EXPECT_GT(glm::length(rb->velocity()), 1) << "a shove of 50 on 0.2 kg for a step";
    }
    // Normalizing leaves only the directions to compare: two equal ones would differ by 0,
    // whatever their speeds.
    EXPECT_GT(glm::length(glm::normalize(burst->Bodies()[0]->velocity()) - glm::normalize(burst->Bodies()[1]->velocity())), 0.01f)
        << "each body its own direction";
}

TEST(Forces, RandomForceShovesEachBodyOnceWithinItsAxes) {
    // Each run builds its own level and hands back copies of the velocities, so the second run
    // starts with nothing left over from the first.
    auto run = [] {
        Level level([](engine::Json& doc) {
            // High above everything, so nothing but the shove moves them.
            doc["objects"].push_back(Crate("A", {-20, 30, 0}));
            doc["objects"].push_back(Crate("B", {20, 30, 0}));
            doc["objects"].push_back({{"name", "Shove"},
                                      {"components", {{{"type", "RandomForce"}, {"axis", {1, 1, 0}}, {"minForce", 40},
                                                       {"maxForce", 60}, {"rigidbodies", {"A", "B"}}}}}});
        });
        // Seeded after the level is built and before Begin, so draws made while loading cannot
        // shift the ones made from Begin on.
        engine::Random::InitState(7);
        level.Begin();
        level.PhysicsSteps(3);
        std::vector<Vec3> v;
        for (const char* n : {"A", "B"}) v.push_back(engine::GameObject::Find(n)->GetComponent<engine::Rigidbody>()->velocity());
        // With gravity off, a shove given again each step would keep changing the speed over these
        // five steps.
        level.PhysicsSteps(5);
        EXPECT_NEAR(glm::length(engine::GameObject::Find("A")->GetComponent<engine::Rigidbody>()->velocity()),
                    glm::length(v[0]), 1e-3f) << "one shove, not a steady push";
        return v;
    };
    std::vector<Vec3> first = run(), second = run();
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].z, 0) << "no shove along a zeroed axis";
        EXPECT_GT(glm::length(first[i]), 0);
        // Exact equality is meant: the same draws through the same arithmetic give the same
        // floats.
        EXPECT_EQ(first[i], second[i]) << "same seed, same shove";
    }
}
