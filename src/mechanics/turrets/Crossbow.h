// Crossbow: a turret like the cannon whose firing animation first loads a flying sword into
// the bow (SpawnBullet, at the reload frame) and then lets it go (Fire, at the firing frame).
// The animation's events reach it through CrossBowAnimationCallBack on the animated part.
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
class FlyingSword;

class Crossbow final : public engine::Component {
public:
    static constexpr const char* TypeName = "Crossbow";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<Crossbow>& m);

    /// Loads a sword into the bow, resting (its component off) as a child of the spawn point.
    void SpawnBullet();
    /// Lets the loaded sword fly.
    void Fire();
    bool CheckZone() const;
    engine::Vec3 GetDirectionToPlayer() const;

    bool InAnimation() const { return _inAnimation; }
    FlyingSword* LastSword() const { return _spawnedBullet.Get(); }
    /// The crossbow's own colliders (its swords pass through them).
    const std::vector<engine::Ref<engine::Collider>>& OwnColliders() const { return _ownColliders; }

private:
    void Awake() override;
    void OnEnable() override { _inAnimation = false; }
    void Start() override;
    void Update() override;

    engine::Ref<engine::Transform> _bulletSpawnPoint;
    engine::Ref<engine::GameObject> _view;
    engine::Ref<engine::Animation> _viewAnimation;
    engine::Template _bullet;
    float _delay = 2;
    bool _oneInstance = false;
    bool _withZone = false;
    float _zoneRadius = 5;
    float _lastFire = 0;
    bool _inAnimation = false;
    engine::Ref<FlyingSword> _spawnedBullet;
    std::vector<engine::Ref<engine::Collider>> _ownColliders;
};
