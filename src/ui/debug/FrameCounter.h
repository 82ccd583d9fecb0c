// FrameCounter: the frame counter's figures apart from its screen: running current,
// average, minimum and maximum of the frame rate and of two timings, the last 75 samples
// of each, and the graph points of a sample list between its running minimum and maximum.
#pragma once

#include <array>
#include <limits>
#include <vector>

#include "engine/core/Math.h"

class FrameCounter {
public:
    static constexpr int LINES_POINTS_COUNT = 75;

    struct FPS {
        float CurrentFPS = 0;
        float AverageFPS = 0;
        float MinFPS = std::numeric_limits<float>::max();
        float MaxFPS = std::numeric_limits<float>::lowest();
    };
    using Samples = std::array<float, LINES_POINTS_COUNT>;

    FrameCounter();
    /// The frame rate for a frame of `unscaledSeconds` (0 or less counts as the top of the range).
    static float RateOf(float unscaledSeconds);
    /// Takes one frame's figures; with `appendSamples` they also enter the sample lists.
    void Add(float fps, float cpuMs, float gpuMs, bool appendSamples);
    /// Appends the current figures to the sample lists (dropping the oldest).
    void AppendSamples();

    /// Sample k at x = 2k / 75 - 1, y = 2 (value - min) / (max - min) - 1; a flat range
    /// (min equal to max, or no figures yet) draws the line through the middle.
    static std::vector<engine::Vec2> GraphPoints(const Samples& values, float min, float max);

    const FPS& fps() const { return _fps; }
    const FPS& cpu() const { return _cpuTime; }
    const FPS& gpu() const { return _gpuTime; }
    const Samples& fpsValues() const { return _fpsValues; }
    const Samples& cpuValues() const { return _cpuValues; }
    const Samples& gpuValues() const { return _gpuValues; }
    int frames() const { return _itteration - 1; }

private:
    static void Update(FPS& s, float value);
    static void Push(Samples& s, float value);

    FPS _fps, _cpuTime, _gpuTime;
    Samples _fpsValues{}, _cpuValues{}, _gpuValues{};
    int _itteration = 1;
    float _framesCount = 0;
};
