/*
 * Draws a mesh written by code: the first Collect of a frame runs the builder, later ones that
 * frame reuse its result, and a mesh without indices adds no item.
 */
#include "engine/render/DynamicMeshRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"

namespace engine {

void DynamicMeshRenderer::Collect(DrawContext& ctx) {
    if (_builder && _builtFrame != Time::frameCount()) {
        _builtFrame = Time::frameCount();
        _builder(*_mesh);
    }
    if (_mesh->indices.empty()) return;
    DrawItem item = MakeItem(_mesh, transform().localToWorldMatrix(), Shading::Lit);
    item.dynamic = true;
    ctx.Add(std::move(item));
}

}  // namespace engine

void engine::DynamicMeshRenderer::fields(engine::Fields& f) { DrawableFields(f); }
