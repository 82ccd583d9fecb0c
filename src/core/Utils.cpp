/*
 * Stateless helpers for numbers, vectors, transforms and scene paths. The numeric ones work on
 * plain values and do not check their ranges, while the averages and SetActive tolerate empty
 * lists.
 */
#include "src/core/Utils.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Utils {

// Values outside the input range extrapolate: Map(15, 0, 10, 0, 100) gives 150. inMin and inMax
// must differ, since their difference is the divisor.
float Map(float x, float inMin, float inMax, float outMin, float outMax) {
    return (x - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}
float Map01In(float x, float outMin, float outMax) { return (outMax - outMin) * x + outMin; }
float Map01Out(float x, float inMin, float inMax) { return (x - inMin) / (inMax - inMin); }

int RoundToLargestInt(float a) {
    float f = std::floor(a);
    // Adds one only when a fraction was cut off: 2.1 gives 2 + 1 = 3, -2.5 gives -3 + 1 = -2, and
    // 3.0 stays 3.
    return int(f) + (a > f ? 1 : 0);
}

float Abs(float a) { return std::fabs(a); }
float Sign(float a) { return a >= 0 ? 1.0f : -1.0f; }
float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
float Clamp01(float v) { return Clamp(v, 0, 1); }
float Min(float a, float b) { return a < b ? a : b; }
float Max(float a, float b) { return a > b ? a : b; }
float Revert01(float a) { return 1 - a; }
int FloorToInt(float a) { return int(std::floor(a)); }

float Average(const std::vector<float>& values) {
    if (values.empty()) return 0;
    float sum = 0;
    for (float v : values) sum += v;
    return sum / float(values.size());
}

engine::Vec3 Average(const std::vector<engine::Vec3>& values) {
    if (values.empty()) return {0, 0, 0};
    engine::Vec3 sum{0, 0, 0};
    for (auto& v : values) sum += v;
    return sum / float(values.size());
}

engine::Vec3 WithZ(engine::Vec3 v, float z) {
    v.z = z;
    return v;
}

void Reset(engine::Transform& t, engine::Transform* parent) {
    if (parent) t.SetPositionAndRotation(parent->position(), parent->rotation());
    else t.SetPositionAndRotation({0, 0, 0}, engine::Quat(1, 0, 0, 0));
    // Position and rotation above are world values but scale is local, so under a parent scaled by
    // 2 the object still appears at twice its size.
    t.SetLocalScale({1, 1, 1});
}

void ResetLocal(engine::Transform& t) { Reset(t, t.parent()); }

void SetActive(const std::vector<engine::GameObject*>& objects, bool value) {
    for (auto* g : objects)
        if (g) g->SetActive(value);
}

}  // namespace Utils

namespace Utility {
std::string GetSceneNameFromScenePath(std::string_view path) {
    // The folder is cut first so that a dot in a folder name is not taken for the extension:
    // "v1.2/Main" gives "Main", and "a/Level.1.unity" gives "Level.1".
    auto slash = path.find_last_of('/');
    std::string_view rest = slash == std::string_view::npos ? path : path.substr(slash + 1);
    auto dot = rest.find_last_of('.');
    return std::string(dot == std::string_view::npos ? rest : rest.substr(0, dot));
}
}  // namespace Utility
