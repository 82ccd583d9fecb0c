// Small shared helpers: numeric mapping and rounding, vector and transform helpers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Transform;
class GameObject;
}  // namespace engine

namespace Utils {

/// (x - inMin) * (outMax - outMin) / (inMax - inMin) + outMin, not clamped.
float Map(float x, float inMin, float inMax, float outMin, float outMax);
/// (outMax - outMin) * x + outMin.
float Map01In(float x, float outMin, float outMax);
/// (x - inMin) / (inMax - inMin).
float Map01Out(float x, float inMin, float inMax);
/// The floor of a, plus 1 when a is above its floor (the ceiling of finite values).
int RoundToLargestInt(float a);

float Abs(float a);
float Sign(float a);  // 1 for a >= 0, else -1
float Clamp(float v, float min, float max);
float Clamp01(float v);
float Min(float a, float b);
float Max(float a, float b);
/// 1 - a.
float Revert01(float a);
int FloorToInt(float a);
/// Sum divided by count; 0 for an empty list.
float Average(const std::vector<float>& values);
engine::Vec3 Average(const std::vector<engine::Vec3>& values);

engine::Vec3 WithZ(engine::Vec3 v, float z);
/// Puts `t` at the parent's position and rotation (the origin without one), scale one.
void Reset(engine::Transform& t, engine::Transform* parent);
/// Reset with its own parent.
void ResetLocal(engine::Transform& t);
void SetActive(const std::vector<engine::GameObject*>& objects, bool value);

}  // namespace Utils

namespace Utility {
/// The part of a path after the last "/" and before the last ".".
std::string GetSceneNameFromScenePath(std::string_view path);
}  // namespace Utility
