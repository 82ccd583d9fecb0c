// Vector, quaternion and colour types shared by the engine and the game, with the
// conventions the game relies on: x right, y up, z forward (away from the camera),
// Euler angles in degrees applied in the order z, x, y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdint>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Linear RGBA colour with components in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    /// From 0xRRGGBB (opaque).
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return Color(((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha);
    }
    friend bool operator==(const Color&, const Color&) = default;
};

namespace math {

inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};

/// Rotation from Euler angles in degrees (z first, then x, then y).
Quat Euler(const Vec3& degrees);
/// Euler angles in degrees (each in 0..360) of a rotation; inverse of Euler().
Vec3 EulerAngles(const Quat& q);
/// Rotation that turns the forward axis to `forward` with `up` as near as possible to the up axis.
Quat LookRotation(const Vec3& forward, const Vec3& up = Up);
/// Rotation of `degrees` about `axis`.
Quat AngleAxis(float degrees, const Vec3& axis);

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
/// Normalised linear interpolation between two rotations (shortest path).
Quat Lerp(const Quat& a, const Quat& b, float t);
Quat Slerp(const Quat& a, const Quat& b, float t);
Color Lerp(const Color& a, const Color& b, float t);

}  // namespace math
}  // namespace engine
