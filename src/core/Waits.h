// Waits measured in frames and physics steps, for routines.
//   co_await WaitForFrames(3);        // three frames' worth of game time
//   co_await WaitForPhysicsSteps(10); // until the physics clock has advanced ten steps
#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Time.h"

/// Waits while game time is below now + frame delta × frames (time, not a frame count:
/// with steady frames it lasts `frames` frames).
inline engine::While WaitForFrames(int frames) {
    const engine::TimeState& t = engine::Time::State();
    double until = t.time + t.deltaTime * frames;
    return engine::While([until] { return engine::Time::State().time < until; });
}

/// Waits while the physics clock is below now + fixed step × steps.
inline engine::While WaitForPhysicsSteps(int steps) {
    const engine::TimeState& t = engine::Time::State();
    double until = t.fixedTime + t.fixedDeltaTime * steps;
    // A hair of slack: the clock adds the step one at a time.
    return engine::While([until] { return engine::Time::State().fixedTime < until - 1e-9; });
}
