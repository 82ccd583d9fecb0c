/*
 * Aims at the sausage and shoots swords in two steps, loading and release. Update tests whether a
 * shot is due, sets `_inAnimation` and starts the animation, whose events then call SpawnBullet
 * and Fire in that order. `_spawnedBullet` links the two steps: SpawnBullet stores the resting
 * sword there and Fire enables it. Fire also clears the flag and restarts the delay, so a new shot
 * cannot begin before it has run.
 */
#include "src/mechanics/turrets/Crossbow.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "src/core/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "src/mechanics/turrets/FlyingSword.h"
#include "src/mechanics/turrets/TurretSight.h"
#include "src/player/sausage/PlayerController.h"

void Crossbow::fields(engine::Fields& f) {
    f("_bulletSpawnPoint", _bulletSpawnPoint)("_view", _view)("_viewAnimation", _viewAnimation);
    f("_bullet", _bullet)("_delay", _delay)("_oneInstance", _oneInstance)("_withZone", _withZone);
    f("_zoneRadius", _zoneRadius)("_lastFire", _lastFire);
}

void Crossbow::methods(engine::Methods<Crossbow>& m) {
    m("SpawnBullet", &Crossbow::SpawnBullet);
    m("Fire", &Crossbow::Fire);
}

void Crossbow::Awake() {
    // The animation is looked up on the view object, not on the crossbow itself; without a view it
    // stays null and Update shoots directly.
    if (!_viewAnimation.Get())
        if (engine::GameObject* view = _view.Get()) _viewAnimation = view->GetComponent<engine::Animation>();
    for (engine::Collider* c : gameObject().GetComponentsInChildren<engine::Collider>(true))
        _ownColliders.emplace_back(c);
}

// The wait between shots counts from the level's start, not from the game's: a level plays
// the same however long the screens before it took.
void Crossbow::Start() { _lastFire = engine::Time::realtimeSinceStartup(); }

bool Crossbow::CheckZone() const { return TurretSight::InZone(transform().position(), _withZone, _zoneRadius); }

engine::Vec3 Crossbow::GetDirectionToPlayer() const { return TurretSight::DirectionToTarget(transform().position()); }

void Crossbow::Update() {
    PlayerController* p = TurretSight::Target();
    if (!p) return;
    engine::Vec3 d = GetDirectionToPlayer();
    if (engine::GameObject* view = _view.Get(); view && glm::length(d) > 0.5f)
        view->transform().SetRotation(TurretSight::UpAlong(d));
    if (_inAnimation || !CheckZone()) return;
    if (engine::Time::realtimeSinceStartup() - _lastFire < _delay) return;
    // A speared sausage is not shot at again.
    if (p->OnSword) return;
    if (!TurretSight::SeesBodyPart(transform().position(), d, _ownColliders)) return;
    // With `_oneInstance` the next shot waits until the previous sword is destroyed, including the
    // time it spends finishing.
    if (_oneInstance && _spawnedBullet.Get()) return;
    _inAnimation = true;
    Debug::Log("Play anim");
    engine::Animation* anim = _viewAnimation.Get();
    if (!anim || !anim->Play()) {  // no animation to call back: load and shoot at once
        SpawnBullet();
        Fire();
    }
}

void Crossbow::SpawnBullet() {
    if (_oneInstance)
        if (FlyingSword* old = _spawnedBullet.Get()) engine::Object::Destroy(&old->gameObject());
    engine::Transform* spawn = _bulletSpawnPoint.Get();
    if (!spawn) spawn = &transform();
    // Made as a child of the spawn point, so the resting sword moves with it while the bow keeps
    // aiming.
    engine::GameObject* copy = engine::Instantiate(_bullet, spawn->position(), spawn->rotation(), spawn);
    FlyingSword* sword = copy ? copy->GetComponent<FlyingSword>() : nullptr;
    _spawnedBullet = sword;
    if (sword) {
        sword->IgnoreColliders(_ownColliders);
        sword->SetEnabled(false);  // it rests in the bow
    }
}

void Crossbow::Fire() {
    // Only a resting sword, its component off, is released; a repeated call leaves one already in
    // flight alone. With nothing loaded, the flag and the delay below are still reset, so the
    // crossbow can try again.
    if (FlyingSword* sword = _spawnedBullet.Get(); sword && !sword->enabled()) {
        // Detached before it is enabled, so later turns of the bow do not swing the flying sword.
        sword->transform().SetParent(nullptr, true);
        sword->SetEnabled(true);
    }
    _inAnimation = false;
    _lastFire = engine::Time::realtimeSinceStartup();
}
