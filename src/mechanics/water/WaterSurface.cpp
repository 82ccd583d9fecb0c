/*
 * Builds two meshes, a front-facing volume and a surface band, from the object's box collider and
 * one wave function. Start hands each renderer a builder; both builders read the box and the game
 * time afresh, use the same columns and call Wave with the same arguments, so the volume's upper
 * edge and the band line up. Each build clears the mesh, adds a pair of vertices per column, joins
 * neighbouring pairs by index and finishes the mesh.
 */
#include "src/mechanics/water/WaterSurface.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/noise.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/DynamicMeshRenderer.h"

using engine::Vec3;
using engine::Vec4;

namespace {

/// Columns along the surface: about one per half unit, never fewer than 8.
int Columns(float width) { return std::clamp(int(std::ceil(width / 0.5f)), 8, 256); }

// Corners in the object's own space. Without a BoxCollider both stay zero and every column lands
// on x = 0; Columns still gives 8, so the divisions by n hold.
struct Box {
    Vec3 min{0}, max{0};
};
Box LocalBox(const engine::GameObject& g) {
    Box b;
    if (auto* box = g.GetComponent<engine::BoxCollider>()) {
        b.min = box->center() - box->size() * 0.5f;
        b.max = box->center() + box->size() * 0.5f;
    }
    return b;
}

engine::Vertex Make(Vec3 p, Vec3 n, Vec4 color) {
    engine::Vertex v;
    v.position = p;
    v.normal = n;
    v.color = color;
    return v;
}

}  // namespace

float WaterSurface::Wave(float x, float t) const {
    // The floor of 0.1 keeps k finite for a zero or negative _waveLength. With the default 5, k is
    // about 1.257.
    const float k = 6.2831853f / std::max(_waveLength, 0.1f);
    // The swell travels towards +x and the chop below towards -x. The second noise coordinate also
    // moves with time, so the chop changes shape as it goes.
    const float swell = std::sin(x * k - t * _waveSpeed * 2.1f);
    const float chop = glm::perlin(glm::vec2(x * k * 0.7f + t * _waveSpeed * 0.9f, t * _waveSpeed * 0.35f));
    return _waveHeight * (0.55f * swell + 0.8f * chop);
}

void WaterSurface::Start() {
    // An unset renderer reference is skipped, so either mesh may be left out.
    if (auto* volume = _volume.Get()) volume->SetBuilder([this](engine::MeshData& m) { BuildVolume(m); });
    if (auto* surface = _surface.Get()) surface->SetBuilder([this](engine::MeshData& m) { BuildSurface(m); });
}

void WaterSurface::BuildVolume(engine::MeshData& mesh) {
    const Box b = LocalBox(gameObject());
    const float t = engine::Time::time();
    const int n = Columns(b.max.x - b.min.x);
    const Vec4 top(1, 1, 1, 1);
    // Alpha is capped at 1 because the field may hold more; its default is 1.4.
    const Vec4 bottom(_bottomColor.r, _bottomColor.g, _bottomColor.b, std::min(_bottomColor.a, 1.0f));
    mesh.Clear();
    for (int i = 0; i <= n; ++i) {
        const float x = b.min.x + (b.max.x - b.min.x) * float(i) / float(n);
        // Column i owns vertices 2i (bottom) and 2i + 1 (top). Only the top one follows the wave.
        mesh.vertices.push_back(Make({x, b.min.y, b.min.z}, {0, 0, -1}, bottom));
        mesh.vertices.push_back(Make({x, b.max.y + Wave(x, t), b.min.z}, {0, 0, -1}, top));
    }
    for (int i = 0; i < n; ++i) {
        // For i = 3 this gives 6, 7, 8 and 9; the two triangles share the edge from tl to br and
        // wind the same way.
        const auto bl = std::uint32_t(2 * i), tl = bl + 1, br = bl + 2, tr = bl + 3;
        mesh.Triangle(bl, tl, br);
        mesh.Triangle(br, tl, tr);
    }
    mesh.Finish();
}

void WaterSurface::BuildSurface(engine::MeshData& mesh) {
    const Box b = LocalBox(gameObject());
    const float t = engine::Time::time();
    const int n = Columns(b.max.x - b.min.x);
    // Slightly in front of the volume's face, so the two do not fight for the same depth.
    const float front = b.min.z - 0.02f;
    const Vec4 lit(1, 1, 1, 1), faded(1, 1, 1, 0.35f);
    mesh.Clear();
    // The front strip: bright at the waterline, fading down into the volume.
    for (int i = 0; i <= n; ++i) {
        const float x = b.min.x + (b.max.x - b.min.x) * float(i) / float(n);
        const float y = b.max.y + Wave(x, t);
        // The lower edge follows the wave too, which keeps the strip _bandHeight tall everywhere.
        mesh.vertices.push_back(Make({x, y - _bandHeight, front}, {0, 0, -1}, faded));
        mesh.vertices.push_back(Make({x, y, front}, {0, 0, -1}, lit));
    }
    for (int i = 0; i < n; ++i) {
        const auto bl = std::uint32_t(2 * i), tl = bl + 1, br = bl + 2, tr = bl + 3;
        mesh.Triangle(bl, tl, br);
        mesh.Triangle(br, tl, tr);
    }
    // The top face, from the front edge to the back, facing up.
    const auto base = std::uint32_t(mesh.vertices.size());
    // The waterline vertices are added again because this face needs an upward normal. With n = 8
    // the strip used 18 vertices, so base is 18.
    for (int i = 0; i <= n; ++i) {
        const float x = b.min.x + (b.max.x - b.min.x) * float(i) / float(n);
        const float y = b.max.y + Wave(x, t);
        mesh.vertices.push_back(Make({x, y, front}, {0, 1, 0}, lit));
        mesh.vertices.push_back(Make({x, y, b.max.z}, {0, 1, 0}, faded));
    }
    for (int i = 0; i < n; ++i) {
        const auto f0 = base + std::uint32_t(2 * i), b0 = f0 + 1, f1 = f0 + 2, b1 = f0 + 3;
        mesh.Triangle(f0, b0, f1);
        mesh.Triangle(f1, b0, b1);
    }
    mesh.Finish();
}

void WaterSurface::fields(engine::Fields& f) {
    f("_volume", _volume)("_surface", _surface);
    f("_waveHeight", _waveHeight)("_waveLength", _waveLength)("_waveSpeed", _waveSpeed);
    f("_bandHeight", _bandHeight)("_bottomColor", _bottomColor);
}
