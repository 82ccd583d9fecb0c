// Change test for carved shapes: small jitter must not rebuild tiles every frame.
#include "engine/nav/NavCarveShape.h"

#include <cmath>

namespace engine {

bool NavCarveShape::MovedFrom(const NavCarveShape& other, float moveThreshold) const {
    constexpr float kSizeEpsilon = 1e-3f;
    constexpr float kYawEpsilon = 0.035f;  // about 2 degrees
    if (kind != other.kind) return true;
    if (glm::length(center - other.center) > moveThreshold) return true;
    if (kind == Kind::Cylinder)
        return std::abs(radius - other.radius) > kSizeEpsilon ||
               std::abs(height - other.height) > kSizeEpsilon;
    Vec3 d = glm::abs(halfExtents - other.halfExtents);
    if (d.x > kSizeEpsilon || d.y > kSizeEpsilon || d.z > kSizeEpsilon) return true;
    float turn = std::remainder(yaw - other.yaw, 6.2831853f);
    return std::abs(turn) > kYawEpsilon;
}

}  // namespace engine
