#include "src/ui/TransitionController.h"

#include "engine/core/Time.h"

engine::Routine TransitionController::Show(bool show, float duration) {
    float from = _alpha;
    float to = show ? 1.0f : 0.0f;
    if (duration <= 0) {  // a cut: no division by a zero duration
        _alpha = to;
        co_return;
    }
    float t = 0;
    while (t < 1) {
        t += engine::Time::unscaledDeltaTime() / duration;
        _alpha = from + (to - from) * (t > 1 ? 1 : t);
        co_await engine::NextFrame();
    }
    _alpha = to;
}
