// MeshRenderer: draws one built-in shape (box, sphere, capsule, cylinder, cone, plane)
// at its object's transform with a material and per-renderer colour overrides.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/MeshData.h"

namespace engine {

class MeshRenderer final : public Drawable {
public:
    static constexpr const char* TypeName = "MeshRenderer";
    void fields(engine::Fields& f);

    const MeshShape& shape() const { return _shape; }
    /// Changes the drawn shape (built once per distinct shape and shared).
    void SetShape(const MeshShape& shape) { _shape = shape; }
    /// The built mesh of the current shape.
    std::shared_ptr<const MeshData> mesh();

    void Collect(DrawContext& ctx) override;

private:
    MeshShape _shape;
    MeshShape _builtShape;
    std::shared_ptr<const MeshData> _mesh;
};

}  // namespace engine
