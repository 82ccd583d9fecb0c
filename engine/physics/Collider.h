// Collider: the base of the shapes that take part in physics. A collider belongs to the
// nearest Rigidbody among its object and the object's ancestors; with none it is static
// (moved only when game code moves its transform). Several colliders of one body form
// one compound body. A trigger collider reports overlaps instead of colliding.
//
// A collider takes the lossy scale of its transform (absolute values: a negative scale
// mirrors only the visual).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/FieldsFwd.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
namespace physics_detail {
struct ColliderRec;
}

/// The geometry a collider describes, in its transform's local space (unscaled).
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vec3 center{0};
    Vec3 size{1};                                 // box
    float radius = 0.5f;                          // sphere, capsule
    float height = 2;                             // capsule, end to end
    int direction = 1;                            // capsule axis: 0 x, 1 y, 2 z
    const std::vector<Vec3>* vertices = nullptr;  // mesh
    const std::vector<int>* indices = nullptr;    // mesh, three per triangle
};

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    /// Friction (0..1, combined by average with the other side's); 0.6 by default.
    float friction() const { return _friction; }
    void SetFriction(float friction);
    /// Bounciness (0..1, combined by average); 0 by default.
    float bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);

    /// The body this collider is part of, or null when static (or not enabled).
    Rigidbody* attachedRigidbody() const;

    /// The geometry, read by the physics world.
    virtual ColliderShape Shape() const = 0;

    void fields(Fields& f);

    // The physics world's bookkeeping.
    physics_detail::ColliderRec* rec() const { return _rec; }
    void SetRec(physics_detail::ColliderRec* rec, PhysicsWorld* world) {
        _rec = rec;
        _world = world;
    }

protected:
    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;
    /// A field changed: the physics world rebuilds this collider before the next step.
    void Changed();

private:
    bool _isTrigger = false;
    float _friction = 0.6f;
    float _bounciness = 0;
    physics_detail::ColliderRec* _rec = nullptr;
    PhysicsWorld* _world = nullptr;
};

}  // namespace engine
