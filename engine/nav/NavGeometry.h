// NavGeometry: the world-space triangles a surface is built from, each with its area
// (-1: the surface's default area). Sources append to it; the builder reads it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class NavGeometry {
public:
    /// Area value meaning "the surface's default area".
    static constexpr int DefaultArea = -1;

    /// Adds one world-space triangle.
    void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, int area = DefaultArea);
    /// Adds the 12 triangles of a box given in the space of `localToWorld`.
    void AddBox(const Mat4& localToWorld, const Vec3& center, const Vec3& size, int area = DefaultArea);
    /// Adds an indexed triangle list given in the space of `localToWorld`; returns how many
    /// triangles were skipped because an index was out of range.
    int AddMesh(const Mat4& localToWorld, const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                int area = DefaultArea);

    const std::vector<float>& vertices() const { return _vertices; }  // x, y, z per vertex
    const std::vector<int>& indices() const { return _indices; }      // 3 per triangle
    const std::vector<int>& areas() const { return _areas; }          // 1 per triangle
    std::size_t triangleCount() const { return _areas.size(); }
    bool empty() const { return _areas.empty(); }
    /// Bounds of every vertex; false when there are none.
    bool Bounds(Vec3& min, Vec3& max) const;

private:
    int AddVertex(const Vec3& v);

    std::vector<float> _vertices;
    std::vector<int> _indices;
    std::vector<int> _areas;
};

}  // namespace engine
