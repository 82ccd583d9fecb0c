// What a contact callback receives: the other collider and body, the contact points of
// this step, the relative velocity at first touch and the impulse the solver applied.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

/// One point of contact, seen from the receiving side.
struct ContactPoint {
    Vec3 point{0};
    /// Points away from the other collider, towards this one.
    Vec3 normal{0};
    /// Negative when the shapes overlap.
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

/// Delivered to OnCollisionEnter/Stay/Exit of the components on both sides.
struct Collision {
    /// The other collider.
    Collider* collider = nullptr;
    /// The other collider's rigid body (null for a static collider).
    Rigidbody* rigidbody = nullptr;
    /// Empty in an exit.
    std::vector<ContactPoint> contacts;
    /// Velocity of the other side minus this side, before the step that made the contact.
    Vec3 relativeVelocity{0};
    /// Total impulse the solver applied this step, pushing this side away from the other.
    Vec3 impulse{0};

    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return int(contacts.size()); }
    const ContactPoint& GetContact(int i) const { return contacts.at(std::size_t(i)); }
};

}  // namespace engine
