// Carving obstacles: holes appear within a couple of frames and go with the obstacle;
// resting versus moving; boxes turned about the vertical axis.
#include <gtest/gtest.h>

#include "NavTestWorld.h"

using namespace engine;
using navtest::NavTestWorld;

namespace {

class NavObstacleTest : public NavTestWorld {
protected:
    void SetUp() override {
        Floor();
        BuildSurface();
        ASSERT_EQ(AcrossTheFloor().corners.size(), 2u) << "an open floor is crossed in a straight line";
    }
    static bool Straight(const NavMeshPath& p) {
        return p.status == NavMeshPathStatus::PathComplete && p.corners.size() == 2;
    }
    /// The path keeps an agent's radius from a 2 x 2 m footprint around `c`.
    static bool Avoids(const NavMeshPath& p, const Vec3& c) {
        return p.status == NavMeshPathStatus::PathComplete && p.corners.size() > 2 &&
               Clearance(p, c, 1, 1) > NavMesh::GetSettingsByIndex(0).agentRadius - kTolerance;
    }
};

class NavObstacleShapeTest : public NavObstacleTest,
                             public ::testing::WithParamInterface<NavMeshObstacleShape> {};

TEST_P(NavObstacleShapeTest, CarvesAHoleWithinTwoFramesAndRemovingItRestoresTheStraightPath) {
    NavMeshObstacle* o = Obstacle({0, 1, 0}, GetParam());
    Frames(2);
    EXPECT_TRUE(Avoids(AcrossTheFloor(), {0, 0, 0}));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 0.2f, NavMesh::AllAreas))
        << "the hole is under the obstacle";

    Object::Destroy(o);
    Frames(2);
    EXPECT_TRUE(Straight(AcrossTheFloor()));
}

INSTANTIATE_TEST_SUITE_P(Shapes, NavObstacleShapeTest,
                         ::testing::Values(NavMeshObstacleShape::Capsule, NavMeshObstacleShape::Box),
                         [](const auto& info) {
                             return info.param == NavMeshObstacleShape::Box ? "Box" : "Capsule";
                         });

TEST_F(NavObstacleTest, CarvesOnlyWhileCarvingIsOnAndOnlyNearTheFloor) {
    NavMeshObstacle* o = Obstacle({0, 1, 0}, NavMeshObstacleShape::Box);
    o->SetCarving(false);
    Frames(3);
    EXPECT_TRUE(Straight(AcrossTheFloor()));
    o->SetCarving(true);
    Frames(2);
    EXPECT_TRUE(Avoids(AcrossTheFloor(), {0, 0, 0}));

    // Lifted so that an agent fits underneath (its bottom 2.5 m up): no hole.
    o->transform().SetPosition({0, 3.5f, 0});
    Frames(40);
    EXPECT_TRUE(Straight(AcrossTheFloor()));
    // Lowered until an agent would bump its head (bottom 1.5 m up): a hole again.
    o->transform().SetPosition({0, 2.5f, 0});
    Frames(40);
    EXPECT_TRUE(Avoids(AcrossTheFloor(), {0, 0, 0}));
}

TEST_F(NavObstacleTest, AStationaryOnlyObstacleStopsCarvingWhileMovingAndCarvesWhereItRests) {
    NavMeshObstacle* o = Obstacle({0, 1, -3}, NavMeshObstacleShape::Box);
    Frames(2);
    ASSERT_TRUE(Straight(AcrossTheFloor())) << "it starts off the line";

    // Slide onto the line in 0.05 m steps: each under the move threshold, together well over it.
    for (int i = 1; i <= 60; ++i) {
        o->transform().SetPosition({0, 1, -3 + 0.05f * float(i)});
        Frames(1);
        ASSERT_TRUE(Straight(AcrossTheFloor())) << "no hole while moving, frame " << i;
    }
    Frames(10);  // resting 1/6 s: not yet long enough
    EXPECT_TRUE(Straight(AcrossTheFloor()));
    Frames(30);  // past half a second at rest
    EXPECT_TRUE(Avoids(AcrossTheFloor(), {0, 0, 0}));
}

TEST_F(NavObstacleTest, AMovingCarverTakesItsHoleAlong) {
    NavMeshObstacle* o = Obstacle({-3, 1, 0}, NavMeshObstacleShape::Capsule);
    o->SetCarveOnlyStationary(false);
    for (float x : {-3.0f, 0.0f, 3.0f}) {
        SCOPED_TRACE(x);
        o->transform().SetPosition({x, 1, 0});
        Frames(2);
        NavMeshPath path = AcrossTheFloor();
        EXPECT_TRUE(Avoids(path, {x, 0, 0}));
        for (float other : {-3.0f, 0.0f, 3.0f})
            if (other != x)
                EXPECT_TRUE(NavMesh::SamplePosition({other, 0, 0}, 0.2f, NavMesh::AllAreas))
                    << "old hole " << other;
    }
}

TEST_F(NavObstacleTest, ATurnedBoxCarvesAlongItsTurnedLength) {
    // An 8 x 0.5 m board turned 45 degrees about y: its long axis is the world's
    // (cos 45, 0, -sin 45), the diagonal from (-2.8, 2.8) to (2.8, -2.8).
    NavMeshObstacle* o = Obstacle({0, 1, 0}, NavMeshObstacleShape::Box);
    o->SetSize({8, 2, 0.5f});
    o->transform().SetEulerAngles({0, 45, 0});
    Frames(2);
    ASSERT_NEAR(o->WorldShape().yaw, glm::radians(45.0f), 1e-4f);
    const Vec3 along = o->transform().right();
    EXPECT_FALSE(NavMesh::SamplePosition(along * 3.0f, 0.2f, NavMesh::AllAreas)) << "cut along the board";
    EXPECT_TRUE(NavMesh::SamplePosition(glm::cross(along, math::Up) * 3.0f, 0.2f, NavMesh::AllAreas))
        << "not across it";
    NavMeshPath path = AcrossTheFloor();
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_GT(path.corners.size(), 2u);
}

TEST_F(NavObstacleTest, ObstaclesCarveIntoASurfaceBuiltAfterThem) {
    Obstacle({0, 1, 0}, NavMeshObstacleShape::Capsule);
    Frames(1);
    BuildSurface();  // a second surface over the same floor, built with the obstacle in place
    FindObjectOfType<NavMeshSurface>()->SetEnabled(false);  // leave only the new one
    EXPECT_TRUE(Avoids(AcrossTheFloor(), {0, 0, 0})) << "at once, without waiting for a frame";
}

}  // namespace
