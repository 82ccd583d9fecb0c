// MeshRenderer: one shared shape mesh at the object's world matrix.
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"

namespace engine {

std::shared_ptr<const MeshData> MeshRenderer::mesh() {
    // The shape may have been changed through its fields since the last build.
    if (!_mesh || !(_builtShape == _shape)) {
        _mesh = meshes::Get(_shape);
        _builtShape = _shape;
    }
    return _mesh;
}

void MeshRenderer::Collect(DrawContext& ctx) {
    ctx.Add(MakeItem(mesh(), transform().localToWorldMatrix(), Shading::Lit));
}

}  // namespace engine

void engine::MeshRenderer::fields(engine::Fields& f) {
    f("_mesh", _shape.kind);
    f("_size", _shape.size);
    f("_bevel", _shape.bevel);
    f("_segments", _shape.segments);
    DrawableFields(f);
}
