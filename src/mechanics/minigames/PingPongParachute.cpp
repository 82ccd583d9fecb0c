/*
 * Handles the two ends of a load's life: the canopy's size at spawn and the clean-up after
 * landing. Disconnect hands the load to physics and starts ClearAway, which runs ScaleOut on the
 * canopy and then on the load. These waits use real or unscaled time, so slow motion does not
 * stretch them.
 */
#include "src/mechanics/minigames/PingPongParachute.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Rigidbody.h"

using engine::Vec3;

void PingPongParachute::Init(float size) {
    engine::Transform* canopy = _parachute.Get();
    if (!canopy) return;
    if (size <= 0.2f) {
        canopy->SetLocalScale(Vec3(0));
        return;
    }
    // The present scale is taken as full size, so a second call would shrink an already shrunk
    // canopy. A scale of 2 on each axis with size 0.5 gives 1.25, 1.5, 1.25.
    Vec3 s = canopy->localScale();
    canopy->SetLocalScale({engine::math::Lerp(0.5f, s.x, size), engine::math::Lerp(s.y * 0.5f, s.y, size),
                           engine::math::Lerp(0.5f, s.z, size)});
}

void PingPongParachute::Disconnect() {
    if (_onGround) return;
    _onGround = true;
    if (engine::Rigidbody* body = _mainRigidbody.Get()) {
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
    }
    // With `_dontAnimate` the landed object is left in place.
    if (!_dontAnimate) StartRoutine(ClearAway());
}

engine::Routine PingPongParachute::ScaleOut(engine::Transform* target) {
    // Held as a reference that is tested each round, so the loop ends if the target is destroyed
    // between frames.
    engine::Ref<engine::Transform> t(target);
    Vec3 from = target->localScale();
    for (float l = 0; l < 1 && t;) {
        l += _scaleOutTime > 0 ? engine::Time::unscaledDeltaTime() / _scaleOutTime : 1;
        t->SetLocalScale(from * (1 - engine::math::Clamp01(l)));
        // The last round does not wait, so the caller carries on in the same frame.
        if (l < 1) co_await engine::NextFrame();
    }
}

engine::Routine PingPongParachute::ClearAway() {
    if (engine::Transform* canopy = _parachute.Get()) {
        co_await ScaleOut(canopy);
        // Checked again because the canopy may have gone during the shrinking.
        if (_parachute) engine::Object::Destroy(&_parachute->gameObject());
    }
    co_await engine::RealSeconds(_delayForDestroy);
    if (engine::Transform* load = _mainModel.Get()) co_await ScaleOut(load);
    engine::Object::Destroy(&gameObject());
}

void PingPongParachute::fields(engine::Fields& f) {
    f("_parachute", _parachute)("_mainModel", _mainModel)("_mainRigidbody", _mainRigidbody);
    f("_delayForDestroy", _delayForDestroy)("_scaleOutTime", _scaleOutTime)("_dontAnimate", _dontAnimate);
}
