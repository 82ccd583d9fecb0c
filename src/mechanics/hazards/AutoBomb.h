// AutoBomb: a homing bomb. It drops breadcrumbs where the sausage's middle was (one every
// `_savePositionTime` real seconds) and flies nose first (its local right axis) along that
// trail, turning towards the oldest crumb and eating crumbs as it reaches them; close to
// the sausage it forgets the trail. After `_autoDestroyTimer` seconds it stops turning and
// coasts straight on. Its eye watches where it is heading. It only steers: a Bomb placed on
// the same object does the killing and the bang. The trail is bounded (MAX_TRAIL oldest
// crumbs are dropped first) so a bomb that never catches up cannot grow it without end.
#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldsFwd.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class EyeController;

class AutoBomb final : public engine::Component {
public:
    static constexpr const char* TypeName = "AutoBomb";
    static constexpr std::size_t MAX_TRAIL = 64;
    void fields(engine::Fields& f);

    /// The oldest breadcrumb, or where the target is now when the trail is empty.
    engine::Vec3 TargetPosition() const;
    std::size_t TrailLength() const { return _targetPositions.size(); }
    bool Coasting() const { return _time >= _autoDestroyTimer; }

private:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    engine::Routine SavePositions();

    engine::Ref<EyeController> _eye;
    float _savePositionTime = 0.2f;
    float _nextPointDistance = 1;
    float _hardFollowDistance = 10;
    float _moveSpeed = 5;
    float _rotateSpeed = 1;
    float _autoDestroyTimer = 5;
    std::deque<engine::Vec3> _targetPositions;
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::GameObject> _eyesTarget;
    float _time = 0;
    bool _chasing = false;
};
