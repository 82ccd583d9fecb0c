/*
 * Reduces colliders to swept spheres in world space and measures distances to find bad starting
 * places in a scene. FindStartOverlaps tests the trigger shapes of each star against the solid
 * parts of each sausage, while FindSausagesInsideSolids samples points along those same parts and
 * measures how near they come to solid boxes. Both take their sausages from Sausages, pass over
 * inactive roots and report each offending pair once, by object path.
 */
#include "src/tools/StartOverlaps.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "src/mechanics/switches/StarObject.h"
#include "src/player/sausage/PlayerController.h"

namespace LevelTools {

namespace {

// A swept sphere: the segment a..b thickened by r (a sphere when a == b).
struct Swept {
    engine::Vec3 a, b;
    float r = 0;
};

engine::Vec3 Abs(engine::Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

Swept WorldShape(const engine::Collider& c) {
    const engine::Transform& t = c.transform();
    const engine::ColliderShape s = c.Shape();
    // A negative scale mirrors a shape without making its size negative, so only the magnitudes go
    // into radii and lengths.
    const engine::Vec3 scale = Abs(t.lossyScale());
    const engine::Vec3 centre = t.TransformPoint(s.center);
    switch (s.kind) {
        case engine::ColliderShape::Kind::Sphere:
            // Under uneven scale the largest axis sets the radius, since the result has to stay a
            // sphere.
            return {centre, centre, s.radius * std::max({scale.x, scale.y, scale.z})};
        case engine::ColliderShape::Kind::Capsule: {
            const int a = s.direction;
            // Axis a runs along the capsule and the other two cross it; for a = 1 the remainders
            // give 2 and 0. The larger of those two scales widens the radius.
            const float r = s.radius * std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
            // The height includes both round caps, so a scaled height of 2 with r = 0.5 leaves
            // half = 0.5. A capsule no longer than its diameter gives 0 and becomes a sphere.
            const float half = std::max(0.0f, s.height * scale[a] - 2 * r) / 2;
            engine::Vec3 axis{0, 0, 0};
            axis[a] = 1;
            // Only the rotation is applied to the axis, because half already carries the scale.
            const engine::Vec3 d = t.rotation() * axis * half;
            return {centre - d, centre + d, r};
        }
        case engine::ColliderShape::Kind::Box:
            // Half the diagonal reaches the corners: a box of 2 x 2 x 1 gets a radius of 1.5. A
            // flat box therefore counts as touching things well off its faces.
            return {centre, centre, 0.5f * glm::length(s.size * scale)};
        case engine::ColliderShape::Kind::Mesh: {
            // A mesh without vertices becomes a single point, which also keeps the average below
            // from dividing by zero.
            if (!s.vertices || s.vertices->empty()) return {centre, centre, 0};
            engine::Vec3 mid{0, 0, 0};
            for (const engine::Vec3& v : *s.vertices) mid += t.TransformPoint(v);
            mid /= float(s.vertices->size());
            float r = 0;
            // The radius reaches the farthest vertex from the average point, so the sphere
            // encloses the mesh but need not be the smallest that does.
            for (const engine::Vec3& v : *s.vertices) r = std::max(r, glm::length(t.TransformPoint(v) - mid));
            return {mid, mid, r};
        }
    }
    return {centre, centre, 0};
}

// Closest distance between the segments p1..q1 and p2..q2.
float SegmentDistance(engine::Vec3 p1, engine::Vec3 q1, engine::Vec3 p2, engine::Vec3 q2) {
    const engine::Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    constexpr float eps = 1e-8f;
    float s = 0, u = 0;
    // A segment whose ends coincide has a squared length near zero, by which nothing may be
    // divided. The cases of two points, a point first and a point second are therefore taken out
    // before the general one.
    if (a <= eps && e <= eps) return glm::length(r);
    if (a <= eps) {
        u = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= eps) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2), denom = a * e - b * b;
            // A denominator near zero means parallel segments, where no single s is the nearest; 0
            // serves as a start and u is fitted to it.
            s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            // u marks the point of the second line nearest to the one at s. When it falls beyond
            // an end it is pinned there, and s must be worked out again for that end, or the
            // distance could come out too long.
            u = (b * s + f) / e;
            if (u < 0) {
                u = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (u > 1) {
                u = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return glm::length((p1 + d1 * s) - (p2 + d2 * u));
}

// Bare contact counts: a distance equal to the sum of the radii is a touch.
bool Touch(const Swept& x, const Swept& y) { return SegmentDistance(x.a, x.b, y.a, y.b) <= x.r + y.r; }

std::string PathOf(const engine::GameObject& g) {
    std::string path = g.name;
    for (const engine::Transform* p = g.transform().parent(); p; p = p->parent())
        path = p->gameObject().name + "/" + path;
    return path;
}

std::vector<engine::Collider*> LiveColliders(const engine::GameObject& root, bool triggers) {
    std::vector<engine::Collider*> out;
    for (engine::Collider* c : root.GetComponentsInChildren<engine::Collider>())
        if (c->enabled() && c->isTrigger() == triggers) out.push_back(c);
    return out;
}

}  // namespace

// Distance from `p` to the box of a box collider (0 inside it).
float BoxDistance(const engine::BoxCollider& box, engine::Vec3 p) {
    const engine::Transform& t = box.transform();
    // The point is clamped in the box's own space, where its faces lie along the axes, but the
    // distance is taken in world space so that scale counts. For a box of size 2 scaled by 3 and a
    // point at x = 6, local 2 clamps to 1, which is 3 in the world: distance 3.
    const engine::Vec3 local = t.InverseTransformPoint(p) - box.center();
    const engine::Vec3 half = box.size() * 0.5f;
    const engine::Vec3 clamped = glm::clamp(local, -half, half);
    return glm::length(p - t.TransformPoint(box.center() + clamped));
}

std::vector<const engine::GameObject*> Sausages(const engine::Scene& scene) {
    std::vector<const engine::GameObject*> out;
    for (const engine::GameObject* root : scene.roots())
        if (root->activeInHierarchy())
            for (auto* player : root->GetComponentsInChildren<PlayerController>()) out.push_back(&player->gameObject());
    return out;
}

std::vector<StartOverlap> FindStartOverlaps(const engine::Scene& scene) {
    std::vector<const engine::GameObject*> collectables;
    const std::vector<const engine::GameObject*> sausages = Sausages(scene);
    for (const engine::GameObject* root : scene.roots()) {
        if (!root->activeInHierarchy()) continue;
        for (auto* star : root->GetComponentsInChildren<StarObject>()) collectables.push_back(&star->gameObject());
    }
    std::vector<StartOverlap> out;
    for (const engine::GameObject* item : collectables) {
        // A pick-up is its trigger volume (its own and its children's).
        std::vector<Swept> volume;
        // An item with no enabled trigger has an empty volume and is never reported.
        for (engine::Collider* c : LiveColliders(*item, true)) volume.push_back(WorldShape(*c));
        for (const engine::GameObject* sausage : sausages) {
            bool touching = false;
            for (engine::Collider* part : LiveColliders(*sausage, false)) {
                const Swept body = WorldShape(*part);
                for (const Swept& v : volume) touching = touching || Touch(v, body);
            }
            if (touching) out.push_back({PathOf(*item), PathOf(*sausage)});
        }
    }
    return out;
}

std::vector<StartInside> FindSausagesInsideSolids(const engine::Scene& scene) {
    constexpr float kSunk = 0.05f;
    constexpr int kSamples = 9;  // points along each body part's axis
    const std::vector<const engine::GameObject*> sausages = Sausages(scene);
    std::vector<StartInside> out;
    for (const engine::GameObject* root : scene.roots()) {
        if (!root->activeInHierarchy()) continue;
        for (engine::BoxCollider* box : root->GetComponentsInChildren<engine::BoxCollider>()) {
            // Boxes at or below a PlayerController are body parts, not surroundings, and would
            // otherwise be compared with themselves.
            if (!box->enabled() || box->isTrigger() || box->gameObject().GetComponentInParent<PlayerController>()) continue;
            for (const engine::GameObject* sausage : sausages) {
                bool sunk = false;
                for (engine::Collider* part : LiveColliders(*sausage, false)) {
                    const Swept body = WorldShape(*part);
                    for (int i = 0; i < kSamples && !sunk; ++i) {
                        // i / 8 runs from 0 to 1, so both ends of the axis are sampled; for a
                        // sphere all nine points coincide.
                        const engine::Vec3 p = body.a + (body.b - body.a) * (float(i) / float(kSamples - 1));
                        // A part resting on a face keeps its axis r away from it. With r = 0.5, an
                        // axis point nearer than 0.45 counts as sunk.
                        sunk = BoxDistance(*box, p) < body.r - kSunk;
                    }
                }
                if (sunk) out.push_back({PathOf(box->gameObject()), PathOf(*sausage)});
            }
        }
    }
    return out;
}

}  // namespace LevelTools
