#include "src/ui/PointerHandler.h"

#include <cmath>

#include "engine/core/Time.h"

namespace {
constexpr float kSmoothTime = 2.0f;

// One critically damped smoothing step of `v` towards zero, `v` also serving as the rate
// of change; returns the new rate of change.
engine::Vec2 DampTowardsZero(engine::Vec2 v, float dt) {
    const float omega = 2.0f / kSmoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    engine::Vec2 temp = (v + omega * v) * dt;
    return (v - omega * temp) * decay;
}
}  // namespace

void PointerHandler::OnBeginDrag(engine::ui::PointerEventData& e) {
    _drag = true;
    _startPosition = e.position;
    _endPosition = e.position;
}

void PointerHandler::OnDrag(engine::ui::PointerEventData& e) {
    _delta = e.delta;
    // The inertia's direction is this drag's, so the end follows the pointer as it moves.
    _endPosition = e.position;
    OnScrollEvent.Raise(engine::Vec2(-_delta.x, _delta.y));
}

void PointerHandler::OnEndDrag(engine::ui::PointerEventData& e) {
    _drag = false;
    _endPosition = e.position;
}

void PointerHandler::LateUpdate() {
    if (_drag) {
        engine::Vec2 way = _endPosition - _startPosition;
        float length = std::sqrt(way.x * way.x + way.y * way.y);
        engine::Vec2 dir = length > 0 ? way / length : engine::Vec2(0, 0);
        _velocity = dir * engine::Vec2(std::fabs(_delta.x), std::fabs(_delta.y));
        return;
    }
    _velocity = DampTowardsZero(_velocity, engine::Time::deltaTime());
    OnScrollEvent.Raise(engine::Vec2(-_velocity.x, _velocity.y));
}
