// Tweens as routines: one generic routine that eases a fraction from 0 to 1 and hands it to
// an interpolating writer.
#include "engine/anim/Tween.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// `write` receives the eased fraction and returns false once its target is gone.
Routine Run(float seconds, TweenOptions options, std::function<bool(float)> write) {
    // Nothing is written during the delay, so the target keeps whatever value it has until then.
    // The `unscaled` option picks the clock for this wait as well as for the tween itself.
    if (options.delay > 0) {
        if (options.unscaled)
            co_await RealSeconds(options.delay);
        else
            co_await GameSeconds(options.delay);
    }
    float elapsed = 0;
    // A duration of zero or less skips the start value and the loop, so the end value is written
    // without waiting for a frame and the division by `seconds` is never reached.
    if (seconds > 0) {
        if (!write(0)) co_return;
        while (elapsed < seconds) {
            co_await NextFrame();
            elapsed += options.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
            // Leaving before the write keeps a fraction past the end from being eased; the write
            // after the loop finishes the job. With 0.4 seconds and frames of 0.15, the fractions
            // are 0, 0.375, 0.75 and then 1.
            if (elapsed >= seconds) break;
            if (!write(Evaluate(options.ease, elapsed / seconds))) co_return;
        }
    }
    if (!write(1)) co_return;  // exactly the end value, whatever the shape
    if (options.onComplete) options.onComplete();
}

// The options and writer are moved into by-value parameters of the coroutine, which live in its
// frame. References would dangle after the first suspension, when this call has long returned.
TweenHandle Start(Component& owner, float seconds, TweenOptions options, std::function<bool(float)> write) {
    return TweenHandle(owner.StartRoutine(Run(seconds, std::move(options), std::move(write))));
}

}  // namespace

// Only sets a flag on the run, and does nothing when there is no run left to lock.
void TweenHandle::Cancel() {
    if (auto run = _routine.run().lock()) run->cancelled = true;
}

TweenHandle Tween::Value(Component& owner, float from, float to, float seconds,
                         std::function<void(float)> apply, TweenOptions options) {
    // The writer always reports success, as there is no target to watch. Whatever `apply` captures
    // must therefore live as long as the tween may run.
    return Start(owner, seconds, std::move(options), [from, to, apply = std::move(apply)](float f) {
        apply(math::Lerp(from, to, f));
        return true;
    });
}

TweenHandle Tween::LocalPosition(Component& owner, Transform& target, const Vec3& from, const Vec3& to,
                                 float seconds, TweenOptions options) {
    // The target may be destroyed between frames, so the writer holds a Ref and tests it before
    // each write instead of keeping the plain reference.
    Ref<Transform> ref(&target);
    return Start(owner, seconds, std::move(options), [ref, from, to](float f) {
        if (!ref) return false;
        ref->SetLocalPosition(math::Lerp(from, to, f));
        return true;
    });
}

TweenHandle Tween::LocalPosition(Component& owner, Transform& target, const Vec3& to, float seconds,
                                 TweenOptions options) {
    // The start is read now, not when a delay ends: a target moved during the delay goes back to
    // this position when the tween starts.
    return LocalPosition(owner, target, target.localPosition(), to, seconds, std::move(options));
}

TweenHandle Tween::LocalScale(Component& owner, Transform& target, const Vec3& from, const Vec3& to,
                              float seconds, TweenOptions options) {
    Ref<Transform> ref(&target);
    return Start(owner, seconds, std::move(options), [ref, from, to](float f) {
        if (!ref) return false;
        ref->SetLocalScale(math::Lerp(from, to, f));
        return true;
    });
}

TweenHandle Tween::LocalScale(Component& owner, Transform& target, const Vec3& to, float seconds,
                              TweenOptions options) {
    // As with the position, the starting scale is the one at the time of the call, even with a
    // delay.
    return LocalScale(owner, target, target.localScale(), to, seconds, std::move(options));
}

TweenHandle Tween::LocalEulerAngles(Component& owner, Transform& target, const Vec3& from, const Vec3& to,
                                    float seconds, TweenOptions options) {
    Ref<Transform> ref(&target);
    return Start(owner, seconds, std::move(options), [ref, from, to](float f) {
        if (!ref) return false;
        // Each angle is interpolated as a plain number: from 0 to 360 the halfway angle is 180,
        // where quaternions would see two equal rotations and not turn at all.
        ref->SetLocalEulerAngles(math::Lerp(from, to, f));
        return true;
    });
}

TweenHandle Tween::LocalRotation(Component& owner, Transform& target, const Quat& to, float seconds,
                                 TweenOptions options) {
    Ref<Transform> ref(&target);
    Quat from = target.localRotation();
    return Start(owner, seconds, std::move(options), [ref, from, to](float f) {
        if (!ref) return false;
        // Back and elastic shapes overshoot: slerp extrapolates past either end.
        ref->SetLocalRotation(glm::normalize(glm::slerp(from, to, f)));
        return true;
    });
}

}  // namespace engine
