// NavMeshSurface: geometry collection, building, and taking part in queries.
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "engine/nav/NavGeometryProviders.h"
#include "engine/nav/NavGeometrySource.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/detail/NavTileMesh.h"

namespace engine {

NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::BuildNavMesh() {
    const std::string owner = "NavMeshSurface '" + gameObject().name + "'";
    NavGeometryRequest request;
    request.layerMask = layerMask();
    // Without a root the request isn't limited to a subtree.
    if (_collectObjects == NavCollectObjects::Children) request.root = &transform();

    NavGeometry geometry;
    // With no current World the component scan is skipped, but the registered providers below
    // still contribute.
    if (World* w = World::Current()) {
        for (Component* c : w->AllComponents()) {
            auto* source = dynamic_cast<NavGeometrySource*>(c);
            // A switched-off source adds nothing, and the request applies the same layer and
            // subtree limits that the providers are handed.
            if (source && source->enabled() && request.Accepts(source->gameObject()))
                source->CollectGeometry(geometry);
        }
    }
    NavGeometryProviders::CollectAll(request, geometry);

    // Settings are looked up at build time, so a later NavMesh::SetSettings shows only after
    // another build.
    std::optional<NavMeshBuildSettings> settings = NavMesh::GetSettingsByID(_agentTypeID);
    if (!settings) {
        Log::Warning("nav: " + owner + ": no agent type " + std::to_string(_agentTypeID) +
                     "; using the default");
        settings = NavMesh::GetSettingsByIndex(0);
    }
    // The fallback changes this local copy only; the configured _defaultArea stays as it was set.
    int area = _defaultArea;
    if (area < 0 || area >= NavArea::Count) {
        Log::Warning("nav: " + owner + ": no area " + std::to_string(area) + "; using Walkable");
        area = NavArea::Walkable;
    }
    // The assignment frees the previous mesh even when Build returns null, so pointers taken from
    // mesh() earlier are dead after this line.
    _mesh = detail::NavTileMesh::Build(geometry, *settings, area, owner);
    // Cut now instead of at the next frame's pass, so a query right after the build already sees
    // the holes.
    if (_mesh) NavSystem::CarveInto(*_mesh);
}

void NavMeshSurface::RemoveData() {
    _mesh.reset();
}

void NavMeshSurface::Start() {
    // A mesh built by other code before Start is kept, not built twice.
    if (_buildOnStart && !_mesh) BuildNavMesh();
}

void NavMeshSurface::OnEnable() {
    // Registered whether or not a mesh exists; queries and carving skip surfaces without one.
    NavSystem::AddSurface(this);
}
void NavMeshSurface::OnDisable() {
    // The mesh is kept, so enabling the surface again needs no rebuild.
    NavSystem::RemoveSurface(this);
}
void NavMeshSurface::OnDestroy() {
    _mesh.reset();
}

}  // namespace engine

// The mesh itself isn't a field, which is why a surface from a scene file relies on buildOnStart
// or an explicit BuildNavMesh call.
void engine::NavMeshSurface::fields(engine::Fields& f) {
    f("agentTypeID", _agentTypeID)("collectObjects", _collectObjects)("layerMask", _layerMask);
    f("defaultArea", _defaultArea)("buildOnStart", _buildOnStart);
}

void engine::NavMeshSurface::methods(engine::Methods<NavMeshSurface>& m) {
    m("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
    m("RemoveData", &NavMeshSurface::RemoveData);
}
