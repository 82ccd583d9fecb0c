#include "src/ui/ElasticArrow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/ui/RectTransform.h"

void ElasticArrow::Awake() {
    if (!_animator) _animator = GetComponent<engine::Animator>();
}

void ElasticArrow::OnEnable() {
    // A fresh run: no speed carried over from where the arrow stood when last hidden.
    _currentPosition = _lastPosition = ReadPosition();
    _currentVelocity = {0, 0, 0};
    _sinTime = std::numbers::pi_v<float> / 2;
}

engine::Vec3 ElasticArrow::ReadPosition() const {
    const float unit = _pixelsPerUnit > 0 ? _pixelsPerUnit : 1.0f;
    if (auto* rect = GetComponent<engine::ui::RectTransform>()) {
        engine::Vec2 p = rect->anchoredPosition();
        return engine::Vec3(p.x, p.y, 0) / unit;
    }
    return transform().localPosition() / unit;
}

void ElasticArrow::UpdateArrow(float deltaTime, float playTime, bool stoped) {
    _currentPosition = ReadPosition();
    if (!stoped) {
        _currentVelocity = _currentPosition - _lastPosition;
        // A long frame or a jump swings no wider, and dies away no slower, than a stop at
        // full speed.
        _currentVelocity.x = std::clamp(_currentVelocity.x, -1.0f, 1.0f);
        _sinTime = std::numbers::pi_v<float> / 2;  // a stop starts the swing at its widest
        if (_animator) {
            _animator->SetEnabled(true);
            _animator->SetFloat(PLAY_TIME_FLOAT, playTime);
        }
        transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));  // hangs straight while it runs
    } else {
        if (_animator) _animator->SetEnabled(false);
        _sinTime += _stopAmplitudeSpeed * deltaTime;
        _currentVelocity *= 1 - _stopDamping;
        float angle = std::sin(_sinTime) * _currentVelocity.x * _maxAngle;
        angle = std::clamp(angle, -_maxAngle, _maxAngle);
        transform().SetLocalRotation(engine::math::AngleAxis(angle, engine::math::Forward));
    }
    _lastPosition = _currentPosition;
}

float ElasticArrow::Angle() const {
    float z = transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

void ElasticArrow::fields(engine::Fields& f) {
    f("_animator", _animator)("_stopAmplitudeSpeed", _stopAmplitudeSpeed)("_stopDamping", _stopDamping);
    f("_maxAngle", _maxAngle)("_pixelsPerUnit", _pixelsPerUnit);
}
