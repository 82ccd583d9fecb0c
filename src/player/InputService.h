// InputService: the first touch on the screen as pressed / held / released notifications.
// A touch that begins over a UI element is ignored for its whole life; a touch that begins
// on open screen keeps the press alive while any finger stays down. The mouse is finger 0
// of the engine's touches, so one sampler serves both.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/core/services/IInputService.h"

class InputService final : public engine::Component, public IInputService {
public:
    static constexpr const char* TypeName = "InputService";
    static inline engine::Ref<InputService> Instance;

    engine::Event<engine::Vec2>& OnPressed() override { return _onPressed; }
    engine::Event<engine::Vec2>& OnHold() override { return _onHold; }
    engine::Event<engine::Vec2>& OnReleased() override { return _onReleased; }
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool value) override { _enabled = value; }
    bool IsPressed() const override { return _pressed; }
    engine::Vec2 Point() const override { return {_point.x, _point.y}; }

private:
    void Awake() override;
    void Start() override { _enabled = true; }
    void Update() override;
    /// Samples the touch screen; true when there is an accepted press.
    bool SampleTouch();
    void Feed(bool press);

    engine::Event<engine::Vec2> _onPressed, _onHold, _onReleased;
    bool _enabled = false;
    engine::Vec3 _point{0, 0, 0};
    bool _pressed = false;
    bool _allowTouch = false;
};
