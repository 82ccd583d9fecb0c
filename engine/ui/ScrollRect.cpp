// ScrollRect: dragging, bounds, the elastic spring and inertia.
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

namespace {
// How far content dragged `overStretch` past its bounds appears to move: less and less.
float RubberDelta(float overStretch, float viewSize) {
    // Also keeps the division below from dividing by zero.
    if (viewSize <= 0) return 0;
    float s = overStretch < 0 ? -1.0f : 1.0f;
    // Grows ever more slowly towards viewSize without reaching it: 100 past the bounds of a view
    // of 400 shows as about 48.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * s;
}

// A critically damped spring towards `target`, reaching it in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step would pass the target from either side; it then lands on the target with
    // no speed left. Callers must pass a dt above zero.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = _viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* v = viewRect();
    if (!v) return {{0, 0}, {0, 0}};
    Rect r = v->rect();
    return {r.min(), r.max()};
}

// The content's box in the view's local space. Going through the world corners takes in the
// content's scale and rotation, and makes the result comparable with ViewBounds.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = _content.Get();
    RectTransform* v = viewRect();
    if (!c || !v) return {{0, 0}, {0, 0}};
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const Vec3& w : c->GetWorldCorners()) {
        Vec2 p = v->WorldToLocal({w.x, w.y});
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    // Content smaller than the view counts as the view's size, placed by its pivot, so
    // that it rests where its pivot says instead of sliding about.
    Bounds view = ViewBounds();
    Vec2 excess = view.size() - b.size();
    for (int i = 0; i < 2; ++i)
        if (excess[i] > 0) {
            // With a view of 300, content of 100 and pivot 1, min drops by the whole excess of 200
            // and max stays, so the content rests against the top or right.
            b.min[i] -= excess[i] * c->pivot()[i];
            b.max[i] += excess[i] * (1 - c->pivot()[i]);
        }
    return b;
}

Vec2 ScrollRect::CalculateOffset(const Vec2& delta) const {
    Vec2 offset(0, 0);
    if (_movementType == MovementType::Unrestricted) return offset;
    Bounds view = ViewBounds(), content = ContentBounds();
    bool axes[2] = {_horizontal, _vertical};
    for (int i = 0; i < 2; ++i) {
        if (!axes[i]) continue;
        float min = content.min[i] + delta[i], max = content.max[i] + delta[i];
        // For a view from 0 to 300 and content from 0 to 500, a delta of 40 leaves a gap of 40 at
        // the low end, and the offset is -40. The 0.001 tolerance below keeps rounding errors from
        // counting as gaps.
        float minOffset = view.min[i] - min, maxOffset = view.max[i] - max;
        if (minOffset < -0.001f)
            offset[i] = minOffset;
        else if (maxOffset > 0.001f)
            offset[i] = maxOffset;
    }
    return offset;
}

