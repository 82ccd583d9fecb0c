// CameraState: where a camera is and what it sees; the rig blends between such states.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct CameraState {
    Vec3 position{0, 0, -10};
    Quat rotation{1, 0, 0, 0};
    float orthographicSize = 5;
    float fieldOfView = 60;

    /// The state part way from a to b (positions and lenses linearly, rotations spherically).
    static CameraState Blend(const CameraState& a, const CameraState& b, float t);
};

/// Receives the rig's output lens; the rendering camera implements it.
class LensTarget {
public:
    virtual ~LensTarget() = default;
    virtual void SetLens(float orthographicSize, float fieldOfView) = 0;
};

}  // namespace engine
