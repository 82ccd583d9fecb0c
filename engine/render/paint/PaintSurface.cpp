/*
 * Turns pointer rays and world points into dabs on a canvas, and the canvas into a vertex-coloured
 * mesh when drawn. PointerHeld and PaintAt both find a point in the object's own space and pass it
 * to Dab, which checks the reach, refreshes canvas and brush through EnsureCanvas, and stamps.
 * Collect rebuilds the sheet only when the canvas's revision differs from the one last built, so
 * many dabs between frames cost one rebuild.
 */
#include "engine/render/paint/PaintSurface.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/render/Camera.h"

namespace engine {

void PaintSurface::Awake() {
    EnsureCanvas();
    if (!sharedMaterial()) {
        // Paint takes the light as the surface under it does, and lets that surface show
        // where it is thin.
        auto paint = std::make_shared<Material>(Color(1, 1, 1, 1));
        paint->transparent = true;
        paint->glossiness = 0.45f;
        paint->renderQueue = 10;
        SetSharedMaterial(std::move(paint));
    }
}

// Copies the fields into the canvas and brush. A 4 x 1 panel at 8 texels per unit gets 32 x 8
// texels; since Resize wipes the paint, it runs only when that count changes.
void PaintSurface::EnsureCanvas() {
    const int w = std::max(1, int(std::lround(_size.x * _texelsPerUnit)));
    const int h = std::max(1, int(std::lround(_size.y * _texelsPerUnit)));
    if (_canvas.width() != w || _canvas.height() != h) _canvas.Resize(w, h);
    _brush.color = _brushColor;
    // World units become a share of the width: 0.8 on a panel 4 wide is 0.2. A panel without width
    // gets 0, which Stamp refuses.
    _brush.radius = _size.x > 0 ? _brushRadius / _size.x : 0;
    _brush.hardness = _brushHardness;
    _brush.strength = _brushStrength;
}

Vec2 PaintSurface::UvOf(const Vec3& world) const {
    const Vec3 local = transform().InverseTransformPoint(world) - _centre;
    return Vec2(local.x / std::max(_size.x, 1e-4f) + 0.5f, local.y / std::max(_size.y, 1e-4f) + 0.5f);
}

bool PaintSurface::Dab(const Vec3& local) {
    const Vec3 p = local - _centre;
    // Within reach: on the panel, or no further than the brush's radius off its edges.
    const float outX = std::max(0.0f, std::abs(p.x) - _size.x * 0.5f);
    const float outY = std::max(0.0f, std::abs(p.y) - _size.y * 0.5f);
    // Past a corner both distances count: 0.6 and 0.6 make about 0.85, out of reach for radius
    // 0.8.
    if (std::hypot(outX, outY) >= _brushRadius) return false;
    EnsureCanvas();
    const Vec2 uv(p.x / _size.x + 0.5f, p.y / _size.y + 0.5f);
    return _canvas.Stamp(uv, _brush, _size.y / _size.x);
}

bool PaintSurface::PaintAt(const Vec3& world) {
    const Vec3 local = transform().InverseTransformPoint(world);
    // The point may lie up to four brush radii before or behind the plane, in the object's own
    // units.
    if (std::abs(local.z - _centre.z) > _brushRadius * 4) return false;
    return Dab(local);
}

bool PaintSurface::PointerHeld(const Camera& camera, const Vec2& pixel) {
    const Ray ray = camera.ScreenPointToRay(pixel);
    const Vec3 origin = transform().InverseTransformPoint(ray.origin);
    // Transforming two points and subtracting drops the translation but keeps rotation and scale.
    // The result is not normalised, so t means the same along the local and the world ray.
    const Vec3 direction = transform().InverseTransformPoint(ray.origin + ray.direction) - origin;
    if (std::abs(direction.z) < 1e-6f) return false;  // along the panel: it never meets it
    const float t = (_centre.z - origin.z) / direction.z;
    // The panel lies behind the start of the ray.
    if (t < 0) return false;
    return Dab(origin + direction * t);
}

void PaintSurface::BuildSheet() {
    MeshData& m = *_sheet;
    m.Clear();
    const int w = _canvas.width(), h = _canvas.height();
    // A few thousandths in front of the face, so it never fights the surface for depth.
    const float z = _centre.z - 0.02f;
    // Maps texels to vertices, -1 for none yet, so neighbouring cells share vertices and unpainted
    // areas create none.
    std::vector<int> index(std::size_t(w) * std::size_t(h), -1);
    auto vertexAt = [&](int x, int y) {
        int& i = index[std::size_t(y) * std::size_t(w) + std::size_t(x)];
        if (i >= 0) return std::uint32_t(i);
        Vertex v;
        // On a panel 4 wide with 32 texels, column 0 sits at -1.9375 from the centre, half a texel
        // inside the edge.
        v.position = Vec3(_centre.x + ((float(x) + 0.5f) / float(w) - 0.5f) * _size.x,
                          _centre.y + ((float(y) + 0.5f) / float(h) - 0.5f) * _size.y, z);
        v.normal = Vec3(0, 0, -1);
        v.uv = Vec2((float(x) + 0.5f) / float(w), (float(y) + 0.5f) / float(h));
        const Color c = _canvas.Texel(x, y);
        v.color = Vec4(c.r, c.g, c.b, c.a);
        i = int(m.vertices.size());
        m.vertices.push_back(v);
        return std::uint32_t(i);
    };
    for (int y = 0; y + 1 < h; ++y) {
        for (int x = 0; x + 1 < w; ++x) {
            // One painted corner keeps the cell, so the paint's rim can fade out towards its clear
            // neighbours.
            if (_canvas.Texel(x, y).a <= 0 && _canvas.Texel(x + 1, y).a <= 0 && _canvas.Texel(x, y + 1).a <= 0 &&
                _canvas.Texel(x + 1, y + 1).a <= 0)
                continue;  // nothing painted in this cell
            const std::uint32_t a = vertexAt(x, y), b = vertexAt(x + 1, y), c = vertexAt(x, y + 1),
                                d = vertexAt(x + 1, y + 1);
            // Facing -z, towards the camera.
            m.Triangle(a, c, b);
            m.Triangle(b, c, d);
        }
    }
    m.Finish();
    _sheetRevision = _canvas.revision();
}

void PaintSurface::Collect(DrawContext& ctx) {
    // _sheetRevision starts at 0 and the canvas at 1, so the first frame always builds.
    if (_sheetRevision != _canvas.revision()) BuildSheet();
    if (_sheet->indices.empty()) return;
    ctx.Add(MakeItem(_sheet, transform().localToWorldMatrix(), Shading::Lit));
}

}  // namespace engine

// The canvas is not listed, so the paint itself is not among the fields.
void engine::PaintSurface::fields(engine::Fields& f) {
    DrawableFields(f);
    f("_centre", _centre)("_size", _size)("_texelsPerUnit", _texelsPerUnit);
    f("_brushColor", _brushColor)("_brushRadius", _brushRadius)("_brushHardness", _brushHardness);
    f("_brushStrength", _brushStrength);
}
