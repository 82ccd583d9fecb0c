// Funnel: a sphere trigger that pulls the sausage to its centre. Each physics step every body
// of the sausage inside gets a continuous force towards the centre of min + (max - min) x
// clamp(1 - distance / radius, 0, 1): gentle at the rim, strongest in the middle. A body
// exactly at the centre has no way to go and is left alone. Any sausage counts (a collider
// whose parent carries a PlayerController); a body leaves with its last collider.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/physics/BodiesInside.h"

namespace engine {
class SphereCollider;
class Transform;
}  // namespace engine

class Funnel final : public engine::Component {
public:
    static constexpr const char* TypeName = "Funnel";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<Funnel>& m);

    Funnel();
    void SetMinPushingForce(float v) { _minPushingForce = v; }
    void SetMaxPushingForce(float v) { _maxPushingForce = v; }
    static bool IsPlayerPart(const engine::Transform& t);
    /// The pull at a world point (0 at or beyond nothing: use inside the sphere).
    float StrengthAt(const engine::Vec3& point) const;
    int BodiesInsideCount() const { return _rigidsList.Count(); }

private:
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;
    engine::SphereCollider* Sphere() const;
    engine::Vec3 Centre() const;

    float _maxPushingForce = 10;
    float _minPushingForce = 3;
    mutable engine::Ref<engine::SphereCollider> _collider;
    engine::BodiesInside _rigidsList;
};
