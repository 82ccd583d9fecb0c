// Triangle soup for the navigation builder.
#include "engine/nav/NavGeometry.h"

#include <algorithm>

namespace engine {

int NavGeometry::AddVertex(const Vec3& v) {
    // Three floats make one vertex, so the index is the float count before the append divided by
    // 3. Equal positions are not merged.
    int index = int(_vertices.size() / 3);
    _vertices.insert(_vertices.end(), {v.x, v.y, v.z});
    return index;
}

void NavGeometry::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, int area) {
    // Either winding will do: the builder judges slopes by the unsigned normal.
    int ia = AddVertex(a), ib = AddVertex(b), ic = AddVertex(c);
    _indices.insert(_indices.end(), {ia, ib, ic});
    // One area per triangle keeps _areas in step with _indices, and triangleCount() relies on
    // that.
    _areas.push_back(area);
}

void NavGeometry::AddBox(const Mat4& localToWorld, const Vec3& center, const Vec3& size, int area) {
    Vec3 h = size * 0.5f;
    auto corner = [&](int i) {
        // The bits of i pick the side on x, y and z: corner 5 (binary 101) is +x, -y, +z. kFaces
        // depends on this numbering.
        Vec3 local = center + Vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        return Vec3(localToWorld * Vec4(local, 1.0f));
    };
    // Taken before the corners are added, so that base + 0..7 names them.
    int base = int(_vertices.size() / 3);
    for (int i = 0; i < 8; ++i) AddVertex(corner(i));
    // Faces wound so that cross(b - a, c - a) points out of the box.
    static constexpr int kFaces[6][4] = {
        {2, 6, 7, 3},  // top (+y)
        {0, 1, 5, 4},  // bottom (-y)
        {1, 3, 7, 5},  // +x
        {0, 4, 6, 2},  // -x
        {4, 5, 7, 6},  // +z
        {0, 2, 3, 1},  // -z
    };
    for (const auto& f : kFaces) {
        // Each face a, b, c, d is split into triangles abc and acd, hence two areas per face.
        _indices.insert(_indices.end(),
                        {base + f[0], base + f[1], base + f[2], base + f[0], base + f[2], base + f[3]});
        _areas.insert(_areas.end(), {area, area});
    }
}

int NavGeometry::AddMesh(const Mat4& localToWorld, const std::vector<Vec3>& vertices,
                         const std::vector<int>& indices, int area) {
    int skipped = 0;
    int base = int(_vertices.size() / 3);
    // Vertices are all added, even those no valid triangle uses, and so they count in Bounds.
    for (const Vec3& v : vertices) AddVertex(Vec3(localToWorld * Vec4(v, 1.0f)));
    const int n = int(vertices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
            ++skipped;
            continue;
        }
        _indices.insert(_indices.end(), {base + a, base + b, base + c});
        _areas.push_back(area);
    }
    // Seven indices give two triangles and one skip for the leftover index.
    if (indices.size() % 3 != 0) ++skipped;  // a trailing partial triangle
    return skipped;
}

bool NavGeometry::Bounds(Vec3& min, Vec3& max) const {
    // min and max are left untouched when this returns false.
    if (_vertices.empty()) return false;
    min = max = Vec3(_vertices[0], _vertices[1], _vertices[2]);
    for (std::size_t i = 0; i < _vertices.size(); i += 3) {
        Vec3 v(_vertices[i], _vertices[i + 1], _vertices[i + 2]);
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
    return true;
}

}  // namespace engine
