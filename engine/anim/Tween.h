// Tween: moves a value from A to B over a duration along an easing shape. A tween is a
// routine owned by a component, so it ends when that component's object is deactivated or
// destroyed; it also ends, quietly, when the transform it moves is destroyed.
//
//   engine::Tween::LocalPosition(*this, coin.transform(), {0, 2, 0}, 0.4f,
//                                {.ease = engine::Ease::OutBack, .onComplete = [this] { Bank(); }});
//   auto pop = engine::Tween::LocalScale(*this, transform(), {0, 0, 0}, {1, 1, 1}, 0.3f,
//                                        {.ease = engine::Ease::OutElastic, .unscaled = true});
//   pop.Cancel();                       // stops where it is; onComplete is not called
//   co_await pop.routine();             // inside a routine: waits until it has ended
//
// Each frame (after Update) the tween writes the eased value of its elapsed time; the last
// write is exactly the end value, then onComplete runs.
#pragma once

#include <functional>

#include "engine/anim/Easing.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class Transform;

struct TweenOptions {
    Ease ease = Ease::Linear;
    /// Runs on unscaled time (goes on while the game is paused).
    bool unscaled = false;
    /// Seconds to wait before starting (the start value is written when it starts).
    float delay = 0;
    /// Called once the end value has been written (not when cancelled or killed).
    std::function<void()> onComplete;
};

/// A started tween.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(RoutineHandle routine) : _routine(std::move(routine)) {}
    /// Stops the tween where it is.
    void Cancel();
    bool IsRunning() const { return _routine.IsRunning(); }
    const RoutineHandle& routine() const { return _routine; }

private:
    RoutineHandle _routine;
};

class Tween {
public:
    /// Calls `apply` with values from `from` to `to` (eased) over `seconds`, owned by `owner`.
    static TweenHandle Value(Component& owner, float from, float to, float seconds,
                             std::function<void(float)> apply, TweenOptions options = {});

    static TweenHandle LocalPosition(Component& owner, Transform& target, const Vec3& from, const Vec3& to,
                                     float seconds, TweenOptions options = {});
    /// From the target's present local position.
    static TweenHandle LocalPosition(Component& owner, Transform& target, const Vec3& to, float seconds,
                                     TweenOptions options = {});
    static TweenHandle LocalScale(Component& owner, Transform& target, const Vec3& from, const Vec3& to,
                                  float seconds, TweenOptions options = {});
    static TweenHandle LocalScale(Component& owner, Transform& target, const Vec3& to, float seconds,
                                  TweenOptions options = {});
    /// Turns through Euler angles in degrees, so a turn of 360 or more spins fully.
    static TweenHandle LocalEulerAngles(Component& owner, Transform& target, const Vec3& from, const Vec3& to,
                                        float seconds, TweenOptions options = {});
    /// Turns from the present rotation to `to` along the shortest way.
    static TweenHandle LocalRotation(Component& owner, Transform& target, const Quat& to, float seconds,
                                     TweenOptions options = {});
};

}  // namespace engine
