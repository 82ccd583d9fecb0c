/*
 * Takes a breakable object from intact to loose pieces in two one-way stages: `_destroyed` means
 * the break is decided, `_broken` that it has happened. Awake collects the bodies and colliders
 * and puts them to sleep, Start and the power events choose between the own box and its twin, and
 * contacts run through Decide, which calls DoBreak at once or after a delay. Break goes straight
 * to DoBreak. Between the stages the object still stands, so code that changes the boxes tests
 * `_broken`, while code that accepts a breaker tests `_destroyed`.
 */
#include "src/mechanics/breakables/DestroyableObject.h"

#include <algorithm>

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "src/core/ServicesEvents.h"
#include "src/mechanics/power/PowerSausage.h"
#include "src/player/sausage/PlayerController.h"

using engine::Vec3;

void DestroyableObject::fields(engine::Fields& f) {
    f("_destoryByAll", _destoryByAll)("_disabeOwnColliderForCollisionDetect", _disabeOwnColliderForCollisionDetect);
    f("_destroyDelay", _destroyDelay)("_randomizeForce", _randomizeForce)("_canDestroyObjects", _canDestroyObjects);
    f("_destoryForce", _destoryForce)("_useBodyDirection", _useBodyDirection);
    f("_ignoreFracturedCollisions", _ignoreFracturedCollisions)("_defaultObjects", _defaultObjects);
    f("_fracturedObjects", _fracturedObjects)("_ignoreChildObjects", _ignoreChildObjects);
    f("_triggerEvent", _triggerEvent)("OnBreak", OnBreak);
}

void DestroyableObject::methods(engine::Methods<DestroyableObject>& m) {
    m("Break", &DestroyableObject::Break);
    m("OpenToSausage", &DestroyableObject::OpenToSausage);
    m("CloseToSausage", &DestroyableObject::CloseToSausage);
}

void DestroyableObject::Awake() {
    _parentCollider = GetComponent<engine::BoxCollider>();
    // Tests the list entry itself: a match is passed over with everything below it, so its bodies
    // and colliders keep their authored state unless another entry also contains them.
    auto ignored = [this](engine::GameObject& g) {
        return std::any_of(_ignoreChildObjects.begin(), _ignoreChildObjects.end(),
                           [&](const auto& r) { return r.Get() == &g; });
    };
    auto collect = [&](const std::vector<engine::Ref<engine::GameObject>>& list) {
        for (const auto& ref : list) {
            if (!ref || ignored(*ref)) continue;
            for (auto* rb : ref->GetComponentsInChildren<engine::Rigidbody>(true)) _rigidbodies.emplace_back(rb);
            for (auto* c : ref->GetComponentsInChildren<engine::Collider>(true)) _colliders.emplace_back(c);
        }
    };
    collect(_defaultObjects);
    collect(_fracturedObjects);
    for (auto& rb : _rigidbodies) rb->SetIsKinematic(true);
    for (auto& c : _colliders) c->SetEnabled(false);
    // Set after the loop above, so this has the last word on the own box even if a listed object
    // contains it.
    if (_parentCollider) _parentCollider->SetEnabled(!_disabeOwnColliderForCollisionDetect);
}

void DestroyableObject::Start() {
    // Needed for the first player only: the handler unsubscribes itself and clears the token, so
    // DropPower later finds nothing left to release.
    _initToken = ServicesEvents::PlayerInitialized.Subscribe(this, [this](PlayerController* player, engine::Transform*) {
        ServicesEvents::PlayerInitialized.Unsubscribe(_initToken);
        _initToken = {};
        SubscribePower(player);
    });
    if (_triggerEvent && _parentCollider) {
        // Solid through the twin; the own box waits, as a trigger, for the sausage's arrival.
        AddTwin();
        _parentCollider->SetIsTrigger(true);
        _parentCollider->SetEnabled(false);
    }
    if (_ignoreFracturedCollisions) {
        auto pieces = FracturedColliders();
        // `j` starts after `i`, so a pair is handled once and no piece is paired with itself: 10
        // colliders make 45 calls.
        for (std::size_t i = 0; i < pieces.size(); ++i)
            for (std::size_t j = i + 1; j < pieces.size(); ++j) engine::Physics::IgnoreCollision(*pieces[i], *pieces[j]);
    }
}

// A player can be initialised while a decided break is waiting out its delay; the `_destroyed`
// test then keeps power mode from being hooked up to an object about to go.
void DestroyableObject::SubscribePower(PlayerController* player) {
    if (_destroyed || !player) return;
    _power = engine::FindObjectOfType<PowerSausage>(false);
    if (!_power) return;
    // The handlers hold a Ref and resolve it at each event instead of keeping the raw pointer;
    // ToglePlayerTriggerEnter accepts null.
    engine::Ref<PlayerController> p(player);
    _powerOnToken = _power->OnPowerOn.Subscribe(this, [this, p] { ToglePlayerTriggerEnter(p.Get(), true); });
    _powerOffToken = _power->OnPowerOff.Subscribe(this, [this, p] { ToglePlayerTriggerEnter(p.Get(), false); });
}

