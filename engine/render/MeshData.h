// Mesh data on the CPU: the vertex layout every backend draws, the built-in shapes
// (box with optional rounded edges, sphere, capsule, cylinder, cone, plane) and a cache
// of built shapes. Meshes carry an id and a revision so a backend can keep its own copy
// and re-upload only what changed (tubes and particles change every frame).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/FieldsFwd.h"

namespace engine {

/// Built-in shapes. Sizes are full extents: a box of size (1,1,1) spans -0.5..0.5.
enum class MeshKind { Box, Sphere, Capsule, Cylinder, Cone, Plane };

template <>
struct EnumNames<MeshKind> {
    static constexpr bool defined = true;
    static constexpr std::pair<MeshKind, const char*> names[] = {
        {MeshKind::Box, "Box"},           {MeshKind::Sphere, "Sphere"}, {MeshKind::Capsule, "Capsule"},
        {MeshKind::Cylinder, "Cylinder"}, {MeshKind::Cone, "Cone"},     {MeshKind::Plane, "Plane"}};
};

/// What to build. Box: size is x, y, z with edges rounded by `bevel`. Sphere: size is
/// the diameters along x, y, z. Capsule, cylinder, cone: size.x is the diameter, size.y
/// the total height along y (a cone's tip points up). Plane: size.x by size.y in the
/// x-y plane, facing the camera (normal -z).
struct MeshShape {
    MeshKind kind = MeshKind::Box;
    Vec3 size{1, 1, 1};
    float bevel = 0;
    int segments = 24;  // around round shapes
    friend bool operator==(const MeshShape&, const MeshShape&) = default;
};

struct Vertex {
    Vec3 position{0, 0, 0};
    Vec3 normal{0, 0, -1};
    Vec2 uv{0, 0};
    Vec4 color{1, 1, 1, 1};
};

struct MeshData {
    MeshData();
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles; front faces are clockwise on screen
    /// Unique over the run; a backend keys its copy by it.
    std::uint64_t id;
    /// Bump after changing the vertices or indices.
    std::uint64_t revision = 1;
    Vec3 boundsMin{0, 0, 0}, boundsMax{0, 0, 0};

    void Clear();
    /// Adds a triangle whose front side faces along (b - a) x (c - a).
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Recomputes the bounds and bumps the revision.
    void Finish();
    std::size_t triangleCount() const { return indices.size() / 3; }
};

namespace meshes {
/// Builds a shape; sizes are clamped to be positive.
MeshData Build(const MeshShape& shape);
/// A shared built shape (built once per distinct shape).
std::shared_ptr<const MeshData> Get(const MeshShape& shape);
/// A tube through `points` with rounded (half-sphere) ends, smoothed with Catmull-Rom
/// curves; `out` is rebuilt in place. Fewer than one point gives an empty mesh.
void BuildTube(const std::vector<Vec3>& points, float radius, int sides, int subdivisions, MeshData& out);
}  // namespace meshes

}  // namespace engine
