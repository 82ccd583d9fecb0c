// NavSystem: membership of surfaces and obstacles and the per-frame carving pass.
#include "engine/nav/NavSystem.h"

#include <algorithm>
#include <map>

#include "engine/core/Time.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/detail/NavTileMesh.h"

namespace engine {

namespace {
// Tiles rebuilt per surface per frame at most; an obstacle touches a handful.
constexpr int kMaxTileRebuildsPerFrame = 64;

// Keyed by instance id, so that SyncObstacles can match each shape with the hole it cut earlier.
// Dead or disabled obstacles are left out, which is what makes their holes disappear at the next
// sync.
std::map<std::uint64_t, NavCarveShape> CarvedShapes(const std::vector<NavMeshObstacle*>& obstacles) {
    std::map<std::uint64_t, NavCarveShape> carved;
    for (NavMeshObstacle* o : obstacles)
        if (o->IsAlive() && o->isActiveAndEnabled())
            if (auto shape = o->carvedShape()) carved.emplace(o->InstanceId(), *shape);
    return carved;
}
}  // namespace

NavSystem& NavSystem::Get() {
    static NavSystem system;
    return system;
}

// Follows World::Current(): when the current World has changed, the system leaves the old one
// before joining the new, so Render is hooked into one World at a time.
void NavSystem::Attach() {
    World* current = World::Current();
    if (_world == current) return;
    if (_world) _world->RemoveSystem(this);
    _world = current;
    if (_world) _world->AddSystem(this);
}

void NavSystem::DetachIfIdle() {
    // Surfaces and obstacles share the one registration, so both lists must be empty before
    // leaving.
    if (!_surfaces.empty() || !_obstacles.empty() || !_world) return;
    _world->RemoveSystem(this);
    _world = nullptr;
}

void NavSystem::AddSurface(NavMeshSurface* surface) {
    NavSystem& s = Get();
    // Adding twice has no effect, so the surface keeps its place in the order that breaks ties
    // between queries.
    if (std::find(s._surfaces.begin(), s._surfaces.end(), surface) == s._surfaces.end())
        s._surfaces.push_back(surface);
    s.Attach();
}

void NavSystem::RemoveSurface(NavMeshSurface* surface) {
    NavSystem& s = Get();
    std::erase(s._surfaces, surface);
    s.DetachIfIdle();
}

void NavSystem::AddObstacle(NavMeshObstacle* obstacle) {
    NavSystem& s = Get();
    if (std::find(s._obstacles.begin(), s._obstacles.end(), obstacle) == s._obstacles.end())
        s._obstacles.push_back(obstacle);
    s.Attach();
}

void NavSystem::RemoveObstacle(NavMeshObstacle* obstacle) {
    NavSystem& s = Get();
    std::erase(s._obstacles, obstacle);
    s.DetachIfIdle();
}

const std::vector<NavMeshSurface*>& NavSystem::Surfaces() {
    return Get()._surfaces;
}

void NavSystem::CarveInto(detail::NavTileMesh& mesh) {
    // The loop below allows at most 16 * 64 = 1024 steps, so it ends even if rebuilding keeps
    // failing.
    mesh.SyncObstacles(CarvedShapes(Get()._obstacles));
    // Finish now: the caller queries the mesh straight after building it.
    for (int i = 0; i < 16 && !mesh.Update(kMaxTileRebuildsPerFrame); ++i) {
    }
}

void NavSystem::UpdateCarving(float deltaTime) {
    NavSystem& s = Get();
    // Iterates over a copy, so a change to the list during the updates can't invalidate the loop.
    for (NavMeshObstacle* o : std::vector<NavMeshObstacle*>(s._obstacles))
        if (o->IsAlive() && o->isActiveAndEnabled()) o->UpdateCarving(deltaTime);
    // Taken after every obstacle has been updated, so all surfaces carve the same set of shapes
    // this frame.
    const auto carved = CarvedShapes(s._obstacles);
    for (NavMeshSurface* surface : s._surfaces) {
        if (!surface->IsAlive() || !surface->mesh()) continue;
        // SyncObstacles only queues changes; Update does the rebuilding. Work over the limit
        // waits: 100 touched tiles take 64 steps this frame and the other 36 in the next.
        surface->mesh()->SyncObstacles(carved);
        surface->mesh()->Update(kMaxTileRebuildsPerFrame);
    }
}

void NavSystem::Render() {
    UpdateCarving(Time::deltaTime());
}

}  // namespace engine
