// MeshCollider: a static triangle mesh (level geometry). It collides with bodies but is
// never part of a moving body: on a non-kinematic Rigidbody it is left out with a warning.
#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider final : public Collider {
public:
    static constexpr const char* TypeName = "MeshCollider";

    const std::vector<Vec3>& vertices() const { return _vertices; }
    const std::vector<int>& indices() const { return _indices; }
    /// Sets the triangles (three indices each); bad indices drop the mesh with a log line.
    void SetMesh(std::vector<Vec3> vertices, std::vector<int> indices) {
        _vertices = std::move(vertices);
        _indices = std::move(indices);
        Changed();
    }

    ColliderShape Shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Mesh;
        s.vertices = &_vertices;
        s.indices = &_indices;
        return s;
    }
    void fields(engine::Fields& f);

private:
    std::vector<Vec3> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
