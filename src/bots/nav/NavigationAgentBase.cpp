/*
 * Walks an object over the navigation mesh, planning its path again as it goes. GoTo stores the
 * target and CalculatePath fills _points, whose second corner is the one Move heads for.
 * UpdateAgent runs from either Update or FixedUpdate, as the settings choose; while moving it
 * tests arrival, then re-aims at a locked target, then moves. A failed search leaves the old
 * corners in _points, but GoTo also clears IsMoving.
 */
#include "src/bots/nav/NavigationAgentBase.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodecs.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshObstacle.h"

using engine::Vec3;

namespace {

Vec3 NormalisedOr(const Vec3& v, const Vec3& fallback) {
    const float l = glm::length(v);
    return l > 1e-6f ? v / l : fallback;
}

/// The right axis of a rotation looking along `p` (a quarter turn clockwise seen from above).
Vec3 RightOf(const Vec3& p) {
    return NormalisedOr(glm::cross(engine::math::Up, p), {1, 0, 0});
}

}  // namespace

void NavigationAgentBase::Awake() {
    CreateObstacle();
    ConfigureObstacle();
}

// A child of that name which already has the component is reused, and ConfigureObstacle then
// overwrites its shape and sizes.
void NavigationAgentBase::CreateObstacle() {
    if (_navMeshObstacle) return;
    for (engine::Transform* c : transform().children())
        if (c && c->gameObject().name == OBSTACLE_NAME)
            if (auto* o = c->GetComponent<engine::NavMeshObstacle>()) {
                _navMeshObstacle = o;
                return;
            }
    engine::World* world = engine::World::Current();
    if (!world) return;
    engine::GameObject* child = world->CreateObject(OBSTACLE_NAME, gameObject().scene());
    child->transform().SetParent(&transform(), false);
    _navMeshObstacle = child->AddComponent<engine::NavMeshObstacle>();
}

void NavigationAgentBase::ConfigureObstacle() {
    if (!_navMeshObstacle) return;
    engine::NavMeshObstacle& o = *_navMeshObstacle;
    o.transform().SetLocalPosition(Vec3(0));
    o.SetShape(engine::NavMeshObstacleShape::Capsule);
    o.SetCenter(_carveSettings.Center);
    o.SetRadius(_carveSettings.Radius);
    o.SetHeight(_carveSettings.Height);
    o.SetCarving(_carveSettings.Carving);
    o.SetCarveOnlyStationary(false);
}

// How far ahead a path search starts, so that it clears the walker's own hole: a radius of 0.2 and
// an agent radius of 0.5 would give 0.71.
float NavigationAgentBase::Offset() const {
    return _carveSettings.Radius + 0.01f + engine::NavMesh::GetSettingsByIndex(0).agentRadius;
}

bool NavigationAgentBase::NotNearLockedTarget() const {
    if (!_lockedTarget) return false;
    const Vec3 d = _lockedTarget->position() - transform().position();
    return std::hypot(d.x, d.z) > _moveSettings._stopDistance + Offset();
}

bool NavigationAgentBase::GoTo(engine::Transform* target, bool lockToTarget, bool allwaysFollow) {
    if (lockToTarget) {
        _lockedTarget = target;
        _allwaysFollow = allwaysFollow;
    } else {
        _lockedTarget.Reset();
        _allwaysFollow = false;
    }
    // A null target stops the walker and, in either mode, leaves no target locked.
    if (!target) return IsMoving = false;
    _targetPosition = target->position();
    return IsMoving = CalculatePath();
}

bool NavigationAgentBase::GoTo(const Vec3& target) {
    _targetPosition = target;
    return IsMoving = CalculatePath();
}

bool NavigationAgentBase::CalculatePath() {
    const Vec3 at = transform().position();
    const float offset = Offset();
    Vec3 probe = NormalisedOr(_targetPosition - at, transform().forward());
    // Each retry turns the probe a quarter to the right: from a heading of (0, 0, 1) it tries (1,
    // 0, 0), then (0, 0, -1).
    for (int attempt = 0; attempt < 3; ++attempt, probe = RightOf(probe)) {
        Vec3 end = _targetPosition;
        // A target too far off the surface falls back to the end of the previous path, if there is
        // one.
        if (auto hit = engine::NavMesh::SamplePosition(_targetPosition, offset * 1.5f, engine::NavMesh::AllAreas))
            end = hit->position;
        else if (!_points.empty())
            end = _points.back();
        // From just ahead: the walker's own obstacle has cut a hole where it stands.
        auto start = engine::NavMesh::SamplePosition(at + probe * offset, offset * 1.5f, engine::NavMesh::AllAreas);
        if (!start) continue;
        engine::NavMeshPath path = engine::NavMesh::CalculatePath(start->position, end, engine::NavMesh::AllAreas);
        if (path.status != engine::NavMeshPathStatus::PathInvalid && !path.corners.empty()) {
            _points = std::move(path.corners);
            return true;
        }
    }
    return false;
}

