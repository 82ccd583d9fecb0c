// Curve: a value over time given by keys with tangents (cubic Hermite between keys),
// clamped before the first key and after the last. Level authors use curves for speeds,
// weights and fades.
#pragma once

#include <vector>

namespace engine {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);
    /// A straight line from (t0, v0) to (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);
    static Curve Constant(float value);

    float Evaluate(float time) const;
    const std::vector<CurveKey>& keys() const { return _keys; }
    void AddKey(CurveKey key);
    bool empty() const { return _keys.empty(); }

private:
    std::vector<CurveKey> _keys;  // sorted by time
};

}  // namespace engine
