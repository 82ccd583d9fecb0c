// Cannon: a turret that turns its barrel towards the sausage every frame and, when it sees
// it (nothing between them, within its zone, `_delay` real seconds after the last shot),
// plays its firing animation; the animation calls Fire() at the shot's frame, which makes a
// ball at the muzzle and sends it along the barrel (pushed once, or moved at a steady
// speed). With `_manualFire` the cannon neither aims nor fires by itself.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneFile.h"

namespace engine {
class Animation;
class Collider;
class GameObject;
class Transform;
}  // namespace engine
class CannonBullet;

namespace GameManagement {

class Cannon final : public engine::Component {
public:
    static constexpr const char* TypeName = "Cannon";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<Cannon>& m);

    /// Makes the ball and sends it (the firing animation calls it at the shot's frame).
    void Fire();
    /// Within the zone (always true without `_withZone`).
    bool CheckZone() const;
    /// The flat direction from the cannon to the sausage (zero without one).
    engine::Vec3 GetDirectionToPlayer() const;

    bool InAnimation() const { return _inAnimation; }
    CannonBullet* LastBullet() const { return _cannonBullet.Get(); }

private:
    void Awake() override;
    void OnEnable() override { _inAnimation = false; }
    void Start() override;
    void Update() override;

    engine::Ref<engine::Transform> _bulletSpawnPoint;
    engine::Ref<engine::GameObject> _view;
    engine::Ref<engine::Animation> _viewAnimation;
    engine::Template _bullet;
    bool _manualFire = false;
    bool _isMove = false;
    float _moveSpeed = 2;
    float _force = 100;
    float _delay = 2;
    bool _oneInstance = false;
    bool _withZone = false;
    float _zoneRadius = 5;
    engine::Vec3 _rotationOffset{0};
    float _lastFire = 0;
    std::vector<engine::Ref<engine::Collider>> _localColliders;
    bool _inAnimation = false;
    engine::Ref<CannonBullet> _cannonBullet;
};

}  // namespace GameManagement

using GameManagement::Cannon;
