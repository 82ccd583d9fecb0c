/*
 * Simulates a hanging net of knots and turns it into a mesh. Reset lays out the rest shape,
 * Simulate moves the knots each frame, and Build reads them when the renderer asks for geometry.
 * `_rest`, `_knots` and `_previous` run in parallel, indexed by At(), and the first `_columns`
 * entries are the pinned top ring, which is why the loops over free knots start there. Everything
 * is in the net's local space, so world positions are converted on the way in.
 */
#include "src/mechanics/challenge/BasketNet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/DynamicMeshRenderer.h"
#include "src/player/sausage/PlayerController.h"

using engine::Vec3;

namespace {
constexpr float TWO_PI = 6.2831853f;
float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
}  // namespace

void BasketNet::fields(engine::Fields& f) {
    f("_topRadius", _topRadius)("_bottomRadius", _bottomRadius)("_depth", _depth);
    f("_rings", _rings)("_columns", _columns)("_strandRadius", _strandRadius);
    f("_partRadius", _partRadius)("_damping", _damping);
}

void BasketNet::Start() {
    // Has to come before the builder is set, since Build indexes the knots that Reset creates.
    Reset();
    if (auto* r = GetComponent<engine::DynamicMeshRenderer>())
        r->SetBuilder([this](engine::MeshData& m) { Build(m); });
}

void BasketNet::Reset() {
    // At least two rings are needed: `t` divides by `_rings - 1`, and the strand length is
    // measured between rings 0 and 1.
    _rings = std::clamp(_rings, 2, 16);
    _columns = std::clamp(_columns, 3, 48);
    _rest.clear();
    for (int r = 0; r < _rings; ++r) {
        // `t` runs from 0 at the rim to 1 at the bottom. With the default sizes ring 2 of 5 has t
        // = 0.5, radius 0.975 and height -0.9.
        const float t = float(r) / float(_rings - 1);
        const float radius = _topRadius + (_bottomRadius - _topRadius) * t;
        for (int c = 0; c < _columns; ++c) {
            const float a = TWO_PI * float(c) / float(_columns);
            _rest.push_back({radius * std::cos(a), -_depth * t, radius * std::sin(a)});
        }
    }
    _knots = _rest;
    // Equal current and previous positions mean zero velocity, so the net starts at rest.
    _previous = _rest;
    // The straight distance between neighbours on the top ring: 2 * 1.2 * sin(15°), about 0.62,
    // for 12 columns.
    _ringLength = 2 * _topRadius * std::sin(TWO_PI / float(_columns) / 2);
    _strandLength = Length(_rest[At(1, 0)] - _rest[At(0, 0)]);
}

float BasketNet::Displacement() const {
    float sum = 0;
    for (std::size_t i = 0; i < _knots.size(); ++i) sum += Length(_knots[i] - _rest[i]);
    return sum;
}

// Verlet keeps no velocity; it is the gap between the current and previous position. Moving
// `_previous` back by one 1/60 s step replaces whatever motion the knot had: a kick of -6 puts it
// 0.1 above the knot.
void BasketNet::Kick(Vec3 velocity) {
    const float dt = 1.0f / 60;
    for (std::size_t i = std::size_t(_columns); i < _knots.size(); ++i) _previous[i] = _knots[i] - velocity * dt;
}

// The step is capped at 0.05 s, so one long frame can't fling the knots far apart.
void BasketNet::Update() { Simulate(std::min(engine::Time::deltaTime(), 1.0f / 20)); }

