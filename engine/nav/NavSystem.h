// NavSystem: the navigation layer's part in the frame. It knows the enabled surfaces and
// obstacles, and once a frame (in the World's Render hook, after LateUpdate) moves each
// obstacle's carving on and rebuilds the tiles it touches, so carving shows in the next
// queries. It joins the current World when the first surface or obstacle is enabled and
// leaves when the last one goes. One thread, fixed order: the same frames carve the same.
#pragma once

#include <vector>

#include "engine/core/World.h"

namespace engine {

class NavMeshSurface;
class NavMeshObstacle;
namespace detail {
class NavTileMesh;
}

class NavSystem final : public WorldSystem {
public:
    static void AddSurface(NavMeshSurface* surface);
    static void RemoveSurface(NavMeshSurface* surface);
    static void AddObstacle(NavMeshObstacle* obstacle);
    static void RemoveObstacle(NavMeshObstacle* obstacle);

    /// Enabled surfaces, in the order they were enabled.
    static const std::vector<NavMeshSurface*>& Surfaces();
    /// Cuts the holes of every carving obstacle into a freshly built mesh, finished now.
    static void CarveInto(detail::NavTileMesh& mesh);
    /// The per-frame work, also callable directly (tests, tools without a World).
    static void UpdateCarving(float deltaTime);

    void Render() override;

private:
    static NavSystem& Get();
    void Attach();
    void DetachIfIdle();

    std::vector<NavMeshSurface*> _surfaces;
    std::vector<NavMeshObstacle*> _obstacles;
    World* _world = nullptr;
};

}  // namespace engine
