/*
 * Moves the cover's alpha one step per frame inside routines. Show covers or uncovers for a caller
 * that waits, while Transition starts the whole cover, callback, uncover sequence itself.
 */
#include "src/ui/TransitionController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"

void TransitionController::Awake() {
    SetAlpha(0);
    SetImageOn(false);
}

void TransitionController::SetAlpha(float a) {
    _alpha = std::clamp(a, 0.0f, 1.0f);
    if (_image) _image->SetColorChannel(3, _alpha);
}

void TransitionController::SetImageOn(bool on) {
    if (_image) _image->SetEnabled(on);
}

engine::Routine TransitionController::Fade(float target, float duration) {
    if (duration <= 0) {  // a cut: no division by a zero duration
        SetAlpha(target);
        co_return;
    }
    // Starting from the present alpha lets a fade begin half covered without a jump.
    const float start = _alpha;
    float t = 0;
    while (true) {
        // Progress is a fraction: a 0.1 s frame of a 0.5 s fade adds 0.2.
        t += engine::Time::unscaledDeltaTime() / duration;
        if (t >= 1) break;
        SetAlpha(start + (target - start) * t);
        co_await engine::NextFrame();
    }
    // The loop leaves before drawing t >= 1, so the exact target is set here.
    SetAlpha(target);
}

engine::Routine TransitionController::Show(bool show, float duration) {
    if (show) {
        SetImageOn(true);
        co_await Fade(1, duration);
    } else {
        co_await Fade(0, duration);
        SetImageOn(false);
    }
}

engine::Routine TransitionController::Sequence(std::function<void()> callback, float duration) {
    SetImageOn(true);
    co_await Fade(1, duration);
    // Runs at full cover, so its changes stay hidden.
    if (callback) callback();
    co_await Fade(0, duration);
    SetImageOn(false);
}

void TransitionController::Transition(std::function<void()> callback, float duration) {
    StartRoutine(Sequence(std::move(callback), duration));
}

void TransitionController::fields(engine::Fields& f) { f("TransitionImage", _image); }
