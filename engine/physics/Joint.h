// Joint: the base of the constraints between the Rigidbody on this object and a connected
// Rigidbody (or the world when none). The constraint is made at the start of the next
// physics step from the poses then, so joints added in the same frame as their bodies,
// or re-targeted at run time, work; changing a setting rebuilds it the same way.
//
// `anchor` is in this object's local space; `connectedAnchor` in the connected body's
// (world space without one). With autoConfigureConnectedAnchor on, the connected anchor
// is wherever this anchor is when the constraint is made. A joint whose breakForce or
// breakTorque is exceeded breaks and its component is destroyed.
#pragma once

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
namespace physics_detail {
struct JointRec;
}

class Joint : public Component {
public:
    ~Joint() override;

    Rigidbody* connectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);
    const Vec3& anchor() const { return _anchor; }
    void SetAnchor(const Vec3& a);
    /// The primary axis (twist axis of a CharacterJoint), in local space.
    const Vec3& axis() const { return _axis; }
    void SetAxis(const Vec3& a);
    const Vec3& connectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(const Vec3& a);
    bool autoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool on);
    /// Whether the two connected bodies collide with each other (off by default).
    bool enableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool on);
    float breakForce() const { return _breakForce; }
    void SetBreakForce(float f);
    float breakTorque() const { return _breakTorque; }
    void SetBreakTorque(float t);

    void fields(Fields& f);

    // The physics world's bookkeeping.
    physics_detail::JointRec* rec() const { return _rec; }
    void SetRec(physics_detail::JointRec* rec, PhysicsWorld* world) {
        _rec = rec;
        _world = world;
    }
    /// Called when the constraint is made with auto-configuration on.
    void StoreConnectedAnchor(const Vec3& a) { _connectedAnchor = a; }

protected:
    Joint() = default;
    void OnEnable() override;
    void OnDisable() override;
    /// A setting changed: the constraint is rebuilt before the next step.
    void Changed();

private:
    Ref<Rigidbody> _connectedBody;
    Vec3 _anchor{0};
    Vec3 _axis{1, 0, 0};
    Vec3 _connectedAnchor{0};
    bool _autoConfigureConnectedAnchor = true;
    bool _enableCollision = false;
    float _breakForce = std::numeric_limits<float>::infinity();
    float _breakTorque = std::numeric_limits<float>::infinity();
    physics_detail::JointRec* _rec = nullptr;
    PhysicsWorld* _world = nullptr;
};

}  // namespace engine
