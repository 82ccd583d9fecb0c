// Fan: blows every loose body inside its box along its forward axis, hardest at the blades
// (the box's back face, RightPoint) and weakest at the far end (the front face, LeftPoint):
// the push falls off linearly from _maxPushingForce to _minPushingForce over the box's depth.
// Any rigid body counts, not only the sausage; a body destroyed while inside is forgotten.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/BodiesInside.h"

namespace engine {
class BoxCollider;
class Rigidbody;
}  // namespace engine

class Fan final : public engine::Component {
public:
    static constexpr const char* TypeName = "Fan";

    void fields(engine::Fields& f);
    static void methods(engine::Methods<Fan>& m);

    void SetMinPushingForce(float power) { _minPushingForce = power; }
    void SetMaxPushingForce(float power) { _maxPushingForce = power; }
    float MinPushingForce() const { return _minPushingForce; }
    float MaxPushingForce() const { return _maxPushingForce; }

    /// The fan's box trigger (the first box collider of its object when none was set).
    engine::BoxCollider* Borders();
    /// Centre of the box's front face, where the air is weakest.
    engine::Vec3 LeftPoint();
    /// Centre of the box's back face, at the blades.
    engine::Vec3 RightPoint();
    /// The box's depth: the distance from RightPoint to LeftPoint.
    float MaxDist();
    /// 1 at the blades, falling to 0 at the front face (0 past it).
    float PositionNormalized(const engine::Vec3& position);
    /// The push a body at `position` gets.
    float StrengthAt(const engine::Vec3& position);

    /// Pushes every body inside from `startIndex` on (a vanished body is cleaned up and the
    /// walk goes on at the same index).
    void ApplyForce(int startIndex);
    /// Forgets the body at `index` and goes on pushing from there.
    void CleanUp(int index);
    /// The bodies being blown, in the order they came in.
    const std::vector<engine::Rigidbody*>& Bodies() const { return _rigidsList; }

private:
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

    float _maxPushingForce = 10;
    float _minPushingForce = 3;
    std::vector<engine::Rigidbody*> _rigidsList;  // refreshed from _inside before each walk
    std::vector<engine::Ref<engine::Rigidbody>> _alive;
    engine::Ref<engine::BoxCollider> _borders;
    engine::BodiesInside _inside;
};
