// NavCarveShape: the world-space shape an obstacle cuts out of the navigation mesh,
// before it is widened by the agent's radius. Cylinders stand upright; boxes turn about
// the vertical axis only.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct NavCarveShape {
    enum class Kind { Cylinder, Box };
    Kind kind = Kind::Cylinder;
    Vec3 center{0, 0, 0};                // middle of the shape
    float radius = 0.5f;                 // cylinder
    float height = 2.0f;                 // cylinder: full height
    Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // box
    float yaw = 0;                       // box: radians about +y (the box's x axis is (cos, 0, -sin))

    /// True when this differs from `other` by more than `moveThreshold` in position or by
    /// any real change of size, kind or turn.
    bool MovedFrom(const NavCarveShape& other, float moveThreshold) const;
};

}  // namespace engine
