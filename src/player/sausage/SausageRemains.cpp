/*
 * Splits a sausage's chain of points at the cut and plays a short, tumbling, shrinking animation
 * of the two parts. Spawn does the one-time work: it copies the points, builds a tube for each
 * half and fixes its velocity and spin. Update then works out the drawn points afresh from those
 * unchanged copies and the elapsed time, so no error builds up from frame to frame. Both tubes
 * hang under one root object, which is destroyed when the time is up.
 */
#include "src/player/sausage/SausageRemains.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/TubeRenderer.h"

using engine::Vec3;

namespace {
Vec3 Mean(const std::vector<Vec3>& points) {
    Vec3 sum(0);
    for (const Vec3& p : points) sum += p;
    return points.empty() ? sum : sum / float(points.size());
}
}  // namespace

SausageRemains* SausageRemains::Spawn(const engine::TubeRenderer& skin, const std::vector<Vec3>& points,
                                      int cutIndex, engine::Scene* scene) {
    if (points.size() < 2) return nullptr;
    // Leaves at least one point on each side: with 5 points the index stays within 1..4, so an
    // index of 0 still cuts after the first point.
    cutIndex = std::clamp(cutIndex, 1, int(points.size()) - 1);
    engine::GameObject* root = engine::GameObject::Create("Sausage Remains", scene);
    auto* remains = root->AddComponent<SausageRemains>();
    remains->_radius = skin.radius();
    remains->_cut = (points[std::size_t(cutIndex) - 1] + points[std::size_t(cutIndex)]) * 0.5f;
    std::vector<Vec3> first(points.begin(), points.begin() + cutIndex);
    std::vector<Vec3> second(points.begin() + cutIndex, points.end());
    // Each half keeps a stub up to the cut, so neither is a lone ball.
    first.push_back(remains->_cut);
    second.insert(second.begin(), remains->_cut);
    Vec3 along = points.back() - points.front();
    // When the two ends meet there is no direction to normalize, so the halves part along x
    // instead.
    Vec3 side = glm::length(along) > 1e-5f ? glm::normalize(along) : Vec3(1, 0, 0);
    for (int h = 0; h < 2; ++h) {
        Half& half = remains->_halves[h];
        half.points = h == 0 ? first : second;
        half.centre = Mean(half.points);
        // Apart along the body, and up a little, as if the blade flicked them.
        float sign = h == 0 ? -1.0f : 1.0f;
        half.velocity = side * (6.0f * sign) + Vec3(0, 7.0f, 0);
        half.spin = 240.0f * sign;
        engine::GameObject* g = engine::GameObject::Create(h == 0 ? "Half A" : "Half B", scene);
        g->transform().SetParent(&root->transform(), false);
        auto* tube = g->AddComponent<engine::TubeRenderer>();
        tube->SetSharedMaterial(skin.sharedMaterial());
        for (auto& [name, colour] : skin.propertyBlock().colors()) tube->SetColor(name, colour);
        tube->SetRadius(skin.radius());
        tube->SetPoints(half.points);
        half.tube = tube;
        half.drawn = half.points;
    }
    return remains;
}

void SausageRemains::Update() {
    _t += engine::Time::deltaTime();
    float k = std::min(_t / DURATION, 1.0f);
    // A short squash at the cut (0..0.12 s), then the halves fly and shrink away.
    float squash = _t < 0.12f ? std::sin(_t / 0.12f * 3.14159f) : 0.0f;
    // Full size until k = 0.45 (0.315 s), then a straight fall to 0 at k = 1; at k = 0.725 it is
    // 0.5.
    float shrink = k < 0.45f ? 1.0f : std::max(0.0f, 1.0f - (k - 0.45f) / 0.55f);
    Vec3 gravity(0, -22.0f, 0);
    for (Half& half : _halves) {
        engine::TubeRenderer* tube = half.tube.Get();
        if (!tube) continue;
        // Free flight from the start pose: the upward 7 against gravity 22 peaks at about 0.32 s,
        // roughly 1.1 units up when the body lies level.
        Vec3 move = half.velocity * _t + gravity * (0.5f * _t * _t);
        float angle = glm::radians(half.spin * _t);
        float c = std::cos(angle), s = std::sin(angle);
        half.drawn.clear();
        for (const Vec3& p : half.points) {
            Vec3 d = p - half.centre;
            // Squashed flat towards the cut line, then turned about the half's own centre.
            Vec3 toCut = _cut - p;
            d += toCut * (0.25f * squash);
            Vec3 turned(d.x * c - d.y * s, d.x * s + d.y * c, d.z);
            // The length shrinks only to 0.6 while the radius goes to 0, so a half thins away
            // rather than collapsing into a point.
            half.drawn.push_back(half.centre + turned * (0.6f + 0.4f * shrink) + move);
        }
        tube->SetPoints(half.drawn);
        tube->SetRadius(_radius * (1.0f + 0.3f * squash) * shrink);
    }
    if (_t >= DURATION) engine::Object::Destroy(&gameObject());
}
