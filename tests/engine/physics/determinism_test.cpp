// Two fresh worlds running the same scene give bit-identical physics state.
#include "PhysicsTestKit.h"

using namespace engine;
using namespace physics_test;

namespace {
// A chain, loose balls and crates on static boxes, pushed by impulses on some steps;
// returns the state hash after every 25 steps.
std::vector<std::uint64_t> RunScene() {
    TestWorld t;
    Time::SetFixedDeltaTime(0.02f);
    for (int i = 0; i < 10; ++i)
        t.Box("Static" + std::to_string(i), {float(i) * 1.5f - 7, float(i % 3) * 0.3f, 0}, {1.2f, 1, 2});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 6; ++i) {
        GameObject* g =
            t.Ball("Ball" + std::to_string(i), {float(i) - 3, 3 + 0.4f * float(i), 0.1f * float(i)}, 0.3f);
        bodies.push_back(g->GetComponent<Rigidbody>());
        GameObject* c = t.Box("Crate" + std::to_string(i), {float(i) - 2.5f, 5, 0}, {0.5f, 0.5f, 0.5f}, 2);
        if (i > 0) c->AddComponent<CharacterJoint>()->SetConnectedBody(bodies.back());
        bodies.push_back(c->GetComponent<Rigidbody>());
    }
    std::vector<std::uint64_t> hashes;
    for (int step = 0; step < 300; ++step) {
        if (step % 37 == 0)
            for (std::size_t k = 0; k < bodies.size(); k += 3)
                bodies[k]->AddForceAtPosition({2, 4, 0.5f}, bodies[k]->position() + Vec3(0.1f, 0, 0),
                                              ForceMode::Impulse);
        t.Steps(1);
        if (step % 25 == 24) hashes.push_back(t.physics.HashState(0));
    }
    return hashes;
}
}  // namespace

TEST(Determinism, TwoFreshWorldsGiveBitIdenticalState) {
    const auto first = RunScene();
    const auto second = RunScene();
    EXPECT_EQ(first, second);
    // The state moves: the hashes are not all one value.
    EXPECT_NE(first.front(), first.back());
}
