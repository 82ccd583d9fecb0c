/*
 * Holds one process-wide TimeState and hands its clocks out as floats. The frame loop advances the
 * state through State(), while the getters only read it. The clocks stay double inside, so
 * rounding to float does not build up over a long run.
 */
#include "engine/core/Time.h"

namespace engine {

namespace {
TimeState g_state;
}

TimeState& Time::State() { return g_state; }

float Time::time() { return float(g_state.inFixedTimeStep ? g_state.fixedTime : g_state.time); }
float Time::deltaTime() {
    return float(g_state.inFixedTimeStep ? g_state.fixedDeltaTime : g_state.deltaTime);
}
float Time::unscaledTime() { return float(g_state.unscaledTime); }
float Time::unscaledDeltaTime() { return float(g_state.unscaledDeltaTime); }
float Time::realtimeSinceStartup() { return float(g_state.realtimeSinceStartup); }
float Time::fixedTime() { return float(g_state.fixedTime); }
float Time::fixedDeltaTime() { return float(g_state.fixedDeltaTime); }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero, negative and NaN steps are ignored and the old step stays.
    if (seconds > 0) g_state.fixedDeltaTime = seconds;
}
float Time::timeScale() { return float(g_state.timeScale); }
void Time::SetTimeScale(float scale) { g_state.timeScale = scale < 0 ? 0 : scale; }
float Time::maximumDeltaTime() { return float(g_state.maximumDeltaTime); }
std::int64_t Time::frameCount() { return g_state.frameCount; }
std::int64_t Time::fixedStepCount() { return g_state.fixedStepCount; }
bool Time::inFixedTimeStep() { return g_state.inFixedTimeStep; }
int Time::targetFrameRate() { return g_state.targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { g_state.targetFrameRate = fps; }
void Time::StartPhysicsClockNow() {
    // Within a step time() reads fixedTime, so moving it there would change the time in mid-step.
    if (!g_state.inFixedTimeStep) g_state.fixedTime = g_state.time;
}

}  // namespace engine
