// ApplyForce: holds every rigid body under its containers still (kinematic) until Apply(),
// then lets them all go at once, each shoved in a random direction: a pile of props that
// bursts apart on cue (authors wire Apply to a button, a trigger or a breakable).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

class ApplyForce final : public engine::Component {
public:
    static constexpr const char* TypeName = "ApplyForce";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<ApplyForce>& m);

    /// Every gathered body becomes dynamic and gets a continuous force of _force along its own
    /// random unit direction.
    void Apply();
    /// Makes every gathered body kinematic (true) or dynamic (false).
    void SetKinematic(bool kinematic);

    std::vector<engine::Ref<engine::Transform>> Containers;
    const std::vector<engine::Ref<engine::Rigidbody>>& Bodies() const { return _rigidbodies; }

private:
    void Awake() override;

    float _force = 100;
    std::vector<engine::Ref<engine::Rigidbody>> _rigidbodies;
};
