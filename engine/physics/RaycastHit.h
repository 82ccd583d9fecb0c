// The result of a ray query.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vec3 point{0};
    /// Surface normal at the hit, facing the ray.
    Vec3 normal{0};
    float distance = 0;
    Collider* collider = nullptr;
    /// The collider's rigid body, or null for a static collider.
    Rigidbody* rigidbody = nullptr;

    Transform* transform() const;
};

}  // namespace engine
