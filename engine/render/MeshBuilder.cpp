// Builds the built-in shapes and tubes as triangle meshes. Every surface is made of rings
// of vertices joined into a grid; triangles are oriented from the vertex normals, so each
// builder only has to get positions and normals right.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/MeshData.h"

namespace engine {

namespace {
// Each shape builder appends vertices with outward normals and then joins them by index, through
// Grid for rows of vertices or Facing for single triangles. Build clamps the requested shape, runs
// one builder and ends with Finish; Get keeps the results in a cache. BuildTube instead refills a
// mesh the caller owns, going from points to a smoothed line, to frames, to rings. Closed rings
// repeat their first position at the end, so that the texture coordinate can reach 1 there instead
// of jumping back to 0.
constexpr float kPi = 3.14159265358979323846f;
// Atomic, so meshes constructed on different threads still draw different ids.
std::atomic<std::uint64_t> g_nextMeshId{1};

std::uint32_t Add(MeshData& m, const Vec3& p, const Vec3& n, const Vec2& uv) {
    Vertex v;
    v.position = p;
    v.normal = n;
    v.uv = uv;
    m.vertices.push_back(v);
    return std::uint32_t(m.vertices.size() - 1);
}

// A triangle turned so that its front side agrees with its vertex normals.
void Facing(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vertex& va = m.vertices[a];
    const Vertex& vb = m.vertices[b];
    const Vertex& vc = m.vertices[c];
    Vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
    // A triangle with no area, as at the poles of a sphere, gives 0 here and keeps its order.
    if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
    m.Triangle(a, b, c);
}

// Joins `rows` rings of `cols` vertices each, starting at vertex `first`.
void Grid(MeshData& m, std::uint32_t first, int rows, int cols) {
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < cols; ++c) {
            std::uint32_t a = first + std::uint32_t(r * cols + c);
            // a and b are neighbours in one ring, d and e their counterparts in the next. With
            // cols 5, the cell at r 1, c 2 joins first + 7, 8, 12 and 13.
            std::uint32_t b = a + 1, d = a + std::uint32_t(cols), e = d + 1;
            Facing(m, a, d, b);
            Facing(m, b, d, e);
        }
}

Vec3 SafeNormalize(const Vec3& v, const Vec3& fallback) {
    float l = glm::length(v);
    return l > 1e-9f ? v / l : fallback;
}

// Coordinates across one box face: denser near the rounded edges so that the rounding
// is spread evenly over its quarter circle.
std::vector<float> Stops(float h, float r, int k) {
    if (r <= 0) return {-h, h};
    float inner = h - r;
    std::vector<float> s;
    // The tangents of evenly spaced angles, from 45 degrees down to 0, become equal angles once
    // BuildBox projects the points onto the rounding. With h 1, r 0.5 and k 2 the stops are -1,
    // -0.707, -0.5, 0.5, 0.707 and 1.
    for (int i = 0; i <= k; ++i) s.push_back(-inner - r * std::tan(kPi / 4 * (1 - float(i) / float(k))));
    for (int i = k; i >= 0; --i) s.push_back(inner + r * std::tan(kPi / 4 * (1 - float(i) / float(k))));
    return s;
}

void BuildBox(MeshData& m, const Vec3& size, float bevel, int segments) {
    Vec3 h = size * 0.5f;
    // A bevel beyond the smallest half side is cut to it, which keeps inner from going negative:
    // size (2, 1, 2) with bevel 0.8 gets r 0.5.
    float r = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}));
    Vec3 inner = h - Vec3(r);
    // A face covers 45 degrees of each rounded edge, an eighth of a circle, in k steps; 24
    // segments give k = 3.
    int k = std::max(1, segments / 8);
    for (int axis = 0; axis < 3; ++axis)
        for (int sign = -1; sign <= 1; sign += 2) {
            int ua = (axis + 1) % 3, va = (axis + 2) % 3;
            auto us = Stops(h[ua], r, k), vs = Stops(h[va], r, k);
            std::uint32_t first = std::uint32_t(m.vertices.size());
            for (float v : vs)
                for (float u : us) {
                    Vec3 p;
                    p[axis] = float(sign) * h[axis];
                    p[ua] = u;
                    p[va] = v;
                    // q is the nearest point of the inner box. The direction from q to p is the
                    // normal, and going r along it puts the vertex on the rounding; in the flat
                    // middle that leads back to p itself.
                    Vec3 q = glm::clamp(p, -inner, inner);
                    Vec3 faceNormal(0);
                    faceNormal[axis] = float(sign);
                    Vec3 n = r > 0 ? SafeNormalize(p - q, faceNormal) : faceNormal;
                    Vec3 pos = r > 0 ? q + n * r : p;
                    Add(m, pos, n, {u / size[ua] + 0.5f, v / size[va] + 0.5f});
                }
            Grid(m, first, int(vs.size()), int(us.size()));
        }
}

