// The seeded random source. One generator for the whole run so that a run with the same
// seed and the same inputs repeats exactly.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    static void InitState(std::uint64_t seed);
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

}  // namespace engine
