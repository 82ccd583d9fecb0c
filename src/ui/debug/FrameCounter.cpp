/*
 * Keeps running figures for three series, with a fixed-length list of samples for each, and scales
 * such a list into graph points. Add updates the figures first and AppendSamples copies the
 * current ones, so a caller that appends by itself must do it after Add.
 */
#include "src/ui/debug/FrameCounter.h"

#include <algorithm>
#include <cmath>

FrameCounter::FrameCounter() {
    _fpsValues.fill(std::numeric_limits<float>::min());
    _cpuValues.fill(std::numeric_limits<float>::min());
    _gpuValues.fill(std::numeric_limits<float>::min());
}

float FrameCounter::RateOf(float unscaledSeconds) {
    constexpr float kTop = 2147483648.0f;
    // Written as a negation so that NaN also takes this branch.
    if (!(unscaledSeconds > 0)) return kTop;
    return std::clamp(1.0f / unscaledSeconds, 0.0f, kTop);
}

void FrameCounter::Update(FPS& s, float value) {
    s.CurrentFPS = value;
    s.MinFPS = std::min(s.MinFPS, value);
    s.MaxFPS = std::max(s.MaxFPS, value);
}

void FrameCounter::Push(Samples& s, float value) {
    std::rotate(s.begin(), s.begin() + 1, s.end());
    s.back() = value;
}

void FrameCounter::Add(float fps, float cpuMs, float gpuMs, bool appendSamples) {
    _framesCount += fps;
    Update(_fps, fps);
    Update(_cpuTime, cpuMs);
    Update(_gpuTime, gpuMs);
    // The divisor starts at 1 and is raised afterwards, so it equals the frames summed: 60 then 30
    // gives 90 / 2 = 45.
    _fps.AverageFPS = _framesCount / float(_itteration);
    ++_itteration;
    if (appendSamples) AppendSamples();
}

void FrameCounter::AppendSamples() {
    Push(_fpsValues, _fps.CurrentFPS);
    Push(_cpuValues, _cpuTime.CurrentFPS);
    Push(_gpuValues, _gpuTime.CurrentFPS);
}

std::vector<engine::Vec2> FrameCounter::GraphPoints(const Samples& values, float min, float max) {
    std::vector<engine::Vec2> points;
    points.reserve(values.size());
    const float range = max - min;
    // Before the first figure max lies below min, which makes the range negative and the line
    // flat.
    const bool flat = !(range > 0) || !std::isfinite(range);
    for (int k = 0; k < LINES_POINTS_COUNT; ++k) {
        const float x = 2.0f * float(k) / float(LINES_POINTS_COUNT) - 1.0f;
        // With min 20 and max 60, a value of 50 gives y = 0.5.
        const float y = flat ? 0.0f : std::clamp(2.0f * (values[std::size_t(k)] - min) / range - 1.0f, -1.0f, 1.0f);
        points.push_back({x, y});
    }
    return points;
}
