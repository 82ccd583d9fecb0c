// The fan pushes hardest at its blades (the box's back face) and least at the far end, lifts
// any loose body in its box, forgets a body destroyed inside it, and a flat box does not
// divide by zero.
#include "tests/game/player/SausageLevel.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "src/mechanics/launchers/Fan.h"

using namespace sausage_test;

// Runs in a bare world without a level, and no frame is stepped, so the answers come straight from
// the transform and the box as they are set.
TEST(Fan, PushFallsOffFromTheBackFaceToTheFrontFace) {
    engine::World world;
    engine::Physics::Attach(world);
    engine::GameObject* g = world.CreateObject("Fan");
    // Away from the origin, so a face point returned in local instead of world space would fail
    // the checks.
    g->transform().SetPosition({2, 1, 0});
    auto* box = g->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    // Centre 5 and depth 10 put the box between local z 0 and 10, so the back face lies at the
    // fan's own position.
    box->SetCenter({0, 0, 5});
    box->SetSize({2, 2, 10});
    Fan* fan = g->AddComponent<Fan>();  // defaults: 3 at the front, 10 at the back
    EXPECT_NEAR(glm::length(fan->RightPoint() - Vec3(2, 1, 0)), 0, 1e-4f);
    EXPECT_NEAR(glm::length(fan->LeftPoint() - Vec3(2, 1, 10)), 0, 1e-4f);
    EXPECT_NEAR(fan->MaxDist(), 10, 1e-4f);
    EXPECT_NEAR(fan->StrengthAt(fan->RightPoint()), 10, 1e-4f);
    EXPECT_NEAR(fan->StrengthAt(fan->LeftPoint()), 3, 1e-4f);
    // Halfway along the box half of the range is lost: 10 - (10 - 3) * 5 / 10 = 6.5.
    EXPECT_NEAR(fan->StrengthAt({2, 1, 5}), 6.5f, 1e-4f);
    // Without a lower limit the same line would give 10 - 7 * 3 = -11 here, which would pull
    // instead of push.
    EXPECT_NEAR(fan->StrengthAt({2, 1, 30}), 3, 1e-4f) << "never below the minimum";

    // Both faces now coincide at z 5, so the distance between them, the divisor of the falloff, is
    // zero.
    box->SetSize({2, 2, 0});
    float flat = fan->StrengthAt({2, 1, 0});
    EXPECT_TRUE(std::isfinite(flat));
    EXPECT_NEAR(flat, 10, 1e-4f) << "a flat box holds everything at the blades";
}

TEST(Fan, LiftsALooseBodyAndForgetsOneDestroyedInside) {
    Level level([](engine::Json& doc) {
        doc["objects"].push_back(Instance("Fan", "Fan", {5.5f, 0, 0}));
        // The boxes are 0.6 high and start 1.5 apart, so they do not touch at first.
        for (auto [name, y] : {std::pair{"Crate", 2.0f}, std::pair{"Doomed", 3.5f}})
            doc["objects"].push_back({{"name", name},
                                      {"transform", {{"position", {5.5f, y, 0}}}},
                                      {"components",
                                       {{{"type", "Rigidbody"}, {"mass", 0.1f}},
                                        {{"type", "BoxCollider"}, {"size", {0.6f, 0.6f, 0.6f}}}}}});
    });
    level.Begin();
    auto* fan = engine::GameObject::Find("Fan")->GetComponent<Fan>();
    engine::GameObject* crate = engine::GameObject::Find("Crate");
    engine::GameObject* doomed = engine::GameObject::Find("Doomed");
    float start = crate->transform().position().y;
    level.Frames(3);
    // Both bodies must be registered first, or the later count of one would not show that anything
    // was forgotten.
    ASSERT_EQ(fan->Bodies().size(), 2u);
    engine::Object::Destroy(doomed);
    level.Frames(30);
    // This also needs the crate to be still inside the box after its climb.
    EXPECT_EQ(fan->Bodies().size(), 1u) << "the destroyed body is forgotten";
    EXPECT_GT(crate->transform().position().y, start + 1) << "the air lifts it";
    EXPECT_FALSE(level.Sausage()->IsDead());
}
