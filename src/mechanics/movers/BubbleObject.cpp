/*
 * Takes a bubble through waiting, carrying and spent, a state held in _active and _used. A body
 * part entering the trigger starts the ride in Catch. FixedUpdate then pushes the sausage up on
 * every physics step and ends the ride once the time is up, and Deactivate hands over to the Pop
 * routine. _used is never cleared, so a bubble carries at most one sausage.
 */
#include "src/mechanics/movers/BubbleObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "src/core/config/GameObjectTags.h"
#include "src/mechanics/hazards/Bomb.h"
#include "src/mechanics/hazards/DeathObject.h"
#include "src/player/sausage/PlayerController.h"

namespace GameManagement {

namespace {
PlayerController* SausageOf(engine::Collider& part) {
    return part.gameObject().GetComponentInParent<PlayerController>();
}
}  // namespace

void BubbleObject::methods(engine::Methods<BubbleObject>& m) {
    m("Deactivate", &BubbleObject::Deactivate);
    m("DestroyIfInActive", &BubbleObject::DestroyIfInActive);
}

void BubbleObject::Awake() {
    _parts = engine::BodiesInside([](engine::Collider& c) {
        if (!c.gameObject().CompareTag(GameObjectTags::BodyPart)) return false;
        PlayerController* p = SausageOf(c);
        return p && !p->IsDead() && !p->OnFork();
    });
}

void BubbleObject::OnTriggerEnter(engine::Collider& other) {
    if (_parts.Enter(other) && !_active && !_used)
        if (PlayerController* p = SausageOf(other)) Catch(*p);

    if (other.gameObject().CompareTag(GameObjectTags::Death)) {
        // DeathObject is looked for first, so an object that also has a Bomb is only switched off
        // here and DoExplosion is not called.
        if (auto* death = other.gameObject().GetComponent<DeathObject>()) {
            death->Deactivate();
            Deactivate();
        } else if (auto* bomb = other.gameObject().GetComponent<Bomb>()) {
            bomb->DoExplosion();  // a bomb goes off instead
            Deactivate();
        }
    }
}

void BubbleObject::OnTriggerExit(engine::Collider& other) { _parts.Exit(other); }

void BubbleObject::Catch(PlayerController& player) {
    _player = &player;
    player.SetGravityActive(false);
    player.AddToBone(&transform());
    // Multiplies the scale already there: with _size 2, a local scale of 1.5 becomes 3.
    transform().SetLocalScale(transform().localScale() * _size);
    // The trigger now rides on the body centre: switching it off and on makes the physics
    // world take it as part of that body.
    for (auto* c : gameObject().GetComponents<engine::Collider>()) {
        c->SetEnabled(false);
        c->SetEnabled(true);
    }
    // Read from the same real-time clock as the check in FixedUpdate, so a changed time scale does
    // not stretch or shorten the ride.
    _activatedTime = engine::Time::realtimeSinceStartup();
    _active = true;
    _used = true;
}

void BubbleObject::FixedUpdate() {
    if (!_active) return;
    PlayerController* player = _player.Get();
    if (!player) return;
    // With _duration 5 and a catch at 12 s, the first step at or after 17 s pops the bubble. The
    // negated comparison also ends the ride if the values do not compare, as with NaN.
    if (!(_duration > engine::Time::realtimeSinceStartup() - _activatedTime)) {
        Deactivate();
        return;
    }
    // Scaled by the step length: a _force of 100 and a step of 0.02 s pass 2 to each call.
    player->AddForce({0, _force * engine::Time::fixedDeltaTime(), 0});
}

void BubbleObject::Deactivate() {
    if (!_active) return;
    // Cleared before the routine starts: the push stops at once, and a second call during the wait
    // returns early, so only one Pop runs.
    _active = false;
    StartRoutine(Pop());
}

engine::Routine BubbleObject::Pop() {
    for (int i = 0; i < POP_FRAMES; ++i) co_await engine::NextFrame();
    // Looked up again after the wait, since the sausage may have been destroyed in those frames.
    if (PlayerController* player = _player.Get()) player->SetGravityActive(true);
    engine::Object::Destroy(&gameObject());
}

void BubbleObject::DestroyIfInActive() {
    // _active is already false while Pop waits, so _used is what keeps this from removing the
    // bubble before gravity is given back.
    if (!_active && !_used) engine::Object::Destroy(&gameObject());
}

}  // namespace GameManagement

void GameManagement::BubbleObject::fields(engine::Fields& f) { f("_duration", _duration)("_force", _force)("_size", _size); }
