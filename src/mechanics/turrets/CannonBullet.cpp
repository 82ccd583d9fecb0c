/*
 * Runs a ball's life from growing in to shrinking away. Start begins the growth and the clock,
 * while the cannon calls Init and then one of Move or AddForce. Update fires the timer event and
 * carries a ball in steady flight; a ball pushed by force is left to physics. Growth and shrinking
 * share the Scale routine and one handle, so only one of them writes the scale at a time.
 */
#include "src/mechanics/turrets/CannonBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

void CannonBullet::Awake() {
    if (!_rb.Get()) _rb = GetComponent<engine::Rigidbody>();
    // Saved before the growing routine overwrites the scale, since this is the size it grows to.
    _ownScale = transform().localScale();
}

void CannonBullet::Start() {
    _startTime = engine::Time::realtimeSinceStartup();
    _scaling = StartRoutine(Scale(engine::Vec3(0), _ownScale, _spawnScaleTime, false));
}

void CannonBullet::Init(const std::vector<engine::Ref<engine::Collider>>& cannonColliders) {
    for (engine::Collider* mine : gameObject().GetComponentsInChildren<engine::Collider>(true))
        for (const auto& theirs : cannonColliders)
            if (engine::Collider* c = theirs.Get()) engine::Physics::IgnoreCollision(*mine, *c, true);
}

void CannonBullet::Move(const engine::Vec3& speed) {
    _isMove = true;
    _speed = speed;
    if (engine::Rigidbody* rb = _rb.Get()) rb->SetIsKinematic(true);
}

void CannonBullet::AddForce(const engine::Vec3& force) {
    if (engine::Rigidbody* rb = _rb.Get()) rb->AddForce(force, engine::ForceMode::Force);
}

void CannonBullet::Update() {
    // `_destroyed` records only that the timer has fired, so the event comes once; the object
    // itself goes through SelfDestroy.
    if (_autoDestroy && !_destroyed && engine::Time::realtimeSinceStartup() - _startTime >= _autoDestroyTime) {
        _destroyed = true;
        _onTimer.Invoke();
    }
    if (_isMove) {
        engine::Vec3 next = transform().position() + _speed * engine::Time::deltaTime();
        // A kinematic body follows its transform through the next step, pushing what it meets.
        transform().SetPosition(next);
    }
}

// The body stays kinematic after Move, so a ball stopped here stays where it is instead of
// falling.
void CannonBullet::OnTriggerEnter(engine::Collider&) { _isMove = false; }

void CannonBullet::SelfDestroy() {
    if (_shrinking) return;
    _shrinking = true;
    StopRoutine(_scaling);
    // Starts from the current scale, so a ball told to go while still growing shrinks from that
    // size without a jump.
    _scaling = StartRoutine(Scale(transform().localScale(), engine::Vec3(0), _destroyScaleTime, true));
}

engine::Routine CannonBullet::Scale(engine::Vec3 from, engine::Vec3 to, float seconds, bool destroyAfter) {
    float l = 0;
    for (;;) {
        // A 0.02 s frame out of 0.1 s adds 0.2. A duration of zero adds 1 at once, which avoids
        // the division and ends in the first pass.
        l += seconds > 0 ? engine::Time::unscaledDeltaTime() / seconds : 1.0f;
        transform().SetLocalScale(glm::mix(from, to, engine::math::Clamp01(l)));
        if (l >= 1) break;
        co_await engine::NextFrame();
    }
    if (destroyAfter) engine::Object::Destroy(&gameObject());
}

void CannonBullet::fields(engine::Fields& f) {
    f("_rb", _rb)("_autoDestroy", _autoDestroy)("_autoDestroyTime", _autoDestroyTime);
    f("_spawnScaleTime", _spawnScaleTime)("_destroyScaleTime", _destroyScaleTime)("_onTimer", _onTimer);
}

void CannonBullet::methods(engine::Methods<CannonBullet>& m) { m("SelfDestroy", &CannonBullet::SelfDestroy); }