void BuildSphere(MeshData& m, const Vec3& size, int segments) {
    Vec3 h = size * 0.5f;
    int rings = std::max(3, segments / 2);
    std::uint32_t first = std::uint32_t(m.vertices.size());
    for (int i = 0; i <= rings; ++i) {
        float t = kPi * float(i) / float(rings);
        for (int j = 0; j <= segments; ++j) {
            float p = 2 * kPi * float(j) / float(segments);
            Vec3 n0(std::sin(t) * std::cos(p), std::cos(t), std::sin(t) * std::sin(p));
            // On a stretched sphere the normal follows n0 / h, not the position: the position
            // scales with h, so the normal has to scale the opposite way to stay perpendicular to
            // the surface.
            Add(m, n0 * h, SafeNormalize(n0 / h, n0),
                {float(j) / float(segments), 1 - float(i) / float(rings)});
        }
    }
    Grid(m, first, rings + 1, segments + 1);
}

void BuildCapsule(MeshData& m, const Vec3& size, int segments) {
    float r = size.x * 0.5f;
    // Half the straight part, after both caps are taken off: width 1 and height 2 give r 0.5 and c
    // 0.5. When the height is below the width, c is 0 and the shape is a sphere of the full width.
    float c = std::max(size.y * 0.5f - r, 0.0f);
    int half = std::max(2, segments / 4);
    std::uint32_t first = std::uint32_t(m.vertices.size());
    int rows = 0;
    for (int cap = 0; cap < 2; ++cap)
        for (int i = 0; i <= half; ++i, ++rows) {
            // Both caps have a ring at pi/2, one at y = c and one at y = -c, and the band Grid
            // puts between these two is the straight side.
            float t = kPi * 0.5f * (float(i) / float(half) + float(cap));  // 0..pi/2, then pi/2..pi
            float y = cap == 0 ? c : -c;
            for (int j = 0; j <= segments; ++j) {
                float p = 2 * kPi * float(j) / float(segments);
                Vec3 n(std::sin(t) * std::cos(p), std::cos(t), std::sin(t) * std::sin(p));
                Vec3 pos = n * r + Vec3(0, y, 0);
                Add(m, pos, n, {float(j) / float(segments), pos.y / std::max(size.y, 1e-6f) + 0.5f});
            }
        }
    Grid(m, first, rows, segments + 1);
}

// A flat disc at height y facing up (+1) or down (-1).
void Cap(MeshData& m, float radius, float y, float facing, int segments) {
    std::uint32_t center = Add(m, {0, y, 0}, {0, facing, 0}, {0.5f, 0.5f});
    std::uint32_t first = std::uint32_t(m.vertices.size());
    for (int j = 0; j <= segments; ++j) {
        float p = 2 * kPi * float(j) / float(segments);
        Add(m, {radius * std::cos(p), y, radius * std::sin(p)}, {0, facing, 0},
            {0.5f + 0.5f * std::cos(p), 0.5f + 0.5f * std::sin(p)});
    }
    for (int j = 0; j < segments; ++j)
        Facing(m, center, first + std::uint32_t(j), first + std::uint32_t(j + 1));
}

void BuildCylinder(MeshData& m, const Vec3& size, int segments) {
    float r = size.x * 0.5f, h = size.y * 0.5f;
    std::uint32_t first = std::uint32_t(m.vertices.size());
    for (int row = 0; row < 2; ++row)
        for (int j = 0; j <= segments; ++j) {
            float p = 2 * kPi * float(j) / float(segments);
            Vec3 n(std::cos(p), 0, std::sin(p));
            Add(m, n * r + Vec3(0, row == 0 ? h : -h, 0), n,
                {float(j) / float(segments), row == 0 ? 1.0f : 0.0f});
        }
    Grid(m, first, 2, segments + 1);
    // The caps bring their own rim vertices, because the wall's normals point sideways and sharing
    // them would shade the edge as if it were round.
    Cap(m, r, h, 1, segments);
    Cap(m, r, -h, -1, segments);
}