void BasketNet::Simulate(float dt) {
    if (_knots.empty() || dt <= 0) return;
    const engine::Transform& t = transform();
    // The difference of two converted points turns world gravity into a local vector that follows
    // the net's rotation and scale; at scale 2 its length is 4.905.
    const Vec3 gravity = t.InverseTransformPoint(t.position() + Vec3(0, -9.81f, 0)) - t.InverseTransformPoint(t.position());
    // Raising to `dt * 60` makes the damping independent of frame rate: 0.9 per 1/60 s becomes
    // 0.81 for a step of 1/30 s.
    const float keep = std::pow(std::clamp(_damping, 0.0f, 1.0f), dt * 60);
    for (std::size_t i = std::size_t(_columns); i < _knots.size(); ++i) {
        const Vec3 now = _knots[i];
        _knots[i] = now + (now - _previous[i]) * keep + gravity * 0.35f * dt * dt;
        _previous[i] = now;
    }
    // The sausage's body parts push knots out of themselves (in world space, then back).
    std::vector<Vec3> parts;
    float radius = _partRadius;
    if (PlayerController* s = _sausage.Get()) {
        for (const auto& part : s->BodyParts())
            if (part) parts.push_back(t.InverseTransformPoint(part->transform().position()));
        // Both the sausage and the net may be scaled in a level.
        radius = _partRadius * s->transform().lossyScale().x / std::max(t.lossyScale().x, 1e-3f);
    }
    // Correcting one link disturbs its neighbours, so the corrections are repeated to settle
    // towards a shape that suits them all. The push out of the body comes last in a pass, so the
    // links don't pull knots back in afterwards.
    for (int pass = 0; pass < 4; ++pass) {
        for (int r = 1; r < _rings; ++r)
            for (int c = 0; c < _columns; ++c) {
                // Down the strand: the knot above holds it at its length (or less).
                Vec3& k = _knots[At(r, c)];
                const Vec3 up = _knots[At(r - 1, c)];
                Vec3 d = k - up;
                float len = Length(d);
                // Only a stretched strand is corrected; a short one may go slack, as string does.
                if (len > _strandLength && len > 1e-6f) {
                    const Vec3 fix = d * ((len - _strandLength) / len);
                    // The pinned knot can't give way, so the lower one takes the whole correction.
                    // Elsewhere they share it: 0.1 too long moves each by 0.05.
                    if (r - 1 == 0) k -= fix;
                    else {
                        k -= fix * 0.5f;
                        _knots[At(r - 1, c)] += fix * 0.5f;
                    }
                }
                // Around the ring: neighbours keep their spacing.
                Vec3& n = _knots[At(r, (c + 1) % _columns)];
                // The spacing shrinks linearly down the net, to 0.65 of the top ring's at the
                // bottom.
                const float ring = _ringLength * (1 - 0.35f * float(r) / float(_rings - 1));
                d = n - k;
                len = Length(d);
                if (len > 1e-6f) {
                    // Signed, unlike the strand rule: neighbours too far apart are drawn together
                    // and those too close are pushed apart, which keeps the rings open.
                    const Vec3 fix = d * (0.5f * (len - ring) / len);
                    k += fix;
                    n -= fix;
                }
            }
        for (std::size_t i = std::size_t(_columns); i < _knots.size(); ++i)
            for (const Vec3& p : parts) {
                const Vec3 d = _knots[i] - p;
                const float len = Length(d);
                // Moves the knot straight out to the surface of the part's sphere. One exactly at
                // the centre has no direction to go and is left alone.
                if (len < radius && len > 1e-6f) _knots[i] = p + d * (radius / len);
            }
    }
}

void BasketNet::Build(engine::MeshData& mesh) const {
    mesh.Clear();
    engine::MeshData piece;
    auto append = [&](const std::vector<Vec3>& points) {
        engine::meshes::BuildTube(points, _strandRadius, 6, 1, piece);
        // Each tube numbers its vertices from zero, so its indices are shifted by the number of
        // vertices already in the mesh.
        const auto base = std::uint32_t(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), piece.vertices.begin(), piece.vertices.end());
        for (std::uint32_t i : piece.indices) mesh.indices.push_back(base + i);
    };
    std::vector<Vec3> line;
    for (int c = 0; c < _columns; ++c) {
        // Strands cross over: each goes down to the next column, which draws the diamond mesh.
        line.clear();
        // Column `c` moves one on per ring and wraps: with 12 columns, strand 11 runs through 11,
        // 0, 1, 2, 3.
        for (int r = 0; r < _rings; ++r) line.push_back(_knots[std::size_t(At(r, (c + r) % _columns))]);
        append(line);
        line.clear();
        // The mirrored strand steps back one column per ring. In C++ the remainder of a negative
        // number is negative, so `_columns` is added before the second remainder: -1 becomes 11.
        for (int r = 0; r < _rings; ++r)
            line.push_back(_knots[std::size_t(At(r, ((c - r) % _columns + _columns) % _columns))]);
        append(line);
    }
    mesh.Finish();
}
