// Time: the clocks the game reads. Game time follows the time scale; unscaled and real
// time do not. Inside a physics step, time() and deltaTime() report the physics clock
// and the fixed step, so code reads the same in FixedUpdate and Update.
#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0;            // game time at the start of this frame
    double deltaTime = 0;       // game time of this frame
    double unscaledTime = 0;
    double unscaledDeltaTime = 0;
    double realtimeSinceStartup = 0;
    double fixedTime = 0;       // physics clock
    double fixedDeltaTime = 0.02;
    double timeScale = 1;
    double maximumDeltaTime = 1.0 / 3.0;
    std::int64_t frameCount = 0;
    std::int64_t fixedStepCount = 0;
    int targetFrameRate = 60;
    int maxStepsPerFrame = 8;
    bool inFixedTimeStep = false;
};

class Time {
public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float fixedTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    static float maximumDeltaTime();
    static std::int64_t frameCount();
    /// Number of physics steps taken since start-up.
    static std::int64_t fixedStepCount();
    static bool inFixedTimeStep();
    /// The physics clock catches up with game time without stepping: the next physics step
    /// comes one whole fixed step from now. (A level loaded then starts on a step boundary
    /// however the game got there.) Ignored inside a physics step.
    static void StartPhysicsClockNow();
    /// Frames per second the window loop aims for (the headless clock is always 60).
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    /// The state itself, advanced by the frame loop (and by tests).
    static TimeState& State();
};

}  // namespace engine