void BuildCone(MeshData& m, const Vec3& size, int segments) {
    float r = size.x * 0.5f, h = size.y * 0.5f;
    for (int j = 0; j < segments; ++j) {
        float p0 = 2 * kPi * float(j) / float(segments), p1 = 2 * kPi * float(j + 1) / float(segments);
        float pm = 0.5f * (p0 + p1);
        auto normal = [&](float p) {
            // The side runs r outwards while dropping 2h, so its normal is 2h outwards and r up:
            // 2h * r - r * 2h = 0.
            return SafeNormalize({std::cos(p) * 2 * h, r, std::sin(p) * 2 * h}, {0, 1, 0});
        };
        // The tip is added once per side, as a single shared vertex could hold only one normal;
        // each copy takes the direction of the middle of its side.
        std::uint32_t tip = Add(m, {0, h, 0}, normal(pm), {0.5f, 1});
        std::uint32_t a =
            Add(m, {r * std::cos(p0), -h, r * std::sin(p0)}, normal(p0), {float(j) / float(segments), 0});
        std::uint32_t b =
            Add(m, {r * std::cos(p1), -h, r * std::sin(p1)}, normal(p1), {float(j + 1) / float(segments), 0});
        Facing(m, tip, a, b);
    }
    Cap(m, r, -h, -1, segments);
}

void BuildPlane(MeshData& m, const Vec3& size) {
    float x = size.x * 0.5f, y = size.y * 0.5f;
    // The plane faces -z, and size.z has no effect.
    Vec3 n(0, 0, -1);
    std::uint32_t a = Add(m, {-x, -y, 0}, n, {0, 0});
    std::uint32_t b = Add(m, {x, -y, 0}, n, {1, 0});
    std::uint32_t c = Add(m, {x, y, 0}, n, {1, 1});
    std::uint32_t d = Add(m, {-x, y, 0}, n, {0, 1});
    Facing(m, a, b, c);
    Facing(m, a, c, d);
}

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only bend the curve, whose slope at p1 is (p2 - p0)
// / 2.
Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}
}  // namespace

MeshData::MeshData() : id(g_nextMeshId++) {}

void MeshData::Clear() {
    vertices.clear();
    indices.clear();
}

void MeshData::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

// Call this after changing vertices, since the bounds are stale until then. The revision rises for
// an empty mesh too, so emptying one also counts as a change.
void MeshData::Finish() {
    ++revision;
    if (vertices.empty()) {
        boundsMin = boundsMax = Vec3(0);
        return;
    }
    boundsMin = boundsMax = vertices[0].position;
    for (const Vertex& v : vertices) {
        boundsMin = glm::min(boundsMin, v.position);
        boundsMax = glm::max(boundsMax, v.position);
    }
}

