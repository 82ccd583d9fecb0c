/*
 * Aims a turret at the sausage and turns a successful sighting into one ball. Update runs its
 * tests in order and sets `_inAnimation`; from then on it only aims, until Fire makes the ball,
 * clears the flag and restarts the delay. Fire is reached from the animation or, when none plays,
 * straight from Update. The new ball gets Init first and then either Move or AddForce, and its
 * reference is kept for `_oneInstance`.
 */
#include "src/mechanics/turrets/Cannon.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "src/mechanics/turrets/CannonBullet.h"
#include "src/mechanics/turrets/TurretSight.h"
#include "src/player/sausage/PlayerController.h"

namespace GameManagement {

void Cannon::fields(engine::Fields& f) {
    f("_bulletSpawnPoint", _bulletSpawnPoint)("_view", _view)("_viewAnimation", _viewAnimation);
    f("_bullet", _bullet)("_manualFire", _manualFire)("_isMove", _isMove)("_moveSpeed", _moveSpeed);
    f("_force", _force)("_delay", _delay)("_oneInstance", _oneInstance)("_withZone", _withZone);
    f("_zoneRadius", _zoneRadius)("_rotationOffset", _rotationOffset)("_lastFire", _lastFire);
    f("_localColliders", _localColliders);
}

void Cannon::methods(engine::Methods<Cannon>& m) { m("Fire", &Cannon::Fire); }

void Cannon::Awake() {
    if (!_viewAnimation.Get()) _viewAnimation = GetComponent<engine::Animation>();
    // Authors may list the colliders; otherwise they are the cannon's own and its children's.
    if (_localColliders.empty())
        for (engine::Collider* c : gameObject().GetComponentsInChildren<engine::Collider>(true))
            _localColliders.emplace_back(c);
}

// The wait between shots counts from the level's start, not from the game's: a level plays
// the same however long the screens before it took.
void Cannon::Start() { _lastFire = engine::Time::realtimeSinceStartup(); }

bool Cannon::CheckZone() const { return TurretSight::InZone(transform().position(), _withZone, _zoneRadius); }

engine::Vec3 Cannon::GetDirectionToPlayer() const { return TurretSight::DirectionToTarget(transform().position()); }

void Cannon::Update() {
    if (_manualFire) return;
    PlayerController* p = TurretSight::Target();
    if (!p) return;
    engine::Vec3 d = GetDirectionToPlayer();
    // The direction has length 1 or 0, so 0.5 merely tells the two apart; with 0 the barrel keeps
    // its last angle.
    if (engine::GameObject* view = _view.Get(); view && glm::length(d) > 0.5f)
        view->transform().SetRotation(TurretSight::UpAlong(d));
    if (_inAnimation || !CheckZone()) return;
    if (engine::Time::realtimeSinceStartup() - _lastFire < _delay) return;
    if (!TurretSight::SeesBodyPart(transform().position(), d, _localColliders)) return;
    if (_oneInstance && _cannonBullet.Get()) return;
    _inAnimation = true;
    engine::Animation* anim = _viewAnimation.Get();
    if (!anim || !anim->Play()) Fire();  // no animation to call back: shoot at once
}

void Cannon::Fire() {
    // Update already waits while the last ball exists, so this matters when Fire is called from
    // elsewhere: the old ball goes before the new one is made.
    if (_oneInstance)
        if (CannonBullet* old = _cannonBullet.Get()) engine::Object::Destroy(&old->gameObject());
    engine::Transform* spawn = _bulletSpawnPoint.Get();
    if (!spawn) spawn = &transform();
    engine::Vec3 up(0, 1, 0);
    if (engine::GameObject* view = _view.Get()) up = view->transform().up();
    // The shot follows the view's up axis, not the spawn point's rotation, and is flattened before
    // scaling: up (0.6, 0.8, 0) with `_force` 100 gives (60, 80, 0). An axis along z has no flat
    // part to normalise, so straight up is used.
    engine::Vec3 v(up.x, up.y, 0);
    v = glm::length(v) > 1e-6f ? glm::normalize(v) : engine::Vec3(0, 1, 0);

    engine::Quat rotation = engine::math::Euler(spawn->eulerAngles() + _rotationOffset);
    engine::GameObject* ball = engine::Instantiate(_bullet, spawn->position(), rotation);
    CannonBullet* bullet = ball ? ball->GetComponent<CannonBullet>() : nullptr;
    _cannonBullet = bullet;
    if (bullet) {
        bullet->Init(_localColliders);
        if (_isMove)
            bullet->Move(v * _moveSpeed);
        else
            bullet->AddForce(v * _force);
    }
    // Done even when no ball was made; otherwise a failed copy would leave the flag set and block
    // Update from shooting.
    _inAnimation = false;
    _lastFire = engine::Time::realtimeSinceStartup();
}

}  // namespace GameManagement