// Drags, glides and SetNormalizedPosition all move the content through here, so locked axes hold
// for each of them. Listeners are called after the move, and not at all when nothing changed.
void ScrollRect::SetContentPosition(Vec2 p) {
    RectTransform* c = _content.Get();
    if (!c) return;
    Vec2 old = c->anchoredPosition();
    if (!_horizontal) p.x = old.x;
    if (!_vertical) p.y = old.y;
    if (p == old) return;
    c->SetAnchoredPosition(p);
    _onValueChanged.Invoke(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() const {
    Bounds view = ViewBounds(), content = ContentBounds();
    Vec2 out(0, 0);
    for (int i = 0; i < 2; ++i) {
        float range = content.size()[i] - view.size()[i];
        // Content from -100 to 400 in a view from 0 to 300 has a range of 200 and gives 0.5.
        // Content that fits gives 0.
        out[i] = range > 0.001f ? (view.min[i] - content.min[i]) / range : 0.0f;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(const Vec2& p) {
    RectTransform* c = _content.Get();
    if (!c) return;
    Bounds view = ViewBounds(), content = ContentBounds();
    Vec2 pos = c->anchoredPosition();
    for (int i = 0; i < 2; ++i) {
        float range = content.size()[i] - view.size()[i];
        if (range <= 0) continue;
        float wantedMin = view.min[i] - p[i] * range;
        // Applies the difference between wanted and present edge, because bounds and anchored
        // position have different origins. The result is not limited to 0..1.
        pos[i] += wantedMin - content.min[i];
    }
    SetContentPosition(pos);
    _velocity = {0, 0};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A glide stops here, before a drag has begun.
    _velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* v = viewRect();
    // When refused, _dragging stays false and OnDrag ignores the moves that follow.
    if (!v || !_content || !CanvasGroup::AllowsInteraction(gameObject())) return;
    // From the press, so that the content stays under the finger over the drag threshold.
    _pointerStart = v->WorldToLocal(e.pressPosition);
    _contentStart = _content->anchoredPosition();
    _dragging = true;
    _velocity = {0, 0};
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* v = viewRect();
    if (!_dragging || !v || !_content) return;
    Vec2 pointer = v->WorldToLocal(e.position);
    // Measured from the start of the drag rather than added up step by step, so errors do not
    // build up and the content meets the finger again after an overshoot.
    Vec2 position = _contentStart + (pointer - _pointerStart);
    Vec2 offset = CalculateOffset(position - _content->anchoredPosition());
    // Brings the content fully inside first; Elastic then gives back a damped part of the
    // overshoot. An offset of -100 in a view of 400 ends about 48 outside.
    position += offset;
    if (_movementType == MovementType::Elastic) {
        Vec2 viewSize = ViewBounds().size();
        for (int i = 0; i < 2; ++i)
            if (offset[i] != 0) position[i] -= RubberDelta(offset[i], viewSize[i]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity is kept, so LateUpdate can carry the content on.
    _dragging = false;
}

void ScrollRect::OnDisable() {
    // Ends the drag here, so that it does not resume when the component is enabled again.
    _dragging = false;
    _velocity = {0, 0};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = _content.Get();
    if (!c) return;
    // Unscaled, so scrolling goes on while game time is slowed or stopped.
    float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    Vec2 position = c->anchoredPosition();
    Vec2 offset = CalculateOffset({0, 0});
    if (!_dragging && (offset != Vec2(0, 0) || _velocity != Vec2(0, 0))) {
        for (int i = 0; i < 2; ++i) {
            // Out of bounds the spring takes over from inertia, axis by axis, and starts with the
            // speed the content already has.
            if (_movementType == MovementType::Elastic && offset[i] != 0) {
                float speed = _velocity[i];
                position[i] = SmoothDamp(position[i], position[i] + offset[i], speed, _elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                _velocity[i] = speed;
            } else if (_inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 1000 is 135 after one second. Speeds below 1 are cut to zero so that
                // the motion ends.
                _velocity[i] *= std::pow(std::clamp(_decelerationRate, 0.0f, 1.0f), dt);
                if (std::fabs(_velocity[i]) < 1) _velocity[i] = 0;
                position[i] += _velocity[i] * dt;
            } else {
                _velocity[i] = 0;
            }
        }
        // Comes after the inertia step, whose new position may lie outside.
        if (_movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentPosition(position);
    }
    if (_dragging && _inertia) {
        Vec2 now = c->anchoredPosition();
        Vec2 newVelocity = (now - _prevPosition) / dt;
        // Blends in the drag's speed to smooth out jitter: a frame of 0.02 seconds counts for 0.2,
        // and one of 0.1 or longer replaces the old value.
        _velocity = glm::mix(_velocity, newVelocity, std::min(1.0f, dt * 10));
    }
    // Kept up even when idle, so that the first frame of a drag measures only its own movement.
    _prevPosition = c->anchoredPosition();
}

}  // namespace engine::ui

void engine::ui::ScrollRect::fields(engine::Fields& f) {
    f("content", _content)("viewport", _viewport)("horizontal", _horizontal)("vertical", _vertical);
    f("movementType", _movementType)("elasticity", _elasticity)("inertia", _inertia);
    f("decelerationRate", _decelerationRate)("onValueChanged", _onValueChanged);
}