namespace meshes {

MeshData Build(const MeshShape& shape) {
    MeshData m;
    // The builders divide by the size, so zero or negative sides are raised to a tiny positive
    // length.
    Vec3 size = glm::max(shape.size, Vec3(1e-4f));
    int segments = std::clamp(shape.segments, 6, 128);
    switch (shape.kind) {
        case MeshKind::Box:
            BuildBox(m, size, shape.bevel, segments);
            break;
        case MeshKind::Sphere:
            BuildSphere(m, size, segments);
            break;
        case MeshKind::Capsule:
            BuildCapsule(m, size, segments);
            break;
        case MeshKind::Cylinder:
            BuildCylinder(m, size, segments);
            break;
        case MeshKind::Cone:
            BuildCone(m, size, segments);
            break;
        case MeshKind::Plane:
            BuildPlane(m, size);
            break;
    }
    m.Finish();
    return m;
}

std::shared_ptr<const MeshData> Get(const MeshShape& shape) {
    using Key = std::tuple<int, int, int, int, int, int>;
    static std::map<Key, std::shared_ptr<const MeshData>> cache;
    // Rounding to a ten-thousandth makes 1.00001 and 1.00002 both 10000, so they share the mesh
    // that was built first. Segments enter the key unclamped: 3 and 6 are separate entries with
    // equal geometry.
    auto q = [](float v) { return int(std::lround(v * 10000)); };
    Key key{int(shape.kind), q(shape.size.x), q(shape.size.y),
            q(shape.size.z), q(shape.bevel),  shape.segments};
    auto& slot = cache[key];
    if (!slot) slot = std::make_shared<const MeshData>(Build(shape));
    return slot;
}

void BuildTube(const std::vector<Vec3>& points, float radius, int sides, int subdivisions, MeshData& out) {
    out.Clear();
    // The mesh is already cleared, so these inputs leave it empty but finished, with a new
    // revision.
    if (points.empty() || radius <= 0) {
        out.Finish();
        return;
    }
    sides = std::clamp(sides, 4, 64);
    subdivisions = std::clamp(subdivisions, 1, 16);

    // The centre line, smoothed through the points.
    std::vector<Vec3> line;
    if (points.size() == 1) {
        line = {points[0]};
    } else {
        std::size_t n = points.size();
        for (std::size_t i = 0; i + 1 < n; ++i) {
            // At either end the missing neighbour is replaced by the end point itself.
            const Vec3& p0 = points[i == 0 ? 0 : i - 1];
            const Vec3& p3 = points[std::min(i + 2, n - 1)];
            for (int s = 0; s < subdivisions; ++s)
                line.push_back(CatmullRom(p0, points[i], points[i + 1], p3, float(s) / float(subdivisions)));
        }
        // Each span leaves out its own end, where the next one starts, so the last point is added
        // here. Three points with 4 subdivisions give 2 * 4 + 1 = 9 line points.
        line.push_back(points.back());
    }
    std::vector<Vec3> tangents(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        Vec3 d = line[std::min(i + 1, line.size() - 1)] - line[i == 0 ? 0 : i - 1];
        // Coinciding points give no direction and take over the previous tangent. A single point
        // gets +y, and its two caps then close into a sphere.
        tangents[i] = SafeNormalize(d, i > 0 ? tangents[i - 1] : Vec3(0, 1, 0));
    }

    // Rings along the line with frames carried from one to the next (no sudden twists).
    struct Ring {
        Vec3 center, axis, normal, binormal;
        float radius;
        float bend;  // 0 on the body; the cap's angle from the tube's side
    };
    std::vector<Ring> rings;
    Vec3 t0 = tangents.front();
    // Any direction across the first tangent will do. The helper axis changes to x when the
    // tangent is nearly along z, where the cross product would shrink towards zero.
    Vec3 normal =
        SafeNormalize(glm::cross(t0, std::fabs(t0.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0)), {1, 0, 0});
    std::vector<Vec3> normals(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Taking away the part along the new tangent turns the previous normal just enough to be
        // perpendicular again, so the points must be visited in order.
        normal = SafeNormalize(normal - glm::dot(normal, tangents[i]) * tangents[i], normal);
        normals[i] = normal;
    }
    int capRings = std::max(2, sides / 4);
    auto capRing = [&](std::size_t at, float sign, int k) {
        // The angle goes from the tube's side, k = 0, to the tip, k = capRings, where the ring's
        // radius shrinks to zero.
        float a = kPi * 0.5f * float(k) / float(capRings);
        const Vec3& t = tangents[at];
        rings.push_back({line[at] + sign * t * radius * std::sin(a), t * sign, normals[at],
                         glm::cross(tangents[at], normals[at]), radius * std::cos(a), a});
    };
    // Counts down from the tip because Grid joins rings in list order. Both cap loops skip k = 0,
    // which would repeat a body ring.
    for (int k = capRings; k > 0; --k) capRing(0, -1, k);
    for (std::size_t i = 0; i < line.size(); ++i)
        rings.push_back({line[i], tangents[i], normals[i], glm::cross(tangents[i], normals[i]), radius, 0});
    for (int k = 1; k <= capRings; ++k) capRing(line.size() - 1, 1, k);

    for (std::size_t r = 0; r < rings.size(); ++r) {
        const Ring& ring = rings[r];
        for (int j = 0; j <= sides; ++j) {
            float p = 2 * kPi * float(j) / float(sides);
            Vec3 radial = std::cos(p) * ring.normal + std::sin(p) * ring.binormal;
            // On a cap ring.axis points out of the tube, so the normal swings from sideways at the
            // body to straight outwards at the tip.
            Vec3 n = std::cos(ring.bend) * radial + std::sin(ring.bend) * ring.axis;
            Add(out, ring.center + radial * ring.radius, SafeNormalize(n, radial),
                {float(j) / float(sides), float(r) / float(rings.size() - 1)});
        }
    }
    Grid(out, 0, int(rings.size()), sides + 1);
    out.Finish();
}

}  // namespace meshes
}  // namespace engine
