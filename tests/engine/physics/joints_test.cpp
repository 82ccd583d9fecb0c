// Joints: a six-part chain of capsules stays together through a fall onto a box; joints
// made and destroyed at run time, to the world and between bodies of the same frame.
#include "PhysicsTestKit.h"

using namespace engine;
using namespace physics_test;

namespace {
constexpr int kParts = 6;
constexpr float kLength = 0.6f;  // each capsule, end to end, along x

// Parts along +x from `start`, each joined to the one before at their shared end.
std::vector<GameObject*> MakeChain(TestWorld& t, Vec3 start) {
    std::vector<GameObject*> parts;
    for (int i = 0; i < kParts; ++i) {
        GameObject* g = t.world.CreateObject("Part" + std::to_string(i));
        g->transform().SetPosition(start + Vec3(kLength * float(i), 0, 0));
        auto* cap = g->AddComponent<CapsuleCollider>();
        cap->SetDirection(0);
        cap->SetRadius(0.15f);
        cap->SetHeight(kLength);
        g->AddComponent<Rigidbody>()->SetMass(0.2f);
        if (i > 0) {
            auto* j = g->AddComponent<CharacterJoint>();
            j->SetConnectedBody(parts.back()->GetComponent<Rigidbody>());
            j->SetAnchor({-kLength / 2, 0, 0});
            j->SetSwing1Limit({30, 0, 0});
            j->SetSwing2Limit({30, 0, 0});
        }
        parts.push_back(g);
    }
    return parts;
}

float LargestGap(const std::vector<GameObject*>& parts) {
    float worst = 0;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const float d = glm::length(parts[i]->transform().position() - parts[i - 1]->transform().position());
        worst = std::max(worst, std::abs(d - kLength));
    }
    return worst;
}
}  // namespace

TEST(Joints, ASixPartChainStaysTogetherAfterFallingOnABox) {
    TestWorld t;
    t.Box("Box", {1.5f, 0, 0}, {6, 1, 2});
    auto parts = MakeChain(t, {0, 4, 0});
    float worst = 0;
    for (int i = 0; i < 200; ++i) {
        t.Steps(1);
        worst = std::max(worst, LargestGap(parts));
    }
    EXPECT_LT(worst, 0.05f);
    for (GameObject* p : parts) {
        EXPECT_NEAR(p->transform().position().y, 0.5f + 0.15f, 0.05f) << p->name;
        EXPECT_LT(std::abs(p->transform().position().z), 0.9f) << p->name;  // still on the box
    }
    EXPECT_EQ(parts[1]->GetComponent<CharacterJoint>()->connectedAnchor(), Vec3(kLength / 2, 0, 0));
}

TEST(Joints, AddedAndDestroyedAtRunTime) {
    TestWorld t;
    auto parts = MakeChain(t, {0, 0, 0});
    // Hang the first part from the world where it is.
    auto* pin = parts[0]->AddComponent<CharacterJoint>();
    pin->SetAnchor({-kLength / 2, 0, 0});
    t.Steps(150);
    EXPECT_LT(LargestGap(parts), 0.05f);
    EXPECT_NEAR(
        glm::length(parts[0]->transform().TransformPoint({-kLength / 2, 0, 0}) - Vec3(-kLength / 2, 0, 0)),
        0.0f, 0.02f);
    // Hanging down, as far as the 30° swing limits of each joint let it bend.
    EXPECT_LT(parts[5]->transform().position().y, -1.5f);

    Object::Destroy(parts[3]->GetComponent<CharacterJoint>());
    t.Steps(50);
    EXPECT_LT(parts[3]->transform().position().y, -6.0f);  // parts 3..5 fell away
    EXPECT_GT(parts[2]->transform().position().y, -2.0f);
    EXPECT_LT(LargestGap({parts[0], parts[1], parts[2]}), 0.05f);
    EXPECT_LT(LargestGap({parts[3], parts[4], parts[5]}), 0.05f);
}

TEST(Joints, FixedJointBetweenBodiesOfTheSameFrameHoldsTheirPose) {
    TestWorld t;
    GameObject* a = t.Box("A", {0, 5, 0}, {1, 1, 1}, 1);
    GameObject* b = t.Ball("B", {1.5f, 6, 0}, 0.3f, 3);
    b->AddComponent<FixedJoint>()->SetConnectedBody(a->GetComponent<Rigidbody>());
    a->GetComponent<Rigidbody>()->SetAngularVelocity({0, 0, 3});
    const Vec3 offset = a->transform().InverseTransformPoint(b->transform().position());
    t.Steps(40);
    EXPECT_NE(a->transform().rotation(), Quat(1, 0, 0, 0));
    EXPECT_LT(glm::length(a->transform().InverseTransformPoint(b->transform().position()) - offset), 0.02f);
}
