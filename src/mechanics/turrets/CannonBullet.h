// CannonBullet: a cannon's ball. It grows in when made, flies (pushed once by the cannon or
// moved at a steady speed; a trigger it enters stops the steady flight), fires `_onTimer`
// once `_autoDestroyTime` real seconds have passed (authors connect it to SelfDestroy) and
// shrinks away when told to. It never collides with the cannon that fired it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneEvent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

class CannonBullet final : public engine::Component {
public:
    static constexpr const char* TypeName = "CannonBullet";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<CannonBullet>& m);

    /// Every collider of the ball ignores every one of `cannonColliders`.
    void Init(const std::vector<engine::Ref<engine::Collider>>& cannonColliders);
    /// Flies at `speed` (units per second) without physics pushing it.
    void Move(const engine::Vec3& speed);
    /// One continuous push over the next physics step.
    void AddForce(const engine::Vec3& force);
    /// Shrinks away over `_destroyScaleTime` unscaled seconds, then is destroyed.
    void SelfDestroy();

    bool Moving() const { return _isMove; }
    bool TimedOut() const { return _destroyed; }

    engine::SceneEvent<> _onTimer;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    engine::Routine Scale(engine::Vec3 from, engine::Vec3 to, float seconds, bool destroyAfter);

    engine::Ref<engine::Rigidbody> _rb;
    bool _autoDestroy = false;
    float _autoDestroyTime = 5;
    float _spawnScaleTime = 0.1f;
    float _destroyScaleTime = 0.3f;
    float _startTime = 0;
    bool _destroyed = false;
    bool _isMove = false;
    bool _shrinking = false;
    engine::Vec3 _speed{0};
    engine::Vec3 _ownScale{1};
    engine::RoutineHandle _scaling;
};
