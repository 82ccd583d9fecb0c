// NavMesh: the queries game code asks of the navigation meshes (over every enabled,
// built NavMeshSurface), the agent settings table and area names.
//
//   if (auto hit = engine::NavMesh::SamplePosition(p, 2.0f, engine::NavMesh::AllAreas)) ...
//   engine::NavMeshPath path = engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas);
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavMeshQueryTypes.h"

namespace engine {

class NavMesh {
public:
    /// Area mask with every area.
    static constexpr int AllAreas = -1;

    /// The nearest point on a mesh within `maxDistance` of `source`, on an area of the mask.
    static std::optional<NavMeshHit> SamplePosition(const Vec3& source, float maxDistance, int areaMask);
    /// A path from `start` to `end` over areas of the mask. Both ends must lie on a mesh
    /// (within about an agent's size) or the path is invalid; when `end` cannot be reached
    /// the path is partial and ends at the reachable point nearest it. With several
    /// surfaces, the one nearest `start` that reaches furthest is used.
    static NavMeshPath CalculatePath(const Vec3& start, const Vec3& end, int areaMask);

    /// Index of a named area ("Walkable", "Not Walkable", "Jump"), or -1.
    static int GetAreaFromName(std::string_view name);

    /// Agent settings by position in the table; the default (id 0) when out of range.
    static NavMeshBuildSettings GetSettingsByIndex(int index);
    /// Agent settings by agent type id, if there is such a type.
    static std::optional<NavMeshBuildSettings> GetSettingsByID(int agentTypeID);
    static int GetSettingsCount();
    /// Adds an agent type (its agentTypeID is assigned); returns the new id.
    static int AddSettings(NavMeshBuildSettings settings);
    /// Replaces the settings of the agent type `settings.agentTypeID`; false when unknown.
    /// Surfaces built already keep the settings they were built with.
    static bool SetSettings(const NavMeshBuildSettings& settings);
};

}  // namespace engine
