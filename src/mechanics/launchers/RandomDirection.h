// A random direction from the run's seeded generator, so that a level that scatters things
// replays the same way.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace launchers {

/// A uniform unit vector (a point in the unit ball, pushed out to its surface).
inline engine::Vec3 RandomUnitVector() {
    for (int i = 0; i < 16; ++i) {
        engine::Vec3 v = engine::Random::insideUnitSphere();
        float l = glm::length(v);
        if (l > 1e-4f) return v / l;
    }
    return {0, 1, 0};
}

}  // namespace launchers
