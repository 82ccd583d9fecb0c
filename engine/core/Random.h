// The seeded random source. One generator for the whole run so that a run with the same
// seed and the same inputs repeats exactly.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    static void InitState(std::uint64_t seed);
    /// The seed of the last InitState (1 until one is made).
    static std::uint64_t Seed();
    /// A float in [min, max] (both ends possible).
    static float Range(float min, float max);
    /// An int in [min, max) (max excluded); min when max <= min.
    static int Range(int min, int max);
    /// A float in [0, 1].
    static float value();
    /// A point inside the unit sphere.
    static Vec3 insideUnitSphere();
    /// A point inside the unit circle.
    static Vec2 insideUnitCircle();
    static std::uint64_t NextBits();
};

/// A generator of its own, the same algorithm as Random's: for draws that must not depend
/// on how many draws the rest of the run has made (a level that repeats whatever came before).
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1);
    /// A float in [min, max] (both ends possible).
    float Range(float min, float max);
    /// An int in [min, max) (max excluded); min when max <= min.
    int Range(int min, int max);
    std::uint64_t NextBits();

private:
    std::uint64_t _s[4];
};

}  // namespace engine
