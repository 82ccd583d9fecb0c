// NavTriangleSource: an indexed triangle list in its object's local space (ramps, odd
// shapes). Triangles with an index out of range are skipped with a warning.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/data/FieldsFwd.h"
#include "engine/nav/NavGeometrySource.h"

namespace engine {

class NavTriangleSource final : public NavGeometrySource {
public:
    static constexpr const char* TypeName = "NavTriangleSource";
    void fields(engine::Fields& f);

    /// Replaces the triangles: three indices into `vertices` per triangle.
    void SetTriangles(std::vector<Vec3> vertices, std::vector<int> indices);

    void CollectGeometry(NavGeometry& out) const override;

private:
    std::vector<Vec3> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
