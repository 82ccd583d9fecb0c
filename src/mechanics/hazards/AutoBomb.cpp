/*
 * Steers a bomb along the trail its target leaves. Start picks the target and launches
 * SavePositions, which adds crumbs at the back of `_targetPositions`, while FixedUpdate turns
 * towards the front one and removes it on arrival. TargetPosition gives the eye and the steering
 * the same aim point.
 */
#include "src/mechanics/hazards/AutoBomb.h"

#include <cmath>

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "src/player/face/EyeController.h"
#include "src/player/sausage/PlayerController.h"

using engine::Vec3;

void AutoBomb::fields(engine::Fields& f) {
    f("_eye", _eye)("_savePositionTime", _savePositionTime)("_nextPointDistance", _nextPointDistance);
    f("_hardFollowDistance", _hardFollowDistance)("_moveSpeed", _moveSpeed)("_rotateSpeed", _rotateSpeed);
    f("_autoDestroyTimer", _autoDestroyTimer);
}

Vec3 AutoBomb::TargetPosition() const {
    if (!_targetPositions.empty()) return _targetPositions.front();
    return _target ? _target->position() : transform().position();
}

void AutoBomb::Start() {
    // The eye target is an object of its own, not a child of the bomb, so OnDestroy has to remove
    // it.
    _eyesTarget = engine::GameObject::Create(gameObject().name + " eye target");
    if (_eye) _eye->target = &_eyesTarget->transform();
    PlayerController* player = PlayerController::Instance.Get();
    // With no current player instance, the first controller found serves as the target.
    if (!player) {
        auto all = engine::FindObjectsOfType<PlayerController>();
        if (!all.empty()) player = all.front();
    }
    _target = player ? player->GetBodyCenterTransform() : nullptr;
    if (!_target) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    _chasing = true;
    StartRoutine(SavePositions());
}

engine::Routine AutoBomb::SavePositions() {
    while (true) {
        if (_target) {
            _targetPositions.push_back(_target->position());
            // At the default spacing of 0.2 s, 64 crumbs cover about 12.8 s.
            if (_targetPositions.size() > MAX_TRAIL) _targetPositions.pop_front();
        }
        co_await engine::RealSeconds(_savePositionTime);
    }
}

void AutoBomb::FixedUpdate() {
    if (!_chasing || !_target) return;
    float step = engine::Time::fixedDeltaTime();
    float scale = engine::Time::timeScale();
    // Dividing by the time scale counts real seconds: at scale 0.5 a step of 0.02 s adds 0.04. A
    // scale of 0 adds nothing instead of dividing by zero.
    _time += scale > 0 ? step / scale : 0;
    if (_eyesTarget) _eyesTarget->transform().SetPosition(TargetPosition());
    engine::Transform& t = transform();
    // Within this distance the turning branch is skipped, so the bomb keeps its present heading
    // for the step.
    if (glm::length(t.position() - _target->position()) < _hardFollowDistance) {
        _targetPositions.clear();
    } else if (_time < _autoDestroyTimer) {
        Vec3 v = t.position() - TargetPosition();
        float length = glm::length(v);
        if (length > 0) v /= length;
        float a = std::atan2(v.x, v.y);
        // v points from the aim point back to the bomb. For an aim point to the right v is (-1, 0)
        // and a is -90 degrees, so z is 90 - 90 = 0 and the nose faces +x.
        engine::Quat desired = engine::math::Euler({0, 0, a * -57.29578f - 90});
        t.SetRotation(engine::math::Lerp(t.rotation(), desired, step * _rotateSpeed));
    }
    t.SetPosition(t.position() + t.right() * _moveSpeed * step);
    // The trail may have been cleared above, and popping an empty deque is undefined.
    if (!_targetPositions.empty() && glm::length(t.position() - TargetPosition()) < _nextPointDistance)
        _targetPositions.pop_front();
}

void AutoBomb::OnDestroy() {
    if (_eyesTarget) engine::Object::Destroy(_eyesTarget.Get());
}
