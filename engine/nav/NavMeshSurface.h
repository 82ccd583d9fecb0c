// NavMeshSurface: builds a walkable mesh from the geometry of the objects on its layers
// (NavGeometrySource components and registered NavGeometryProviders) for one agent
// type. Queries (NavMesh::SamplePosition, CalculatePath) use every enabled surface that
// has been built; disabling the surface takes its mesh out of queries, destroying it (or
// its object) frees the mesh.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavBuildSettings.h"

namespace engine {

namespace detail {
class NavTileMesh;
}

/// Which objects a surface collects geometry from.
enum class NavCollectObjects {
    All = 0,       // every object on the layer mask
    Children = 2,  // the surface's object and its descendants on the layer mask
};
template <>
struct EnumNames<NavCollectObjects> {
    static constexpr bool defined = true;
    static constexpr std::pair<NavCollectObjects, const char*> names[] = {
        {NavCollectObjects::All, "All"}, {NavCollectObjects::Children, "Children"}};
};

class NavMeshSurface final : public Component {
public:
    static constexpr const char* TypeName = "NavMeshSurface";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<NavMeshSurface>& m);

    NavMeshSurface();
    ~NavMeshSurface() override;

    /// Collects the geometry now and builds the mesh (replacing any previous one);
    /// obstacles that carve are cut into it at once. Logs and leaves no mesh on failure.
    void BuildNavMesh();
    /// Frees the mesh.
    void RemoveData();
    /// True when a built mesh exists.
    bool hasData() const { return _mesh != nullptr; }

    int agentTypeID() const { return _agentTypeID; }
    void SetAgentTypeID(int id) { _agentTypeID = id; }
    NavCollectObjects collectObjects() const { return _collectObjects; }
    void SetCollectObjects(NavCollectObjects c) { _collectObjects = c; }
    /// Bit i collects objects on layer i.
    std::uint32_t layerMask() const { return std::uint32_t(_layerMask); }
    void SetLayerMask(std::uint32_t mask) { _layerMask = int(mask); }
    /// Area of geometry whose source does not name one ("Walkable" unless set).
    int defaultArea() const { return _defaultArea; }
    void SetDefaultArea(int area) { _defaultArea = area; }
    /// Build in Start when no mesh has been built yet (for surfaces placed in scene files).
    void SetBuildOnStart(bool b) { _buildOnStart = b; }

    /// The built mesh (engine/nav internal), or null.
    detail::NavTileMesh* mesh() const { return _mesh.get(); }

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    int _agentTypeID = 0;
    NavCollectObjects _collectObjects = NavCollectObjects::All;
    int _layerMask = -1;
    int _defaultArea = NavArea::Walkable;
    bool _buildOnStart = true;
    std::unique_ptr<detail::NavTileMesh> _mesh;
};

}  // namespace engine
