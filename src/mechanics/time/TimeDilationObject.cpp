/*
 * Tracks the player's body parts in a trigger and asks the shared keeper to slow time and later
 * restore it. Entry and exit maintain plIn, while stay callbacks start the SlowMotion routine and
 * refresh a timestamp it watches. A finger lifted inside sets dieShere, after which Update shrinks
 * the object and destroys it.
 */
#include "src/mechanics/time/TimeDilationObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "src/core/GameplayEvents.h"
#include "src/core/config/GameObjectTags.h"
#include "src/mechanics/time/TimeScaleKeeper.h"
#include "src/player/sausage/PlayerController.h"

namespace GameManagement {

namespace {
// The player's live sausage above a body part, or null.
PlayerController* PlayerOf(engine::Collider& c) {
    if (!c.gameObject().CompareTag(GameObjectTags::BodyPart)) return nullptr;
    PlayerController* p = c.gameObject().GetComponentInParent<PlayerController>();
    // A sausage that dies or is forked inside stops counting, so its stays no longer refresh the
    // timestamp and SlowMotion times out.
    if (!p || p->IsBot() || p->IsDead() || p->OnFork()) return nullptr;
    return p;
}
}  // namespace

void TimeDilationObject::Awake() {
    _inside = engine::BodiesInside([](engine::Collider& c) { return PlayerOf(c) != nullptr; });
    // The swipe out: the same release the sausage launches on.
    _touchToken = GameplayEvents::TouchEnded.Subscribe(this, [this](engine::Vec2) { OnTouchEnded(); });
}

void TimeDilationObject::OnDestroy() {
    // The callback captures this, so it must not outlive the object.
    GameplayEvents::TouchEnded.Unsubscribe(_touchToken);
    // Gone while slowing: the keeper eases back on its own.
    if (_active || plIn)
        if (TimeScaleKeeper* keeper = TimeScaleKeeper::Existing()) keeper->Restore(animationCurve, animationTimeInS);
}

void TimeDilationObject::OnTriggerEnter(engine::Collider& other) {
    if (!_inside.Enter(other)) return;
    plIn = true;
    HideHint();
}

void TimeDilationObject::OnTriggerStay(engine::Collider& other) {
    PlayerController* p = PlayerOf(other);
    // Before the level starts the sausage has not set the level's time scale yet.
    if (!p || !p->Inited() || dieShere) return;
    // Started from stay, not entry, because the sausage may become inited while already inside.
    // _active keeps later stays from starting a second routine.
    if (!_active) {
        _active = true;
        StartRoutine(SlowMotion());
    }
    _lastStayTime = engine::Time::realtimeSinceStartup();
}

void TimeDilationObject::OnTriggerExit(engine::Collider& other) {
    // A sausage has several body parts; only the last counted one to leave ends the stay.
    if (!_inside.Exit(other) || !_inside.Empty()) return;
    plIn = false;
    HideHint();
    // Existing, not Get: without a keeper there is no slow motion to undo, so none is made.
    if (TimeScaleKeeper* keeper = TimeScaleKeeper::Existing()) keeper->Restore(animationCurve, animationTimeInS);
}

engine::Routine TimeDilationObject::SlowMotion() {
    TimeScaleKeeper* keeper = TimeScaleKeeper::Get();
    if (!keeper) co_return;
    // Must come before Change: it captures the scale to return to, and Restore does nothing until
    // that is held.
    TimeScaleKeeper::Rest rest = keeper->BeginDilation();
    _defaultTimeScale = rest.timeScale;
    _defaultFixedDeltaTime = rest.fixedDeltaTime;
    engine::RoutineHandle slowing = keeper->Change(targetTimescale, animationCurve, animationTimeInS);
    co_await slowing;
    while (_active) {
        // Covers a stay that ends without an exit: with the last stay at 10.00 s, the loop ends on
        // the first frame from about 10.15 s, once the ease in is over.
        if (engine::Time::realtimeSinceStartup() - _lastStayTime >= OBJECT_NOT_PRESENT_TIME_S) _active = false;
        else co_await engine::NextFrame();
    }
    // OnTriggerExit may have asked already; the keeper then keeps its running ease, or does
    // nothing if back at rest.
    if (TimeScaleKeeper* k = TimeScaleKeeper::Existing()) k->Restore(animationCurve, animationTimeInS);
}

void TimeDilationObject::OnTouchEnded() {
    if (!plIn || ignoreInput || dieShere) return;
    for (auto* c : gameObject().GetComponents<engine::Collider>()) c->SetEnabled(false);
    dieShere = true;
}

void TimeDilationObject::Update() {
    if (!dieShere) return;
    // Unscaled: the pop reads crisp while time is still slow.
    float k = engine::math::Clamp01(engine::Time::unscaledDeltaTime() * disableSpeed);
    // At 60 frames a second and speed 5, k is about 0.083, so a scale of 1 drops below 0.1 after
    // 27 frames, about 0.45 s. The clamp keeps a long frame from turning the scale negative.
    transform().SetLocalScale(transform().localScale() * (1 - k));
    if (transform().localScale().x < 0.1f) engine::Object::Destroy(&gameObject());
}

void TimeDilationObject::HideHint() {
    if (engine::GameObject* hint = _animation.Get()) hint->SetActive(false);
}

}  // namespace GameManagement

void GameManagement::TimeDilationObject::fields(engine::Fields& f) {
    // One curve and duration serve both the ease in and the ease back.
    f("animationCurve", animationCurve)("animationTimeInS", animationTimeInS);
    f("targetTimescale", targetTimescale)("ignoreInput", ignoreInput);
    f("_animation", _animation)("disableSpeed", disableSpeed);
}
