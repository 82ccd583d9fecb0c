// Triangle-list geometry for the navigation builder.
#include "engine/nav/NavTriangleSource.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"

namespace engine {

// Indices aren't checked here but when geometry is collected. A surface that is already built
// keeps its old shape until BuildNavMesh runs again.
void NavTriangleSource::SetTriangles(std::vector<Vec3> vertices, std::vector<int> indices) {
    _vertices = std::move(vertices);
    _indices = std::move(indices);
}

void NavTriangleSource::CollectGeometry(NavGeometry& out) const {
    // Vertices go to world space through the object's matrix at this moment, so moving the object
    // later doesn't affect meshes built from it.
    int skipped = out.AddMesh(transform().localToWorldMatrix(), _vertices, _indices, _area);
    if (skipped > 0)
        Log::Warning("NavTriangleSource on '" + gameObject().name + "': skipped " + std::to_string(skipped) +
                     " triangle(s) with indices outside 0.." + std::to_string(int(_vertices.size()) - 1));
}

}  // namespace engine

void engine::NavTriangleSource::fields(engine::Fields& f) { f("vertices", _vertices)("indices", _indices)("area", _area); }
