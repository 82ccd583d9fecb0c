/*
 * Does the vector maths for a portal pair and keeps no state. Portal calls Between once per trip
 * and applies that turn to offset, velocities and rotations; ExitVelocity and AlongFace then fit
 * the turned values to the exit's face.
 */
#include "src/mechanics/portals/PortalTurn.h"

#include <cmath>

namespace PortalTurn {

using engine::Vec3;

engine::Quat Between(const Vec3& entryFacing, const Vec3& exitFacing) {
    const Vec3 in = -entryFacing;
    const float inFlat = std::hypot(in.x, in.y), outFlat = std::hypot(exitFacing.x, exitFacing.y);
    if (inFlat > 1e-4f && outFlat > 1e-4f) {
        // Example: an entry facing up is entered downwards, at -90 degrees, and an exit facing
        // right is at 0. The turn is +90 degrees, which takes a fall of (0, -1) to (1, 0).
        const float angle = std::atan2(exitFacing.y, exitFacing.x) - std::atan2(in.y, in.x);
        return glm::angleAxis(angle, Vec3(0, 0, 1));
    }
    const float inLength = glm::length(in), outLength = glm::length(exitFacing);
    if (inLength < 1e-6f || outLength < 1e-6f) return engine::Quat(1, 0, 0, 0);
    const Vec3 a = in / inLength, b = exitFacing / outLength;
    // Rounding can push the dot product just past 1, where acos would give NaN.
    const float cosine = glm::clamp(glm::dot(a, b), -1.0f, 1.0f);
    Vec3 axis = glm::cross(a, b);
    // Parallel directions have no cross product to turn about. If they agree, no turn is needed;
    // if they are opposite, any perpendicular axis serves for the half turn, built from a world
    // axis that is not close to `a`.
    if (glm::length(axis) < 1e-6f) {
        if (cosine > 0) return engine::Quat(1, 0, 0, 0);
        axis = std::abs(a.x) < 0.9f ? glm::cross(a, Vec3(1, 0, 0)) : glm::cross(a, Vec3(0, 1, 0));
    }
    return glm::angleAxis(std::acos(cosine), glm::normalize(axis));
}

Vec3 ExitVelocity(const Vec3& turnedVelocity, const Vec3& exitFacing, float maxVelocity) {
    const float facingLength = glm::length(exitFacing);
    const Vec3 unit = facingLength > 1e-6f ? exitFacing / facingLength : Vec3(0);
    // A body that went in through the back would come out heading back in: its part across
    // the face is turned outwards.
    Vec3 turned = turnedVelocity;
    // Mirrors only the part across the face: -3 becomes -3 + 6 = 3, and motion along the face is
    // kept.
    if (const float across = glm::dot(turned, unit); across < 0) turned -= 2 * across * unit;
    // Halfway between the unit facing and the velocity: 10 straight out becomes 5.5, and a body at
    // rest still leaves at 0.5.
    Vec3 v = engine::math::Lerp(unit, turned, 0.5f);
    const float speed = glm::length(v);
    if (maxVelocity != 0 && speed > std::abs(maxVelocity)) v *= std::abs(maxVelocity) / speed;
    return v;
}

Vec3 AlongFace(const Vec3& offset, const Vec3& facing) { return offset - glm::dot(offset, facing) * facing; }

}  // namespace PortalTurn
