// FlyingSword: the crossbow's projectile. Once let go it flies straight along its forward
// axis; a sausage it meets is speared: the touched body part is pinned to the blade at
// `_hookStartPosition` and travels with the sword (which stops at the first wall) until the
// player pulls free with `_swipesCount` swipes pointing back along the blade, each sliding
// the part a share of the way to `_hookEndPosition`. Anything else it meets stops it; a sword
// that holds nobody then passes on through and is gone 3 s later, as is one that flew
// 8 s without meeting anything. A sausage already speared, on the fork, dead or a bot is
// passed through, never speared.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldsFwd.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine
class PlayerController;

class FlyingSword final : public engine::Component {
public:
    static constexpr const char* TypeName = "FlyingSword";
    /// Seconds of flight without a hit after which the sword finishes.
    static constexpr float LONG_FLIGHT_S = 8;
    /// Seconds a finishing sword lives on.
    static constexpr float FINISH_S = 3;
    /// A swipe frees only when −(swipe · forward) is above this (within about 41° of backwards).
    static constexpr float BACKWARD_DOT = 0.75f;

    void fields(engine::Fields& f);
    static void methods(engine::Methods<FlyingSword>& m);

    /// Stops hitting things, flies on through and is destroyed 3 s later.
    void Finish();
    /// Finishes a sword still flying without a sausage.
    void LongTimeDestroy();
    /// Contacts with these colliders are left out (the bow it rests in).
    void IgnoreColliders(const std::vector<engine::Ref<engine::Collider>>& colliders) { _ignored = colliders; }

    bool InFly() const { return _inFly; }
    bool HavePlayer() const { return _havePlayer; }
    bool Finishing() const { return _finishing; }
    /// Valid backward swipes counted so far (−1 before spearing).
    int SwipeCounter() const { return _counter; }

    engine::Event<> OnDestroyAction;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Hit(engine::Collider& other);
    engine::Routine Spear(PlayerController* player, engine::Rigidbody* part);
    void OnSwipe(engine::Vec2 direction);
    engine::Routine Slide(float from, float to);
    engine::Vec3 HookPoint(float share) const;
    void Release();

    float _speed = 5;
    float _swipeTime = 0.15f;
    int _swipesCount = 2;
    engine::Ref<engine::Transform> _hookStartPosition;
    engine::Ref<engine::Transform> _hookEndPosition;
    bool _inFly = true;
    bool _havePlayer = false;
    bool _finishing = false;
    bool _launched = false;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Collider> _collider;
    engine::RoutineHandle _slide;
    std::vector<engine::Ref<engine::Collider>> _ignored;

    engine::Ref<PlayerController> _player;
    engine::Ref<engine::Rigidbody> _part;
    int _counter = -1;
    float _share = 0;  // where the speared part sits between the hook points
    engine::Vec2 _lastDirection{0};
    engine::EventToken _swipeToken;
    bool _subscribed = false;
};
