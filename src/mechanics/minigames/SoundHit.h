// SoundHit: a loose prop that knocks when it lands. A contact that begins at 3 units/s or
// faster plays a fall sound picked by the prop's mass, with a light tap of haptics; all
// props share one pause of 0.5 real seconds, so a pile landing at once knocks once.
// A prop without its own rigid body has nothing to measure: the component removes itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

namespace engine {
class Rigidbody;
}

class SoundHit final : public engine::Component {
public:
    static constexpr const char* TypeName = "SoundHit";
    static constexpr float MIN_SPEED = 3;
    static constexpr float PAUSE_S = 0.5f;
    void fields(engine::Fields&) {}

    /// Real time of the last impact sound of any prop.
    static inline float time = -1e9f;

private:
    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<engine::Rigidbody> _rigidbody;
};
