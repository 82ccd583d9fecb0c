// TrailRenderer: a fading ribbon behind a moving object (a flung sausage, a flying coin).
// Keeps the object's positions of the last `_time` seconds and draws them as a strip
// facing the camera, from the start width and colour at the object to the end ones.
#pragma once

#include <deque>

#include "engine/render/Drawable.h"

namespace engine {

class TrailRenderer final : public Drawable {
public:
    static constexpr const char* TypeName = "TrailRenderer";
    void fields(engine::Fields& f);

    struct Point {
        Vec3 position;
        float time;
    };

    float time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    void SetWidth(float start, float end) {
        _startWidth = start;
        _endWidth = end;
    }
    void SetColors(const Color& start, const Color& end) {
        _startColor = start;
        _endColor = end;
    }
    bool emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    /// Forgets the trail (after a teleport).
    void Clear() { _points.clear(); }
    const std::deque<Point>& points() const { return _points; }

    void Collect(DrawContext& ctx) override;

protected:
    void LateUpdate() override;
    void OnEnable() override { _points.clear(); }

private:
    float _time = 0.4f;
    float _startWidth = 0.3f;
    float _endWidth = 0;
    Color _startColor{1, 1, 1, 0.8f};
    Color _endColor{1, 1, 1, 0};
    float _minVertexDistance = 0.05f;
    bool _emitting = true;
    std::deque<Point> _points;  // oldest first
};

}  // namespace engine
