// BodyPartController: one body part of a sausage. Reports hard hits on anything that is
// not a body part (of any sausage) with the part's speed, and shows the touch effect.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

namespace engine {
class Rigidbody;
}

class BodyPartController final : public engine::Component {
public:
    static constexpr const char* TypeName = "BodyPartController";
    void fields(engine::Fields&) {}

    /// Raised with the part's speed when it hits something at least PartMagnitudeForParticle fast.
    engine::Event<float> PartCollisionHappened;

private:
    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<engine::Rigidbody> _rigidbody;
};
