/*
 * Turns the engine's first touch into pressed, held and released events. Update samples the touch
 * each frame and Feed compares it with the stored state, so a new press raises pressed and held
 * together, later frames raise held, and the end raises released once.
 */
#include "src/player/InputService.h"

#include "engine/input/Input.h"
#include "src/core/Services.h"

void InputService::Awake() {
    Instance = this;
    Services::Register<IInputService>(this);
}

void InputService::Update() {
    if (!_enabled) {
        _pressed = false;  // no release for a press cut short
        return;
    }
    Feed(SampleTouch());
}

bool InputService::SampleTouch() {
    bool press = false;
    if (_allowTouch) {
        press = engine::Input::touchCount() > 0;
    } else if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) {
        // A touch is judged only in the frame it begins; if refused, its later phases fall to the
        // branch below and stay refused.
        _allowTouch = !engine::Input::IsPointerOverUI(engine::Input::GetTouch(0).fingerId);
        press = _allowTouch;
    } else {
        _allowTouch = false;
    }
    // Cleared before the touch is read, so the released event carries (0, 0), not the last
    // position.
    _point = {0, 0, 0};
    if (press) {
        engine::Vec2 p = engine::Input::GetTouch(0).position;
        _point = {p.x, p.y, 0};
    } else {
        _allowTouch = false;
    }
    return press;
}

void InputService::Feed(bool press) {
    engine::Vec2 point{_point.x, _point.y};
    if (press) {
        if (!_pressed) _onPressed.Raise(point);
        _onHold.Raise(point);
        _pressed = true;
    } else if (_pressed) {
        _onReleased.Raise(point);
        _pressed = false;
    }
}