void NavigationAgentBase::Update() {
    if (!_moveSettings._updateInFixedStep) UpdateAgent(engine::Time::deltaTime());
}

void NavigationAgentBase::FixedUpdate() {
    if (_moveSettings._updateInFixedStep) UpdateAgent(engine::Time::fixedDeltaTime());
}

void NavigationAgentBase::UpdateAgent(float timeDelta) {
    // Straight distance between the path's ends, not its length round the corners. Fewer than two
    // corners give 0, which counts as arrived for a positive stop distance.
    const float left = _points.size() >= 2 ? glm::distance(_points.front(), _points.back()) : 0;
    if (IsMoving) {
        if (left < _moveSettings._stopDistance) {
            IsMoving = false;
            _currentSpeed = 0;
            OnGotPosition.Raise();
            return;
        }
        // Should this find no path, IsMoving turns false and the Move below blends the speed
        // towards zero.
        if (_lockedTarget) GoTo(_lockedTarget.Get(), true, _allwaysFollow);
        Move(timeDelta);
    } else if (_allwaysFollow && _lockedTarget && NotNearLockedTarget()) {
        GoTo(_lockedTarget.Get(), true, true);
    }
}

void NavigationAgentBase::Move(float timeDelta) {
    if (_points.size() < 2) return;
    engine::Transform& t = transform();
    const Vec3 d = NormalisedOr(_points[1] - t.position(), t.forward());
    // The share of the turn made in this step: speed 5 over 0.02 s blends a tenth of the way. The
    // clamp keeps a long frame from overshooting.
    const float turn = std::clamp(_moveSettings._rotateSpeed * timeDelta, 0.0f, 1.0f);
    Vec3 from = t.forward();
    // Facing exactly away, a straight blend only shrinks the heading and never turns it:
    // lean it to the right so the turn has a side to go round.
    if (glm::dot(Vec3(from.x, 0, from.z), Vec3(d.x, 0, d.z)) < -0.999f) from += RightOf(from) * 0.1f;
    const Vec3 forward = glm::mix(from, Vec3(d.x, 0, d.z), turn);
    if (glm::length(Vec3(forward.x, 0, forward.z)) > 1e-6f)
        t.SetRotation(engine::math::LookRotation(glm::normalize(Vec3(forward.x, 0, forward.z))));
    const Vec3 m(forward.x, d.y, forward.z);  // the heading plus the path's slope
    // Heading (0, 0, 1) with the corner at (1, 0, 0) and a turn of 0.1 gives 0.1, below the
    // default 0.5, so the walker turns without stepping.
    const float facing = glm::dot(m, d);
    const float target = IsMoving && facing > _moveSettings._minMoveDot ? _moveSettings._speed : 0.0f;
    // Eases towards the target speed: from rest, with acceleration 2, speed 5 and 0.02 s, the
    // first step gives 0.2.
    _currentSpeed = glm::mix(_currentSpeed, target, std::clamp(_moveSettings._acceleration * timeDelta, 0.0f, 1.0f));
    if (facing <= _moveSettings._minMoveDot) return;  // turn on the spot first
    t.SetPosition(t.position() + m * _currentSpeed * timeDelta);
    // Renews the corners from the new position; without this an unlocked walker's remaining
    // distance would never shrink and it would not arrive.
    CalculatePath();
}

void CarveSettings::fields(engine::Fields& f) { f("Center", Center)("Radius", Radius)("Height", Height)("Carving", Carving); }

void MoveSettings::fields(engine::Fields& f) {
    f("_rotateSpeed", _rotateSpeed)("_speed", _speed)("_acceleration", _acceleration);
    f("_stopDistance", _stopDistance)("_minMoveDot", _minMoveDot)("_updateInFixedStep", _updateInFixedStep);
}

// A locked target set in the data together with _allwaysFollow sets the walker off without a GoTo
// call, through UpdateAgent's idle branch.
void NavigationAgentBase::fields(engine::Fields& f) {
    f("_carveSettings", _carveSettings)("_moveSettings", _moveSettings);
    f("_lockedTarget", _lockedTarget)("_allwaysFollow", _allwaysFollow);
}
