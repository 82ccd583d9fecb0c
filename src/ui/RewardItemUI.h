// RewardItemUI: one icon of the reward overlay's pool and its flight. An idle item stays
// on its (shown) object with the picture off; a started one waits out its delay, then
// shows the picture and moves from its start point (plus its random offset) to the
// target along the settings' curves, going idle again when it arrives.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/RewardItemSettings.h"

class RewardItemUI {
public:
    explicit RewardItemUI(engine::ui::RectTransform* rect = nullptr) : RectTransform(rect) {}

    engine::Ref<engine::ui::RectTransform> RectTransform;
    bool Active = false;
    RewardItemSettings Settings;
    float Delay = 0;                 // seconds left before it sets off
    engine::Vec2 StartOffset{0, 0};  // canvas units from the start point
    engine::Ref<engine::ui::RectTransform> Start, Target;

    /// The item's picture, looked up on first use (null when the object has none).
    engine::ui::Image* Image();
    /// Flight time 0..1.
    float T() const { return _t; }
    /// Sets the flight time, clamped to 0..1.
    void SetT(float t);

    /// Sets off from `start` to `target` after `delay` seconds, `offset` canvas units aside.
    void Begin(const RewardItemSettings& settings, engine::ui::RectTransform* start,
               engine::ui::RectTransform* target, engine::Vec2 offset, float delay);
    /// Advances by `dt` seconds; `canvasScale` turns canvas units into screen pixels.
    void Tick(float dt, float canvasScale);
    /// Idle now: picture off, not flying.
    void Stop();

private:
    void Place(float canvasScale);

    engine::Ref<engine::ui::Image> _image;
    float _t = 0;
};
