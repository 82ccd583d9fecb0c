// TrailRenderer: samples the object's path and builds the camera-facing ribbon.
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"

namespace engine {

// Old points expire even when emission is off, so a stopped trail fades out instead of vanishing.
void TrailRenderer::LateUpdate() {
    float now = Time::time();
    while (!_points.empty() && now - _points.front().time > _time) _points.pop_front();
    if (!_emitting) return;
    Vec3 p = transform().position();
    if (_points.empty() || glm::length(p - _points.back().position) >= _minVertexDistance) {
        _points.push_back({p, now});
    } else {
        // Only the time is renewed, not the position. While the object rests, the older points
        // expire until one is left, and Collect then draws nothing.
        _points.back().time = now;  // the head stays at the object
    }
}

void TrailRenderer::Collect(DrawContext& ctx) {
    // A strip needs two points, and the age below divides by _time.
    if (_points.size() < 2 || _time <= 0) return;
    float now = Time::time();
    auto m = std::make_shared<MeshData>();
    const Vec3 fwd = ctx.camera.forward;
    std::size_t n = _points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3& p = _points[i].position;
        // The direction runs from the previous point to the next; at either end the point itself
        // stands in for the missing neighbour.
        Vec3 along = _points[std::min(i + 1, n - 1)].position - _points[i == 0 ? 0 : i - 1].position;
        Vec3 side = glm::cross(along, fwd);
        float len = glm::length(side);
        // The cross product vanishes when the path runs along the view direction, so the camera's
        // up replaces it to avoid dividing by zero.
        side = len > 1e-6f ? side / len : ctx.camera.up;
        // 0 at the object, 1 at the oldest point.
        float age = std::clamp((now - _points[i].time) / _time, 0.0f, 1.0f);
        // With the defaults, a point 0.1 s old has age 0.1 / 0.4 = 0.25 and width 0.225.
        float width = math::Lerp(_startWidth, _endWidth, age);
        Color c = math::Lerp(_startColor, _endColor, age);
        for (int s = 0; s < 2; ++s) {
            Vertex v;
            v.position = p + side * (width * 0.5f * (s == 0 ? -1.0f : 1.0f));
            v.normal = -fwd;
            v.uv = {float(s), age};
            v.color = {c.r, c.g, c.b, c.a};
            m->vertices.push_back(v);
        }
        if (i > 0) {
            // Each point adds two vertices, so i = 1 joins 0 and 1 to 2 and 3 with triangles
            // (0,1,3) and (0,3,2).
            std::uint32_t a = std::uint32_t(2 * (i - 1)), b = a + 1, c2 = a + 2, d = a + 3;
            // Either winding may face the camera; both sides are drawn for ribbons.
            m->Triangle(a, b, d);
            m->Triangle(a, d, c2);
        }
    }
    m->Finish();
    DrawItem item = MakeItem(m, Mat4(1), Shading::Unlit);
    if (!sharedMaterial() && !_block.HasColor("_Color")) item.material.color = Color(1, 1, 1, 1);
    // Puts the ribbon in the list that SceneCollector sorts from far to near.
    item.material.transparent = true;
    item.shading = Shading::Unlit;
    item.dynamic = true;
    ctx.Add(std::move(item));
}

}  // namespace engine

// The sampled points are not listed: they are run-time state that OnEnable clears.
void engine::TrailRenderer::fields(engine::Fields& f) {
    f("_time", _time);
    f("_startWidth", _startWidth);
    f("_endWidth", _endWidth);
    f("_startColor", _startColor);
    f("_endColor", _endColor);
    f("_minVertexDistance", _minVertexDistance);
    f("_emitting", _emitting);
    DrawableFields(f);
}
