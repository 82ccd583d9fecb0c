// Walkers on the level's navigation surface: the service builds the surface on request,
// removes it at the level's end and builds it again next time; a walker reaches a point
// (one just off the surface at the nearest surface point), turns on the spot before walking
// when it faces away, and gives up when no start around it lies on the surface.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/nav/NavBoxSource.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "src/app/GameApp.h"
#include "src/bots/nav/NavigationService.h"
#include "src/bots/nav/WalkingBot.h"
#include "src/core/Services.h"
#include "src/core/ServicesEvents.h"

using engine::Vec3;

namespace {

class Walkers : public ::testing::Test {
protected:
    Walkers() {
        RegisterAllComponents();
        scene = world.CreateScene("walk");
        world.SetActiveScene(scene);
        service = world.CreateObject("Services", scene)->AddComponent<NavigationService>();
        // A floor 20 long (x) and 4 deep (z) whose top is at y = 0.
        engine::GameObject* floor = world.CreateObject("Floor", scene);
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::NavBoxSource>()->SetSize({20, 1, 4});
    }
    WalkingBot* Walker(Vec3 at, Vec3 facing = {1, 0, 0}) {
        engine::GameObject* g = world.CreateObject("Walker", scene);
        g->transform().SetPosition(at);
        g->transform().SetRotation(engine::math::LookRotation(facing));
        auto* w = g->AddComponent<WalkingBot>();
        w->Settings()._updateInFixedStep = false;
        return w;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0 / 60);
    }
    engine::World world;
    engine::Scene* scene = nullptr;
    NavigationService* service = nullptr;
};

}  // namespace

TEST_F(Walkers, TheSurfaceIsBuiltOnRequestRemovedAtTheLevelsEndAndBuiltAgain) {
    int baked = 0;
    auto token = Services::Navigation()->OnBaked().Subscribe([&] { ++baked; });
    EXPECT_EQ(engine::GameObject::Find(NavigationService::SURFACE_OBJECT_NAME), nullptr);
    for (int level = 0; level < 2; ++level) {
        Services::Navigation()->Bake();
        EXPECT_EQ(baked, level + 1);
        ASSERT_NE(service->Surface(), nullptr);
        EXPECT_TRUE(service->Surface()->hasData());
        EXPECT_EQ(service->Surface()->gameObject().name, NavigationService::SURFACE_OBJECT_NAME);
        EXPECT_TRUE(engine::NavMesh::SamplePosition({3, 1, 0}, 2, engine::NavMesh::AllAreas).has_value());
        ServicesEvents::DeInit();
        Frames(1);
        EXPECT_EQ(service->Surface(), nullptr);
        EXPECT_FALSE(engine::NavMesh::SamplePosition({3, 1, 0}, 2, engine::NavMesh::AllAreas).has_value())
            << "no surface left behind the level";
    }
    Services::Navigation()->OnBaked().Unsubscribe(token);
}

TEST_F(Walkers, AWalkerReachesAPointJustOffTheSurfaceAtItsNearestPoint) {
    service->Bake();
    WalkingBot* w = Walker({-6, 0, 0});
    int arrived = 0;
    w->OnGotPosition.Subscribe([&] { ++arrived; });
    Frames(1);
    // 0.6 beyond the walkable edge (the surface ends an agent radius inside the floor's side).
    const Vec3 target(5, 0, 2.1f);
    ASSERT_LT(2.1f - 1.5f, w->Offset() * 1.5f);
    ASSERT_TRUE(w->GoTo(target));
    for (int i = 0; i < 600 && !arrived; ++i) Frames(1);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(w->IsMoving);
    const Vec3 at = w->transform().position();
    // It stops once the rest of its way (looked up from just ahead) is under the stop distance.
    EXPECT_NEAR(at.x, 5, w->Offset() + w->Settings()._stopDistance + 0.1f);
    EXPECT_LT(at.z, 1.6f) << "it stays on the surface";
}

TEST_F(Walkers, AWalkerFacingAwayTurnsOnTheSpotBeforeWalking) {
    service->Bake();
    WalkingBot* w = Walker({-4, 0, 0}, {-1, 0, 0});
    Frames(1);
    ASSERT_TRUE(w->GoTo(Vec3(6, 0, 0)));
    const Vec3 start = w->transform().position();
    Frames(3);
    EXPECT_NEAR(glm::distance(w->transform().position(), start), 0, 1e-4f) << "facing away: turning only";
    EXPECT_GT(w->transform().forward().x, -0.999f) << "it has begun to turn";
    Frames(150);
    EXPECT_GT(w->transform().forward().x, 0.9f) << "round to the path";
    EXPECT_GT(w->transform().position().x, start.x + 1) << "then it walks";
}

TEST_F(Walkers, AWalkerWithNoStartOnTheSurfaceAroundItGivesUp) {
    service->Bake();
    // Far above the floor: none of the three starts (ahead, right, behind) samples the surface.
    WalkingBot* w = Walker({0, 8, 0});
    Frames(1);
    EXPECT_FALSE(w->GoTo(Vec3(6, 0, 0)));
    EXPECT_FALSE(w->IsMoving);
    // Beside the floor (its walkable edge is at z = 1.5), aiming across the edge: the start
    // ahead is too far off the surface, the one to its right is on it.
    w->transform().SetPosition({0, 0, 2.45f});
    ASSERT_TRUE(w->GoTo(Vec3(0, 0, 2.5f)));
    ASSERT_FALSE(w->Points().empty());
    EXPECT_GT(w->Points().front().x, 0.3f) << "the path starts to the walker's right";
}
