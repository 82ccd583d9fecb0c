// A small world for navigation tests: boxes of walkable geometry, a surface over them,
// frames, and path checks.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/nav/NavBoxSource.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"

namespace navtest {

using namespace engine;

class NavTestWorld : public ::testing::Test {
protected:
    /// A box of geometry centred at `center`.
    GameObject* Box(const char* name, const Vec3& center, const Vec3& size, int layer = 0) {
        GameObject* g = world.CreateObject(name, scene);
        g->layer = layer;
        g->transform().SetPosition(center);
        g->AddComponent<NavBoxSource>()->SetSize(size);
        return g;
    }
    /// A 20 x 20 m floor whose top is at y = 0 around `center`.
    GameObject* Floor(const Vec3& center = {0, 0, 0}, const Vec3& size = {20, 0.2f, 20}) {
        return Box("floor", center - Vec3(0, size.y * 0.5f, 0), size);
    }
    /// A wall 1 m thick along z through the origin, 10 m long and 2 m high.
    GameObject* Wall() { return Box("wall", {0, 1, 0}, {1, 2, 10}); }
    NavMeshSurface* BuildSurface() {
        GameObject* g = world.CreateObject("surface", scene);
        auto* s = g->AddComponent<NavMeshSurface>();
        s->BuildNavMesh();
        return s;
    }
    NavMeshObstacle* Obstacle(const Vec3& position, NavMeshObstacleShape shape) {
        GameObject* g = world.CreateObject("obstacle", scene);
        g->transform().SetPosition(position);
        auto* o = g->AddComponent<NavMeshObstacle>();
        o->SetShape(shape);
        o->SetRadius(1);
        o->SetHeight(2);
        o->SetSize({2, 2, 2});
        o->SetCarving(true);
        return o;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0 / 60);
    }
    /// The straight line the tests walk along, across the middle of the floor.
    static NavMeshPath AcrossTheFloor() {
        return NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, NavMesh::AllAreas);
    }

    /// The least ground distance (x, z) between the path, sampled every 5 cm, and a
    /// rectangle of half sizes hx, hz around `c`; 0 when the path crosses it.
    static float Clearance(const NavMeshPath& path, const Vec3& c, float hx, float hz) {
        float least = 1e30f;
        for (std::size_t i = 0; i + 1 < path.corners.size(); ++i) {
            const Vec3 a = path.corners[i], b = path.corners[i + 1];
            const int steps = std::max(1, int(glm::length(b - a) / 0.05f));
            for (int k = 0; k <= steps; ++k) {
                const Vec3 p = a + (b - a) * (float(k) / float(steps));
                const float dx = std::max(std::abs(p.x - c.x) - hx, 0.0f);
                const float dz = std::max(std::abs(p.z - c.z) - hz, 0.0f);
                least = std::min(least, std::sqrt(dx * dx + dz * dz));
            }
        }
        return least;
    }
    /// How far a path may come inside the agent radius: voxels and contour simplification.
    static constexpr float kTolerance = 0.25f;
    static float Length(const NavMeshPath& path) {
        float total = 0;
        for (std::size_t i = 0; i + 1 < path.corners.size(); ++i)
            total += glm::length(path.corners[i + 1] - path.corners[i]);
        return total;
    }

    World world;
    Scene* scene = world.CreateScene("nav");
};

}  // namespace navtest
