// TimeDilationObject: the slow-motion bubble. While the player's sausage is inside, time
// runs at `targetTimescale`; lifting the finger inside (the swipe out) pops the bubble, and
// leaving it eases time back. The easing itself belongs to the TimeScaleKeeper, so it goes
// on when the bubble is gone; the time scale and step to come back to are captured when
// slow motion starts (not when the level loads, before the sausage has set its own).
//
// Only the player counts: time is shared, and a bot must not slow the player's game.
#pragma once

#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldsFwd.h"
#include "engine/physics/BodiesInside.h"

namespace engine {
class GameObject;
}

namespace GameManagement {

class TimeDilationObject final : public engine::Component {
public:
    static constexpr const char* TypeName = "TimeDilationObject";
    /// Real seconds since the sausage last reported it is inside, after which it is gone.
    static constexpr float OBJECT_NOT_PRESENT_TIME_S = 0.15f;

    void fields(engine::Fields& f);

    engine::Curve animationCurve;
    float animationTimeInS = 1;
    float targetTimescale = 1;
    bool ignoreInput = false;
    float disableSpeed = 5;

    bool Active() const { return _active; }
    bool PlayerInside() const { return plIn; }
    bool Dying() const { return dieShere; }
    float DefaultTimeScale() const { return _defaultTimeScale; }
    float DefaultFixedDeltaTime() const { return _defaultFixedDeltaTime; }

private:
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;
    void OnTouchEnded();
    engine::Routine SlowMotion();
    void HideHint();

    engine::Ref<engine::GameObject> _animation;
    float _defaultTimeScale = 1;
    float _defaultFixedDeltaTime = 0.02f;
    bool _active = false;
    float _lastStayTime = 0;
    bool plIn = false;
    bool dieShere = false;
    engine::BodiesInside _inside;
    engine::EventToken _touchToken;
};

}  // namespace GameManagement

using GameManagement::TimeDilationObject;
