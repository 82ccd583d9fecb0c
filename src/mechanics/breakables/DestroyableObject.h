// DestroyableObject: a breakable crate or pane. While intact its own box collider stands in
// the way and the intact look shows; a qualifying contact (any solid contact with
// `_destoryByAll`, else one from `_canDestroyObjects`; or the sausage entering the box while
// it is a trigger) decides the break, which happens `_destroyDelay` real seconds later: the
// intact look goes, the loose pieces appear, come alive and fly apart with a push of
// `_destoryForce` (along the breaker's travel, or towards where the breaker was, mixed with
// some randomness) and vanish 5 s later. The breaker's position and direction are captured
// when the break is decided, so a late break does not depend on where the breaker went; a
// solid contact takes the breaker's velocity from before the step that bounced it off.
//
// In power mode (the scene's PowerSausage) the own box turns into a trigger and a solid twin
// that ignores the sausage keeps everything else off: the sausage enters and breaks it from
// inside. Those subscriptions are dropped at the break, so nothing invisible stays behind.
// The loose pieces never collide with a sausage (they would pile up on the fork's prongs).
//
// With a `_triggerEvent` (an area in front of it whose arrival and swipe events the level
// binds to OpenToSausage and CloseToSausage) it is solid through a twin box until the sausage
// arrives in that area; then the own box is a trigger the sausage breaks by entering, until
// its next swipe makes it solid again. OnBreak fires at the break for the level's own calls.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneEvent.h"

namespace engine {
class BoxCollider;
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine
class PlayerController;
class PowerSausage;

class DestroyableObject final : public engine::Component {
public:
    static constexpr const char* TypeName = "DestroyableObject";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<DestroyableObject>& m);

    /// A contact or entry by `col`; `destroyForever` breaks whoever the breaker is.
    void ColliderEnter(engine::Collider* col, bool destroyForever);
    /// Lets `player` pass into the object (enable) or makes it solid again.
    void ToglePlayerTriggerEnter(PlayerController* player, bool enable);
    /// Breaks at once, pushing the pieces outwards (wired by authors: a button, a sequence).
    void Break();
    /// The sausage arrived in the trigger-event area: it may pass into the object.
    void OpenToSausage();
    /// The sausage swiped after arriving: the object is solid again.
    void CloseToSausage();

    /// The break has been decided.
    bool Destroyed() const { return _destroyed; }
    /// The pieces are out.
    bool Broken() const { return _broken; }
    engine::Event<> _onDestroy;
    /// Fired at the break, after _onDestroy: calls set up in the level.
    engine::SceneEvent<> OnBreak;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Decide(engine::Collider* col, bool destroyForever, engine::Vec3 velocity);
    engine::Routine BreakLater(engine::Vec3 direction, engine::Vec3 breaker);
    void DoBreak(engine::Vec3 direction, engine::Vec3 breaker);
    void IgnorePlayer(PlayerController& player);
    void SubscribePower(PlayerController* player);
    void DropPower();
    engine::BoxCollider* AddTwin();
    std::vector<engine::Collider*> FracturedColliders() const;

    bool _destoryByAll = false;
    bool _disabeOwnColliderForCollisionDetect = false;
    float _destroyDelay = 0;
    float _randomizeForce = 1;
    std::vector<engine::Ref<engine::Collider>> _canDestroyObjects;
    float _destoryForce = 5;
    bool _useBodyDirection = false;
    bool _ignoreFracturedCollisions = false;
    std::vector<engine::Ref<engine::GameObject>> _defaultObjects;
    std::vector<engine::Ref<engine::GameObject>> _fracturedObjects;
    std::vector<engine::Ref<engine::GameObject>> _ignoreChildObjects;
    engine::Ref<engine::GameObject> _triggerEvent;

    std::vector<engine::Ref<engine::Rigidbody>> _rigidbodies;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    engine::Ref<engine::BoxCollider> _parentCollider;
    engine::Ref<engine::BoxCollider> _collisionCollider;
    bool _destroyed = false;
    bool _broken = false;

    engine::Ref<PowerSausage> _power;
    engine::EventToken _initToken, _powerOnToken, _powerOffToken;
};