// Runs at the break and again from OnDestroy. Clearing the tokens and `_power` makes the second
// call do nothing. `_initToken` is still set here if no player was initialised before the break.
void DestroyableObject::DropPower() {
    if (_initToken) ServicesEvents::PlayerInitialized.Unsubscribe(_initToken);
    if (_power) {
        _power->OnPowerOn.Unsubscribe(_powerOnToken);
        _power->OnPowerOff.Unsubscribe(_powerOffToken);
    }
    _initToken = _powerOnToken = _powerOffToken = {};
    _power = nullptr;
}

void DestroyableObject::OnDestroy() { DropPower(); }

// Looked up anew on each call and without the `_ignoreChildObjects` filter, so the result can hold
// colliders that are not in `_colliders`. The pointers are raw: use them at once and don't store
// them.
std::vector<engine::Collider*> DestroyableObject::FracturedColliders() const {
    std::vector<engine::Collider*> out;
    for (const auto& ref : _fracturedObjects)
        if (ref)
            for (auto* c : ref->GetComponentsInChildren<engine::Collider>(true)) out.push_back(c);
    return out;
}

// Overwrites `_collisionCollider`, so a twin already held there would stay on the object with
// nothing left to remove it. ToglePlayerTriggerEnter checks for one first.
engine::BoxCollider* DestroyableObject::AddTwin() {
    auto* twin = gameObject().AddComponent<engine::BoxCollider>();
    if (_parentCollider) {
        twin->SetSize(_parentCollider->size());
        twin->SetCenter(_parentCollider->center());
    }
    _collisionCollider = twin;
    return twin;
}

void DestroyableObject::ToglePlayerTriggerEnter(PlayerController* player, bool enable) {
    if (_broken) return;
    if (enable && !_collisionCollider) {
        engine::BoxCollider* twin = AddTwin();
        if (player) {
            // Body colliders and capsule both have to be exempt: the twin has the same extent as
            // the trigger box, so a part it still stopped could be kept from entering the trigger.
            for (const auto& c : player->BodyColliders())
                if (c) engine::Physics::IgnoreCollision(*twin, *c);
            if (engine::Collider* capsule = player->DepenetrationCapsule()) engine::Physics::IgnoreCollision(*twin, *capsule);
        }
    } else if (!enable && _collisionCollider) {
        engine::Object::Destroy(_collisionCollider.Get());
        _collisionCollider = nullptr;
    }
    if (!_parentCollider) return;
    _parentCollider->SetIsTrigger(enable);
    // Enabling always switches the box on, as the trigger to enter. Disabling restores the state
    // Awake chose: off with `_disabeOwnColliderForCollisionDetect`, on without it.
    _parentCollider->SetEnabled(enable || !_disabeOwnColliderForCollisionDetect);
}

// Swaps the roles of the two boxes: the own one becomes an active trigger and the solid twin goes
// off. Without `_triggerEvent` Start made no such pair, so the call does nothing.
void DestroyableObject::OpenToSausage() {
    if (_broken || !_triggerEvent || !_parentCollider) return;
    _parentCollider->SetIsTrigger(true);
    _parentCollider->SetEnabled(true);
    if (_collisionCollider) _collisionCollider->SetEnabled(false);
}

// The own box keeps its trigger flag, which has no effect while it is disabled; the twin does the
// blocking.
void DestroyableObject::CloseToSausage() {
    if (_broken || !_triggerEvent || !_parentCollider) return;
    _parentCollider->SetEnabled(false);
    if (_collisionCollider) _collisionCollider->SetEnabled(true);
}

void DestroyableObject::OnCollisionEnter(const engine::Collision& collision) {
    // The breaker's travel as it hit, from before the step that bounced it off.
    Decide(collision.collider, false, collision.relativeVelocity);
}

void DestroyableObject::IgnorePlayer(PlayerController& player) {
    for (engine::Collider* piece : FracturedColliders()) {
        for (const auto& c : player.BodyColliders())
            if (c) engine::Physics::IgnoreCollision(*piece, *c);
        if (engine::Collider* capsule = player.DepenetrationCapsule()) engine::Physics::IgnoreCollision(*piece, *capsule);
    }
}

// The player component is searched for upwards, since the collider that enters may sit on a body
// part below it. The pieces are made to ignore the player first because, without a delay,
// ColliderEnter brings them out within this same call.
void DestroyableObject::OnTriggerEnter(engine::Collider& other) {
    PlayerController* player = other.gameObject().GetComponentInParent<PlayerController>();
    if (!player) return;
    IgnorePlayer(*player);
    ColliderEnter(&other, true);
}

