// PingPongParachute: a load hanging under a canopy that the ping-pong spawner lets down. It
// falls as the spawner moves it (its body is kinematic until then); once on the ground it is
// cut loose: the body takes gravity, the canopy shrinks away and, a moment later, so does the
// load, and the whole object goes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldsFwd.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

class PingPongParachute final : public engine::Component {
public:
    static constexpr const char* TypeName = "PingPongParachute";
    void fields(engine::Fields& f);

    /// Sizes the canopy for the game's progress: `size` 1 early (full canopy), towards 0
    /// late; at 0.2 or less there is no canopy at all.
    void Init(float size);
    /// Lands once: the load falls freely and the object clears itself away.
    void Disconnect();
    bool OnGround() const { return _onGround; }

private:
    engine::Routine ScaleOut(engine::Transform* target);
    engine::Routine ClearAway();

    engine::Ref<engine::Transform> _parachute;
    engine::Ref<engine::Transform> _mainModel;
    engine::Ref<engine::Rigidbody> _mainRigidbody;
    float _delayForDestroy = 1;
    float _scaleOutTime = 0.25f;
    bool _dontAnimate = false;
    bool _onGround = false;
};
