// SwipeAim: what a swipe means, in one place. The launch reads it when the finger lifts and
// the aim guide reads it every frame while the finger is down, so the guide shows exactly
// the launch that a release at this moment would give.
#pragma once

#include "engine/core/Math.h"

namespace SwipeAim {

/// Swipe units: pointer pixels divided by the shorter side of the screen. In portrait that is
/// the width; in landscape the height, so a swipe across the same share of the screen is
/// as strong either way up.
engine::Vec3 ToSwipeUnits(engine::Vec2 pixels, engine::Vec2 screen);

struct Aim {
    engine::Vec2 direction{0, 0};  // unit vector from the start to the pointer (zero when they meet)
    float distance = 0;            // swipe units
    float power = 0;               // distance / full-power distance, not capped
    bool launches = false;         // at or above the dead zone
    /// The share of the launch force a release would give: power capped at 1.
    float Strength() const { return power < 1 ? power : 1; }
};

/// The aim of a swipe from `start` to `now` (both in swipe units).
Aim FromSwipe(const engine::Vec3& start, const engine::Vec3& now, float maxSwipeDistance, float deadZone);

/// The total force of a launch of `magnitude` (capped at 1) with `maxForce` at full power.
inline float LaunchForce(float magnitude, float maxForce) {
    return (magnitude < 1.0f ? magnitude : 1.0f) * maxForce;
}

}  // namespace SwipeAim