// Uses the velocity at the time of the call. A collider without a body counts as standing still,
// so with `_useBodyDirection` its pieces get the random part of the push alone.
void DestroyableObject::ColliderEnter(engine::Collider* col, bool destroyForever) {
    engine::Rigidbody* rb = col ? col->attachedRigidbody() : nullptr;
    Decide(col, destroyForever, rb ? rb->velocity() : Vec3(0));
}

// The first contact that qualifies fixes direction and position; later ones return at the
// `_destroyed` test, so a delayed break is neither restarted nor redirected.
void DestroyableObject::Decide(engine::Collider* col, bool destroyForever, Vec3 velocity) {
    if (_destroyed || !col) return;
    // With both flags false and an empty `_canDestroyObjects`, none_of is true and nothing gets
    // through.
    if (!_destoryByAll && !destroyForever &&
        std::none_of(_canDestroyObjects.begin(), _canDestroyObjects.end(), [&](const auto& r) { return r.Get() == col; }))
        return;
    _destroyed = true;
    // Only the direction is kept: (3, 0, 4) has speed 5 and becomes (0.6, 0, 0.8), so a faster
    // breaker does not push harder. Zero speed gives a zero vector instead of a division by zero.
    float speed = glm::length(velocity);
    Vec3 v = speed > 0 ? velocity / speed : Vec3(0);
    Vec3 breaker = col->transform().position();
    if (_destroyDelay > 0) StartRoutine(BreakLater(v, breaker));
    else DoBreak(v, breaker);
}

// Tests `_broken` and not `_destroyed`, so it can cut short a delay already running; the waiting
// routine then returns at the first test in DoBreak.
void DestroyableObject::Break() {
    if (_broken) return;
    _destroyed = true;
    // Pushed outwards from just in front of the middle, as if knocked from the camera's side.
    DoBreak(Vec3(0), transform().position() - Vec3(0, 0, 1));
}

// Both vectors are passed by value so that they live in the coroutine frame; references could
// dangle once Decide has returned during the wait.
engine::Routine DestroyableObject::BreakLater(Vec3 direction, Vec3 breaker) {
    co_await engine::RealSeconds(_destroyDelay);
    DoBreak(direction, breaker);
}

void DestroyableObject::DoBreak(Vec3 direction, Vec3 breaker) {
    if (_broken) return;
    // Set before the events are raised: a listener that calls Break again returns at once instead
    // of breaking the object twice.
    _broken = true;
    DropPower();
    _onDestroy.Raise();
    OnBreak.Invoke();
    if (_collisionCollider) engine::Object::Destroy(_collisionCollider.Get());
    _collisionCollider = nullptr;
    for (auto& g : _defaultObjects)
        if (g) g->SetActive(false);
    for (auto& g : _fracturedObjects) {
        if (!g) continue;
        g->SetActive(true);
        engine::Object::Destroy(g.Get(), 5);
    }
    if (_parentCollider) _parentCollider->SetEnabled(false);
    for (auto& c : _colliders)
        if (c) c->SetEnabled(true);
    // Loose pieces never get in a sausage's way: they would pile up on the fork's prongs.
    for (PlayerController* player : engine::FindObjectsOfType<PlayerController>(false)) IgnorePlayer(*player);
    float share = std::clamp(_randomizeForce, 0.0f, 1.0f);
    // Each body gets a unit direction plus a random unit vector scaled by `share`, all times
    // `_destoryForce`. With force 5, share 0.5, direction (1, 0, 0) and random (0, 1, 0) the
    // velocity changes by (5, 2.5, 0). With share 1 the two can cancel or add up, giving a change
    // of 0 to 10.
    for (auto& rb : _rigidbodies) {
        if (!rb) continue;
        rb->SetIsKinematic(false);
        Vec3 d = direction;
        if (!_useBodyDirection) {
            // Points from the piece to the breaker, so pieces at different places get different
            // directions: a breaker at (2, 0, 0) pulls a piece at the origin along (1, 0, 0).
            Vec3 toBreaker = breaker - rb->position();
            float l = glm::length(toBreaker);
            d = l > 0 ? toBreaker / l : Vec3(0);
        }
        // The sample lies somewhere inside the sphere and is stretched to length 1, so `share`
        // alone sets its weight. A sample too near zero to normalise becomes straight up.
        Vec3 r = engine::Random::insideUnitSphere();
        float rl = glm::length(r);
        r = rl > 1e-6f ? r / rl : Vec3(0, 1, 0);
        // A velocity change; set directly, since a piece woken this frame has no body in the
        // physics world yet for a force to act on (the velocity is kept until it has).
        rb->SetVelocity(rb->velocity() + (d + r * share) * _destoryForce);
    }
}
