// TubeRenderer: rebuilds the tube mesh when its points move and draws it in world space.
#include "engine/render/TubeRenderer.h"

#include "engine/data/FieldCodecs.h"

namespace engine {

std::vector<Vec3> TubeRenderer::CurrentPoints() const {
    std::vector<Vec3> out;
    if (_targets.empty()) {
        out = _points;
    } else {
        out.reserve(_targets.size());
        for (const Ref<Transform>& t : _targets)
            if (Transform* tr = t.Get()) out.push_back(tr->position());
    }
    for (std::size_t i = 0; i < out.size() && i < _offsets.size(); ++i) out[i] += _offsets[i];
    return out;
}

std::shared_ptr<const MeshData> TubeRenderer::mesh() {
    std::vector<Vec3> points = CurrentPoints();
    if (!_mesh || points != _builtPoints || _radius != _builtRadius) {
        // A fresh mesh each time: the previous one may still be queued for drawing.
        auto m = std::make_shared<MeshData>();
        meshes::BuildTube(points, _radius, _sides, _subdivisions, *m);
        _mesh = std::move(m);
        _builtPoints = std::move(points);
        _builtRadius = _radius;
    }
    return _mesh;
}

void TubeRenderer::Collect(DrawContext& ctx) {
    auto m = mesh();
    if (m->vertices.empty()) return;
    DrawItem item = MakeItem(m, Mat4(1), Shading::Lit);
    item.dynamic = true;
    ctx.Add(std::move(item));
}

}  // namespace engine

void engine::TubeRenderer::fields(engine::Fields& f) {
    f("_targets", _targets);
    f("_radius", _radius);
    f("_sides", _sides);
    f("_subdivisions", _subdivisions);
    DrawableFields(f);
}
