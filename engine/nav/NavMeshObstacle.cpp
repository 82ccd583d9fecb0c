// NavMeshObstacle: its world shape and the resting rule that decides when it carves.
#include "engine/nav/NavMeshObstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/nav/NavSystem.h"

namespace engine {

NavCarveShape NavMeshObstacle::WorldShape() const {
    const Transform& t = transform();
    // Mirrored objects have negative scale; the absolute value keeps the sizes below positive.
    const Vec3 scale = glm::abs(t.lossyScale());
    NavCarveShape s;
    s.center = t.TransformPoint(_center);
    if (_shape == NavMeshObstacleShape::Capsule) {
        s.kind = NavCarveShape::Kind::Cylinder;
        // The wider horizontal scale is used, since a cylinder can't be elliptical. Radius 0.5 and
        // height 2 under scale (2, 1, 3) give radius 1.5, and the height is raised from 2 to 3.
        s.radius = std::abs(_radius) * std::max(scale.x, scale.z);
        s.height = std::max(std::abs(_height) * scale.y, 2 * s.radius);  // a capsule is at least a sphere
    } else {
        s.kind = NavCarveShape::Kind::Box;
        s.halfExtents = glm::abs(_size) * scale * 0.5f;
        const Vec3 xAxis = t.rotation() * math::Right;
        // Heading of the box's right axis projected on the ground: a quarter turn takes it to (0,
        // 0, -1), so atan2(1, 0) gives 90 degrees. A vertical axis has no heading, hence the 0.
        s.yaw = (std::abs(xAxis.x) + std::abs(xAxis.z) > 1e-6f) ? std::atan2(-xAxis.z, xAxis.x) : 0.0f;
    }
    return s;
}

void NavMeshObstacle::UpdateCarving(float deltaTime) {
    if (!_carving) {
        // Forgetting the resting place too makes switching carving back on count as a fresh start,
        // which carves without the wait.
        _carved.reset();
        _restingAt.reset();
        return;
    }
    const NavCarveShape now = WorldShape();
    if (!_restingAt) {  // just enabled, or carving just switched on: it has not moved
        _restingAt = now;
        _stillTime = 0;
        _carved = now;
        return;
    }
    if (!_carveOnlyStationary) {
        if (!_carved || now.MovedFrom(*_carved, _carvingMoveThreshold)) _carved = now;
        return;
    }
    // Measured from the resting place, not from the last frame, so slow creep adds up: at 0.04 a
    // frame with a threshold of 0.1, the third frame counts as moving.
    if (now.MovedFrom(*_restingAt, _carvingMoveThreshold)) {
        _restingAt = now;
        _stillTime = 0;
        _carved.reset();  // moving: no hole until it rests again
        return;
    }
    _stillTime += deltaTime;
    // Once set, the hole stays as first cut while the obstacle drifts within the threshold, so no
    // tiles are rebuilt for it.
    if (!_carved && _stillTime >= _carvingTimeToStationary) _carved = now;
}

void NavMeshObstacle::OnEnable() {
    _carved.reset();
    _restingAt.reset();
    NavSystem::AddObstacle(this);
}

void NavMeshObstacle::OnDisable() {
    NavSystem::RemoveObstacle(this);
    _carved.reset();
    _restingAt.reset();
}

}  // namespace engine

// The carving state is left out, because UpdateCarving works it out again from these settings.
void engine::NavMeshObstacle::fields(engine::Fields& f) {
    f("shape", _shape)("center", _center)("radius", _radius)("height", _height)("size", _size);
    f("carving", _carving)("carveOnlyStationary", _carveOnlyStationary);
    f("carvingMoveThreshold", _carvingMoveThreshold)("carvingTimeToStationary", _carvingTimeToStationary);
}
